/*
 * Turns text into integers and floating-point numbers, giving an empty result when the text is
 * malformed or, for integers, out of range. Integers go through one parser that trims, takes off
 * the sign and checks each character before the range test. Reals are first rewritten by Normalize
 * into a spelling std::from_chars accepts, then parsed by a template shared by both precisions.
 * The To methods sit on top and add one rule: completely empty text is 0. No state is kept between
 * calls.
 */
#include "foundation/ConvertEx.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace foundation {

namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The result is a view into the caller's text, so it must not outlive that text. Text made only of
// white space comes back empty.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
  return s;
}

// Folds only A to Z, so the answer does not depend on the process locale.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A real number's text, checked and rewritten in the plain form the standard parser reads
// ("-12345.5e3"), with what is needed to tell an overflow from an underflow.
struct NormalizedReal {
  std::string text;
  bool negative = false;
  bool special = false;  // infinity or NaN
  double specialValue = 0;
  long long magnitude = 0;  // rough decimal exponent of the value, for out-of-range results
};

// Takes the whole text or nothing. With the invariant provider "1,234.5E3" becomes "1234.5e3" with
// magnitude 6.
std::optional<NormalizedReal> Normalize(std::string_view in, const FormatProvider& provider) {
  std::string_view s = Trim(in);
  NormalizedReal out;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    out.negative = s.front() == '-';
    // The sign comes off first because from_chars accepts no leading plus; a minus is put back
    // when the text is rebuilt.
    s.remove_prefix(1);
  }
  if (EqualsNoCase(s, "Infinity")) {
    out.special = true;
    out.specialValue = out.negative ? -std::numeric_limits<double>::infinity()
                                    : std::numeric_limits<double>::infinity();
    return out;
  }
  // "+NaN" is accepted, while "-NaN" falls through to the digit loop, finds no digit and fails.
  if (EqualsNoCase(s, "NaN") && !out.negative) {
    out.special = true;
    out.specialValue = std::numeric_limits<double>::quiet_NaN();
    return out;
  }

  std::string intDigits, fracDigits;
  std::size_t i = 0;
  bool seenPoint = false;
  while (i < s.size()) {
    const char c = s[i];
    if (IsDigit(c)) {
      (seenPoint ? fracDigits : intDigits) += c;
    } else if (!seenPoint && c == provider.decimalSeparator) {
      seenPoint = true;
    } else if (!seenPoint && c == provider.groupSeparator && !intDigits.empty()) {
      // thousands separators are allowed anywhere in the integer part after a digit
    } else {
      break;
    }
    ++i;
  }
  // A lone sign, a lone point or a leading thousands separator ends here, while ".5" and "5." each
  // hold a digit and go on.
  if (intDigits.empty() && fracDigits.empty()) return std::nullopt;

  long long exponent = 0;
  std::string expText;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool expNegative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
      expNegative = s[i] == '-';
      ++i;
    }
    const std::size_t start = i;
    while (i < s.size() && IsDigit(s[i])) {
      // Once the value reaches a billion, further digits are read but not added, which keeps the
      // exponent inside long long.
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (s[i] - '0');
      ++i;
    }
    // An exponent mark needs at least one digit after it, so "1e" and "1e+" fail.
    if (i == start) return std::nullopt;
    if (expNegative) exponent = -exponent;
    expText.push_back('e');
    expText.append(std::to_string(exponent));
  }
  if (i != s.size()) return std::nullopt;

  // Where the first significant digit sits, for deciding between infinity and zero.
  const std::size_t lead = intDigits.find_first_not_of('0');
  if (lead != std::string::npos) {
    // Leading zeros do not count: "0012e2" gives (4 - 2) - 1 + 2 = 3, as for 1.2e3.
    out.magnitude = static_cast<long long>(intDigits.size() - lead) - 1 + exponent;
  } else {
    const std::size_t fracLead = fracDigits.find_first_not_of('0');
    // "0.00012" has three zeros after the point and gives -3 - 1 = -4. Digits that are all zero
    // give 0.
    out.magnitude = fracLead == std::string::npos ? 0 : -static_cast<long long>(fracLead) - 1 + exponent;
  }

  out.text.clear();
  if (out.negative) out.text.push_back('-');
  if (intDigits.empty()) out.text.push_back('0');
  out.text.append(intDigits);
  if (!fracDigits.empty()) {
    out.text.push_back('.');
    out.text.append(fracDigits);
  }
  out.text.append(expText);
  return out;
}

