/*
 * Converts doubles and date-times to one fixed text form and reads them back from many cultural
 * forms. Both parsers decode UTF-8 one code point at a time and map foreign spaces to ASCII before
 * looking at structure. For a number, ReadMantissa settles which character is the decimal point
 * and UngroupInteger removes the grouping, so that from_chars sees plain digits. For a date, digit
 * runs, separators and letters are collected first, and the count and widths of the numbers then
 * decide their meaning. Unreadable text gives an empty optional.
 */
#include "state/SavedText.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

#include <fmt/format.h>

namespace state {
namespace {

// One UTF-8 code point starting at i; a broken sequence gives U+FFFD for its first byte.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) {
    ++i;
    return b;
  }
  // The lead byte's high bits give the number of continuation bytes; a stray continuation byte or
  // 0xF8 and above gives -1, which must be tested before the cast to size_t below.
  int extra = (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra bytes. E2 88 92
  // starts as 2, becomes 0x88, then 0x2212.
  char32_t cp = b & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((c >> 6) != 0x2) {
      // Only the lead byte is skipped, so a digit or separator right after it is still read on its
      // own.
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsSpaceLike(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x00A0 || cp == 0x202F || cp == 0x2007 || cp == 0x2009; }
bool IsDirectionMark(char32_t cp) { return cp == 0x200E || cp == 0x200F || cp == 0x061C; }

std::string Trim(std::string s) {
  std::size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  std::size_t e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// True for an empty text as well; callers that need at least one digit check that themselves.
bool AllDigits(std::string_view s) {
  for (char c : s)
    if (!IsDigit(c)) return false;
  return true;
}

// The number text with characters of other cultures mapped to ASCII, lower case, trimmed.
std::string NormaliseNumber(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = NextCodePoint(text, i);
    if (IsSpaceLike(cp)) out += ' ';
    else if (IsDirectionMark(cp)) continue;
    else if (cp == 0x2212) out += '-';                  // minus sign of the Nordic cultures
    else if (cp == 0x2019 || cp == 0x02BC) out += '\'';  // Swiss grouping apostrophes
    else if (cp == 0x066B) out += '.';                  // Arabic decimal separator
    else if (cp == 0x066C) out += ',';                  // Arabic grouping separator
    else if (cp >= 'A' && cp <= 'Z') out += static_cast<char>(cp - 'A' + 'a');
    else AppendUtf8(out, cp);
  }
  return Trim(std::move(out));
}

// Integer digits grouped in threes by `group` (or not grouped at all when group is 0).
bool UngroupInteger(std::string_view part, char group, std::string& digits) {
  // An empty part passes and adds no digits, which is what lets ".5" through.
  if (group == 0 || part.find(group) == std::string_view::npos) {
    if (!AllDigits(part)) return false;
    digits.append(part);
    return true;
  }
  std::size_t start = 0;
  bool first = true;
  while (true) {
    std::size_t end = part.find(group, start);
    std::string_view g = part.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!AllDigits(g)) return false;
    // The first group has one to three digits and the later ones exactly three: "12,345" passes,
    // "12,34,567" does not. A trailing separator leaves an empty last group and fails here too.
    if (first ? (g.empty() || g.size() > 3) : g.size() != 3) return false;
    digits.append(g);
    first = false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

// Splits a mantissa such as "1.234,5" into plain integer and fraction digits.
bool ReadMantissa(std::string_view m, std::string& intDigits, std::string& fracDigits) {
  std::size_t dots = 0, commas = 0;
  char otherGroup = 0;
  for (char c : m) {
    if (c == '.') ++dots;
    else if (c == ',') ++commas;
    else if (c == ' ' || c == '\'') {
      // Space and apostrophe can only be grouping, so a text that mixes them is refused.
      if (otherGroup != 0 && otherGroup != c) return false;
      otherGroup = c;
    } else if (!IsDigit(c)) {
      return false;
    }
  }
  char decimal = 0, group = otherGroup;
  // Allows one grouping character per number: in "1 234,567.8" the space is already set when the
  // comma arrives, so the text is refused.
  auto setGroup = [&](char g) {
    if (group != 0 && group != g) return false;
    group = g;
    return true;
  };
  if (dots > 0 && commas > 0) {
    decimal = m.rfind('.') > m.rfind(',') ? '.' : ',';
    char g = decimal == '.' ? ',' : '.';
    // The decimal point may occur once and must follow all grouping. "1.234,5" has one comma,
    // after the dot, and gives "1234" and "5"; "1,234.5.6" has two dots and fails.
    if ((decimal == '.' ? dots : commas) != 1 || m.rfind(g) > m.find(decimal)) return false;
    if (!setGroup(g)) return false;
  } else if (dots + commas == 1) {
    decimal = dots ? '.' : ',';
  } else if (dots + commas > 1) {
    // A repeated separator cannot be a decimal point, so "1.234.567" is the integer 1234567.
    if (!setGroup(dots ? '.' : ',')) return false;
  }
  std::string_view intPart = m, fracPart;
  if (decimal != 0) {
    std::size_t p = m.find(decimal);
    intPart = m.substr(0, p);
    fracPart = m.substr(p + 1);
    if (!AllDigits(fracPart)) return false;
  }
  if (!UngroupInteger(intPart, group, intDigits)) return false;
  fracDigits.assign(fracPart);
  // One side may be empty, as in "5." or ".5", but a lone separator or an empty text is no number.
  return !(intDigits.empty() && fracDigits.empty());
}

// One run of digits in a date text. The digit count is kept beside the value because it tells "26"
// from "2026" and "0026"; the separators before the run help to recognise the slash form and
// fractions of a second.
struct DateNumber {
  int value = 0;
  int digits = 0;
  bool slashBefore = false;
  std::string sepBefore;
};

enum class Meridiem { None, Am, Pm };

// The day-half markers the phone cultures write (letters only; dots and spaces are dropped).
Meridiem ReadMeridiem(const std::string& letters) {
  // Only ASCII is lowered, so the Greek markers stand in the tables in both cases. The whole
  // collected text must equal one marker; extra letters give None.
  std::string low;
  for (char c : letters) low += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  static const char* const am[] = {"am", "a", "午前", "上午", "오전", "ص", "πμ", "ΠΜ", "sa", "पूर्वाह्न", "قظ"};
  static const char* const pm[] = {"pm", "p", "午後", "下午", "오후", "م", "μμ", "ΜΜ", "ch", "अपराह्न", "بظ"};
  for (const char* m : am)
    if (low == m) return Meridiem::Am;
  for (const char* m : pm)
    if (low == m) return Meridiem::Pm;
  return Meridiem::None;
}

// The tail must be given in upper case, since only the characters of s are raised before
// comparing.
bool EndsWithNoCase(const std::string& s, std::string_view tail) {
  if (s.size() < tail.size()) return false;
  for (std::size_t i = 0; i < tail.size(); ++i) {
    char c = s[s.size() - tail.size() + i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != tail[i]) return false;
  }
  return true;
}

}  // namespace

// Without the "L" option fmt ignores the locale, so the decimal point is "." everywhere.
std::string SavedText::FormatDouble(double value) { return fmt::format("{}", value); }

std::optional<double> SavedText::ParseDouble(std::string_view text) {
  std::string s = NormaliseNumber(text);
  bool negative = false;
  std::string_view body = s;
  if (!body.empty() && (body[0] == '-' || body[0] == '+')) {
    negative = body[0] == '-';
    body.remove_prefix(1);
    while (!body.empty() && body[0] == ' ') body.remove_prefix(1);
  }
  if (body == "inf" || body == "infinity" || body == "\u221E")
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  if (body == "nan") return std::numeric_limits<double>::quiet_NaN();

  std::string_view mantissa = body, exponent;
  // NormaliseNumber has already lowered the letters, so looking for a small "e" also finds "E".
  if (std::size_t e = body.find('e'); e != std::string_view::npos) {
    mantissa = body.substr(0, e);
    exponent = body.substr(e + 1);
    std::string_view digits = exponent;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
    if (digits.empty() || !AllDigits(digits)) return std::nullopt;
  }
  std::string intDigits, fracDigits;
  if (!ReadMantissa(mantissa, intDigits, fracDigits)) return std::nullopt;

  // Rebuilds the number in the one form from_chars is given: "-1.234,5E+20" arrives here as
  // "1234", "5" and "+20" and becomes "-1234.5e20".
  std::string plain = negative ? "-" : "";
  plain += intDigits.empty() ? "0" : intDigits;
  if (!fracDigits.empty()) plain += "." + fracDigits;
  if (!exponent.empty()) {
    plain += 'e';
    plain.append(exponent[0] == '+' ? exponent.substr(1) : exponent);
  }
  double value = 0;
  auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::general);
  // The whole text must be used up, and a value outside the range of double, such as "1e999", is
  // refused rather than turned into infinity.
  if (ec != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
  return value;
}

std::string SavedText::FormatDateTime(platform::DateTime value) { return value.ToIso8601(); }

std::optional<platform::DateTime> SavedText::ParseDateTime(std::string_view text) {
  // Map spaces and drop direction marks, then drop a trailing zone name.
  std::string s;
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = NextCodePoint(text, i);
    if (IsSpaceLike(cp)) s += ' ';
    else if (!IsDirectionMark(cp)) AppendUtf8(s, cp);
  }
  s = Trim(std::move(s));
  for (std::string_view zone : {"UTC", "GMT"})
    if (EndsWithNoCase(s, zone)) s = Trim(s.substr(0, s.size() - zone.size()));
  // The digit in front is required so that only a zone mark directly behind the time is dropped.
  if (s.size() >= 2 && (s.back() == 'Z' || s.back() == 'z') && IsDigit(s[s.size() - 2])) s.pop_back();

  std::vector<DateNumber> numbers;
  std::string letters, sep;
  for (std::size_t i = 0; i < s.size();) {
    char c = s[i];
    if (IsDigit(c)) {
      DateNumber n;
      n.sepBefore = sep;
      n.slashBefore = sep.find('/') != std::string::npos;
      sep.clear();
      while (i < s.size() && IsDigit(s[i])) {
        // Nine digits at most keep the int from overflowing: 999999999 fits, while ten digits
        // might not.
        if (++n.digits > 9) return std::nullopt;
        n.value = n.value * 10 + (s[i] - '0');
        ++i;
      }
      numbers.push_back(n);
    } else if (c == ' ' || c == '/' || c == '.' || c == '-' || c == ':' || c == ',') {
      sep += c;
      ++i;
    } else if ((c == 'T' || c == 't') && i > 0 && IsDigit(s[i - 1]) && i + 1 < s.size() && IsDigit(s[i + 1])) {
      sep += ' ';  // the ISO date/time separator
      ++i;
    } else {
      std::size_t from = i;
      // Steps over a whole code point, so the bytes of a marker such as "午後" are copied unchanged
      // and in order.
      NextCodePoint(s, i);
      letters.append(s, from, i - from);
    }
  }

  Meridiem meridiem = Meridiem::None;
  if (!letters.empty()) {
    meridiem = ReadMeridiem(letters);
    if (meridiem == Meridiem::None) return std::nullopt;
  }
  // Tested on the letters as written, before any lowering: "a. m." was collected as "am" and so
  // does not count as the United States marker.
  const bool usMarker = letters == "AM" || letters == "PM";

  std::size_t count = numbers.size();
  // A seventh number is accepted only as a fraction of a second, directly after a single "." or
  // ",". Its value is never used.
  bool fraction = count == 7 && (numbers[6].sepBefore == "." || numbers[6].sepBefore == ",");
  // Three numbers are a date alone, five add hour and minute, six add seconds.
  if (!(count == 3 || count == 5 || count == 6 || fraction)) return std::nullopt;
  if (count == 3 && meridiem != Meridiem::None) return std::nullopt;

  const DateNumber &a = numbers[0], &b = numbers[1], &c = numbers[2];
  int year = 0, month = 0, day = 0;
  // Three or more digits in front mean year-first, and then exactly four are required.
  if (a.digits >= 3) {
    if (a.digits != 4 || b.digits > 2 || c.digits > 2) return std::nullopt;
    year = a.value;
    month = b.value;
    day = c.value;
  } else {
    if (b.digits > 2 || (c.digits != 4 && c.digits != 2)) return std::nullopt;
    year = c.digits == 4 ? c.value : (c.value < 50 ? 2000 + c.value : 1900 + c.value);
    bool dayFirst;
    // A number above 12 cannot be a month and settles the order; two such numbers leave no month,
    // and the text is refused.
    if (a.value > 12 && b.value <= 12) dayFirst = true;
    else if (b.value > 12 && a.value <= 12) dayFirst = false;
    else if (a.value <= 12 && b.value <= 12) dayFirst = !(usMarker && b.slashBefore);
    else return std::nullopt;
    day = dayFirst ? a.value : b.value;
    month = dayFirst ? b.value : a.value;
  }
  // Must come before the calendar check, because leap years differ: 29 February 2567 is valid only
  // once the year is 2024.
  if (year >= 2400 && year <= 2700) year -= 543;  // Thai Buddhist era

  int hour = 0, minute = 0, second = 0;
  if (count >= 5) {
    // Stops before index 6, so a fraction of a second may have more than two digits.
    for (std::size_t k = 3; k < std::min<std::size_t>(count, 6); ++k)
      if (numbers[k].digits > 2) return std::nullopt;
    hour = numbers[3].value;
    minute = numbers[4].value;
    second = count >= 6 ? numbers[5].value : 0;
    if (meridiem != Meridiem::None) {
      if (hour > 12) return std::nullopt;
      // 12 PM stays 12 and 12 AM becomes 0; 8 PM becomes 20.
      if (meridiem == Meridiem::Pm && hour < 12) hour += 12;
      if (meridiem == Meridiem::Am && hour == 12) hour = 0;
    }
  }
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59)
    return std::nullopt;
  using namespace std::chrono;
  // Checks the day against the length of the month, which the ranges above leave open: 31 April
  // and 29 February 2026 fail here. The digit limits keep the day below 100, well within what
  // chrono's day can hold.
  if (!year_month_day(std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) /
                      std::chrono::day(static_cast<unsigned>(day)))
           .ok())
    return std::nullopt;
  return platform::DateTime(year, month, day, hour, minute, second);
}

}  // namespace state
