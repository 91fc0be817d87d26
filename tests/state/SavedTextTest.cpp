/*
 * Covers the conversion of numbers and dates to and from saved text. Writing has one fixed form,
 * while reading also accepts the many forms that devices produced under their own regional
 * settings. The tables of accepted and rejected texts together mark the limits of the parser, so a
 * looser rule that helps one row can easily break another. Parsing returns an optional, and text
 * that cannot be read gives an empty one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "state/SavedText.h"

using platform::DateTime;
using state::SavedText;

TEST(SavedTextDouble, WritesOneInvariantFormThatRoundTripsExactly) {
  EXPECT_EQ(SavedText::FormatDouble(1234.5), "1234.5");
  EXPECT_EQ(SavedText::FormatDouble(1500), "1500");
  EXPECT_EQ(SavedText::FormatDouble(1e20), "1e+20");
  EXPECT_EQ(SavedText::FormatDouble(0.6000000000000001), "0.6000000000000001");
  // These values sit at the edges of the type: signed zero, a fraction that never ends in binary,
  // the largest finite double and the smallest positive one. Equality is exact, so losing even the
  // last bit fails.
  for (double v : {0.0, -0.0, 0.1, 1.0 / 3.0, 123456789012345678.0, 1.7976931348623157e308, -2.5e-300,
                   std::numeric_limits<double>::denorm_min(), 1e15, 1e16}) {
    auto back = SavedText::ParseDouble(SavedText::FormatDouble(v));
    ASSERT_TRUE(back) << SavedText::FormatDouble(v);
    EXPECT_EQ(*back, v) << SavedText::FormatDouble(v);
    // Zero and minus zero compare equal, so the sign needs its own check.
    EXPECT_EQ(std::signbit(*back), std::signbit(v));
  }
  auto inf = SavedText::ParseDouble(SavedText::FormatDouble(-std::numeric_limits<double>::infinity()));
  ASSERT_TRUE(inf);
  EXPECT_EQ(*inf, -std::numeric_limits<double>::infinity());
  auto nan = SavedText::ParseDouble(SavedText::FormatDouble(std::numeric_limits<double>::quiet_NaN()));
  ASSERT_TRUE(nan);
  // NaN is unequal even to itself, so only isnan can confirm it.
  EXPECT_TRUE(std::isnan(*nan));
}

TEST(SavedTextDouble, ReadsTheFormsPhonesWroteInTheirOwnCulture) {
  struct Case {
    const char* text;
    double value;
  };
  // When both separators occur, the last one is the decimal sign: 1.234,5 and 1,234.5 both give
  // 1234.5. A separator that repeats can only be grouping, so 1.234.567 is a whole number. Spaces
  // and apostrophes serve only as grouping.
  const Case cases[] = {
      {"1234,5", 1234.5},
      {"1,234.5", 1234.5},
      {"1.234,5", 1234.5},
      {"1 234,5", 1234.5},
      {"1\u00A0234,5", 1234.5},  // no-break space
      {"1\u202F234,5", 1234.5},  // narrow no-break space
      {"1'234.5", 1234.5},
      {"1.234.567", 1234567},
      {"1,234,567.25", 1234567.25},
      {"1.5E+20", 1.5e20},
      {"1,5E+20", 1.5e20},
      {"2,5E-05", 2.5e-5},
      {"\u22121234,5", -1234.5},  // minus sign
      {"-0,5", -0.5},
      {",5", 0.5},
      {" 42 ", 42},
      {"1,234", 1.234},  // a lone separator is a decimal point
      {"1.234", 1.234},
      {"Infinity", std::numeric_limits<double>::infinity()},
      {"-\u221E", -std::numeric_limits<double>::infinity()},
  };
  for (const auto& c : cases) {
    auto v = SavedText::ParseDouble(c.text);
    ASSERT_TRUE(v) << c.text;
    EXPECT_EQ(*v, c.value) << c.text;
  }
  // A failed parse would give the fallback 0, which is not NaN, so this one line checks both
  // success and value.
  EXPECT_TRUE(std::isnan(SavedText::ParseDouble("NaN").value_or(0)));
}

TEST(SavedTextDouble, RejectsTextThatIsNoNumber) {
  // Groups after the first need three digits, which rules out 12,34,567 and 1 2. Nothing may group
  // after the decimal sign, and two kinds of grouping may not be mixed. 1e400 is too large for a
  // double and is refused, not turned into infinity.
  for (const char* text : {"", "abc", ",", "-", "1,2,3", "12,34,567", "1.234,5.6", "1,234.5,6", "1 234.567,5", "1..2",
                           "--1", "1e", "1e+", "1,5e+2x", "0x10", "12abc", "1 2", "1e400"})
    EXPECT_FALSE(SavedText::ParseDouble(text)) << text;
}

TEST(SavedTextDateTime, WritesIso8601InUtcToWholeSeconds) {
  // The added span is less than a second and is dropped in the text, so parsing gives back
  // 08:15:00 exactly.
  DateTime t = DateTime(2026, 12, 23, 8, 15, 0) + platform::TimeSpan(1234567);
  EXPECT_EQ(SavedText::FormatDateTime(t), "2026-12-23T08:15:00Z");
  EXPECT_EQ(SavedText::ParseDateTime(SavedText::FormatDateTime(t)), DateTime(2026, 12, 23, 8, 15, 0));
  EXPECT_EQ(SavedText::ParseDateTime(SavedText::FormatDateTime(DateTime(1, 1, 1))), DateTime(1, 1, 1));
}

TEST(SavedTextDateTime, ReadsTheFormsPhonesWroteInTheirOwnCulture) {
  const DateTime morning(2026, 12, 23, 8, 15, 0);
  const DateTime evening(2026, 12, 23, 20, 15, 0);
  // Both 11 and 12 can be a month, so a reading with the two swapped gives 12 November and fails.
  const DateTime elevenDec(2026, 12, 11, 8, 15, 0);
  struct Case {
    const char* text;
    DateTime value;
  };
  // A year such as 2569 is taken as Buddhist and lowered by 543 to 2026, and the short year 26
  // also becomes 2026. With a marker, 12 AM is hour 0 and 12 PM stays hour 12. Missing seconds, or
  // a missing time, count as zero.
  const Case cases[] = {
      {"2026-12-23T08:15:00Z", morning},
      {"2026-12-23T08:15:00.1234567Z", morning},
      {"2026-12-23 08:15:00", morning},
      {"2026-12-23 08:15:00 UTC", morning},
      {"23/12/2026 08:15:00", morning},             // en-GB, fr, es, it
      {"23.12.2026 08:15:00", morning},             // de, ru, tr
      {"23.12.2026 8:15:00", morning},
      {"23-12-2026 8.15.00", morning},              // time with dots
      {"12/23/2026 8:15:00 AM", morning},           // en-US
      {"12/23/2026 8:15:00\u202FPM", evening},      // en-US, newer runtimes
      {"2026/12/23 8:15:00", morning},              // ja, zh-CN
      {"2026/12/23 \u4E0B\u5348 08:15:00", evening},  // zh-TW
      {"2026-12-23 \uC624\uC804 8:15:00", morning},   // ko
      {"2026. 12. 23. 8:15:00", morning},           // hu
      {"23/12/2026 8:15:00 p. m.", evening},        // es-MX
      {"23/12/2026 8:15:00 pm", evening},           // en-AU
      {"\u200F23/12/2026 08:15:00", morning},       // with a direction mark
      {"23/12/2569 08:15:00", morning},             // th: Buddhist era
      {"23/12/26 08:15", morning},                  // two-digit year, no seconds
      {"23.12.2026", DateTime(2026, 12, 23)},
      {"12/23/2026 12:15:00 AM", DateTime(2026, 12, 23, 0, 15, 0)},
      {"12/23/2026 12:15:00 PM", DateTime(2026, 12, 23, 12, 15, 0)},
      // Both readings valid: day-first, unless a capital AM/PM and slashes mark the US form.
      {"11/12/2026 08:15:00", elevenDec},
      {"11.12.2026 08:15:00", elevenDec},
      {"11/12/2026 8:15:00 am", elevenDec},
      {"12/11/2026 8:15:00 AM", elevenDec},
      // Only one reading valid: it wins, whatever the marker.
      {"23/12/2026 8:15:00 AM", morning},
      {"12/23/2026 08:15:00", morning},
  };
  for (const auto& c : cases) {
    auto v = SavedText::ParseDateTime(c.text);
    ASSERT_TRUE(v) << c.text;
    // Comparing the written forms ignores fractions of a second, which one row has, and makes a
    // failure readable.
    EXPECT_EQ(SavedText::FormatDateTime(*v), SavedText::FormatDateTime(c.value)) << c.text;
  }
}

TEST(SavedTextDateTime, RejectsTextThatIsNoDate) {
  // Some of these have the right shape but impossible values: 31 February, month 13 in either
  // order, hour 25, or hour 13 together with PM. Others have the wrong shape: an hour without
  // minutes, a three-digit year, or text left over at the end.
  for (const char* text : {"", "abc", "yesterday", "12345", "31/02/2026 08:15:00", "13/13/2026 08:15:00",
                           "2026-12-23 25:00:00", "2026-12-23 08:60:00", "23/12/2026 13:15:00 PM",
                           "23/12/2026 08:15:00 xyz", "23/12/2026 08", "23/12/202 08:15:00", "0/12/2026 08:15:00",
                           "23/12/2026 08:15:00:00:00"})
    EXPECT_FALSE(SavedText::ParseDateTime(text)) << text;
}
