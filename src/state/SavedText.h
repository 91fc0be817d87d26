#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace state {

// The texts that hold doubles and date-times in the saved state.
//
// Writing always uses one invariant form, so a save reads the same on every device:
//  - doubles: the shortest text that reads back to the same value, "." as decimal point,
//    no grouping, exponent as "1e+20" ("inf", "-inf", "nan" for infinities and not-a-number);
//  - date-times: ISO 8601 in UTC to whole seconds, "2026-12-23T08:15:00Z".
//
// Reading accepts that form and the forms older builds wrote in the phone's own culture:
//  - doubles: decimal comma ("1234,5"), grouping by ".", ",", space, no-break space or
//    apostrophe in groups of three ("1,234.5", "1.234,5", "1 234,5", "1'234.5"), exponents
//    ("1.5E+20", "1,5E+20"), the minus sign U+2212, "∞"/"Infinity"/"NaN". When both "." and ","
//    occur, the last one is the decimal point. A lone "." or "," is always the decimal point
//    ("1,234" is 1.234): the general number format never groups digits, so a single
//    separator can only have been a decimal point.
//  - date-times: year-first ("2026/12/23 08:15:00", "2026. 12. 23. 8:15:00"), day-first
//    ("23/12/2026 08:15:00", "23.12.2026 08:15:00", "23-12-2026 8.15.00") and month-first
//    ("12/23/2026 8:15:00 AM") dates, two-digit years (00-49 -> 20xx, 50-99 -> 19xx),
//    24-hour times and 12-hour times with a marker in front or behind ("AM", "a. m.", "午後",
//    "오전", ...), seconds optional, fractions of seconds dropped. Years 2400 to 2700 are read
//    as Thai Buddhist era years and moved back by 543.
//    Day and month: a first number above 12 makes the date day-first, a second number above
//    12 makes it month-first. When both are 12 or less the date is day-first, except when the
//    text carries a capital Latin "AM"/"PM" marker and "/" between the date numbers, which is
//    the United States form ("12/11/2026 8:15:00 AM" is 11 December).
class SavedText {
 public:
  static std::string FormatDouble(double value);
  static std::optional<double> ParseDouble(std::string_view text);

  static std::string FormatDateTime(platform::DateTime value);
  static std::optional<platform::DateTime> ParseDateTime(std::string_view text);
};

}  // namespace state