template <typename F>
std::optional<F> ParseReal(std::string_view text, const FormatProvider& provider) {
  auto n = Normalize(text, provider);
  if (!n) return std::nullopt;
  if (n->special) return static_cast<F>(n->specialValue);
  F value{};
  const char* first = n->text.data();
  const char* last = first + n->text.size();
  auto res = std::from_chars(first, last, value);
  // A range error leaves value unset by the parser, so the answer comes from the magnitude:
  // "1e400" has 400 and gives infinity, "-1e-400" has -400 and gives negative zero.
  if (res.ec == std::errc::result_out_of_range) {
    // Too large reads as infinity, too small as zero (of the text's sign).
    const F mag = n->magnitude > 0 ? std::numeric_limits<F>::infinity() : F(0);
    return n->negative ? -mag : mag;
  }
  if (res.ec != std::errc() || res.ptr != last) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::int64_t> ConvertEx::ParseInteger(std::string_view text, std::int64_t min,
                                                    std::int64_t max) {
  std::string_view s = Trim(text);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;
  // Checked by hand because from_chars would stop at the first other character and still report
  // success, reading "12x" as 12.
  for (char c : s)
    if (!IsDigit(c)) return std::nullopt;
  // Magnitude in 64 unsigned bits, so that the most negative value still fits.
  std::uint64_t magnitude = 0;
  auto res = std::from_chars(s.data(), s.data() + s.size(), magnitude);
  if (res.ec != std::errc()) return std::nullopt;
  std::int64_t value;
  if (negative) {
    constexpr std::uint64_t kMinMagnitude = std::uint64_t{1} << 63;
    if (magnitude > kMinMagnitude) return std::nullopt;
    // A magnitude of 2^63 does not fit in a signed 64-bit integer, so it cannot be cast and
    // negated like the others and is mapped straight to the minimum.
    value = magnitude == kMinMagnitude ? std::numeric_limits<std::int64_t>::min()
                                       : -static_cast<std::int64_t>(magnitude);
  } else {
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return std::nullopt;
    value = static_cast<std::int64_t>(magnitude);
  }
  if (value < min || value > max) return std::nullopt;
  return value;
}

std::optional<double> ConvertEx::ParseDouble(std::string_view text, const FormatProvider& provider) {
  return ParseReal<double>(text, provider);
}

std::optional<float> ConvertEx::ParseFloat(std::string_view text, const FormatProvider& provider) {
  return ParseReal<float>(text, provider);
}

std::optional<std::int32_t> ConvertEx::ToInt32(std::string_view value) {
  return ToInt32(value, FormatProvider::Invariant());
}

std::optional<std::int32_t> ConvertEx::ToInt32(std::string_view value, const FormatProvider&) {
  // The provider only shapes decimals and thousands, which integers do not accept.
  if (value.empty()) return 0;
  // Text of spaces alone is not empty, so it reaches the parser and fails instead of reading as 0.
  // "1,000" fails too.
  auto v = ParseInteger(value, std::numeric_limits<std::int32_t>::min(),
                        std::numeric_limits<std::int32_t>::max());
  if (!v) return std::nullopt;
  return static_cast<std::int32_t>(*v);
}

std::optional<float> ConvertEx::ToFloat(std::string_view value) {
  return ToFloat(value, FormatProvider::Invariant());
}

std::optional<float> ConvertEx::ToFloat(std::string_view value, const FormatProvider& provider) {
  if (value.empty()) return 0.0f;
  // Going through double rounds twice, so the last bit can differ from what ParseFloat gives for
  // the same text.
  auto d = ParseDouble(value, provider);
  if (!d) return std::nullopt;
  return static_cast<float>(*d);
}

}  // namespace foundation
