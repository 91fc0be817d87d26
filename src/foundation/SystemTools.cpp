#include "foundation/SystemTools.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/Services.h"

namespace foundation {

namespace {

// One suffix per power of a thousand, from 10^3 ("K") to 10^90 ("zz").
constexpr const char* kUnitSuffixes[30] = {"K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff",
                                           "gg", "hh", "ii", "jj", "kk", "ll", "mm", "nn", "oo", "pp",
                                           "qq", "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};

constexpr int kFirstExponentWithoutSuffix = 93;

std::string NonFiniteText(double v) {
  if (std::isnan(v)) return "???";
  return v > 0 ? "Infinity" : "-Infinity";
}

// The general format with three significant digits for magnitudes of 10^93 and more, where it
// is always scientific: mantissa without trailing zeros, capital E, signed exponent of at
// least two digits ("1.5E+95", "1E+93").
std::string GeneralThreeDigits(double v) {
  char buf[40];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 2);
  char* e = std::find(buf, res.ptr, 'e');
  char* mantEnd = e;
  if (std::find(buf, e, '.') != e) {
    while (mantEnd[-1] == '0') --mantEnd;
    if (mantEnd[-1] == '.') --mantEnd;
  }
  std::string out(buf, mantEnd);
  out += 'E';
  out.append(e + 1, res.ptr);  // to_chars already writes a sign and at least two digits
  return out;
}

}  // namespace

void SystemTools::SetNotation(Notation notation) {
  static const bool resets = [] {
    platform::ProcessState::OnReset([] { notation_ = Notation::Letters; });
    return true;
  }();
  (void)resets;
  notation_ = notation == Notation::Scientific || notation == Notation::Engineering ? notation : Notation::Letters;
}

std::string SystemTools::ToUnitString(double v) { return ToUnitString(v, notation_); }

std::string SystemTools::ToUnitString(double v, Notation notation) {
  if (!std::isfinite(v)) return NonFiniteText(v);

  // Six significant digits, rounded; the rounding may carry into the exponent.
  char sci[32];
  auto res = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific, 5);
  const bool negative = sci[0] == '-';
  const char* m = sci + (negative ? 1 : 0);  // "d.ddddde+XX"
  int e = 0;
  std::from_chars(m + 9, res.ptr, e);  // the digits after "e" and its sign
  if (m[8] == '-') e = -e;

  if (e <= 2) {
    char buf[32];
    if (v < 1) {
      // Hundredths, truncated, then divided in single precision as the game always did.
      float f = static_cast<float>(std::trunc(v * 100.0)) / 100.0f;
      if (f == 0.0f) f = 0.0f;  // no "-0"
      auto r = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed);
      return std::string(buf, r.ptr);
    }
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<int>(std::floor(v)));
    return std::string(buf, r.ptr);
  }
  if (notation == Notation::Letters && e >= kFirstExponentWithoutSuffix) return GeneralThreeDigits(v);

  // Keep r + 3 of the six digits, point after the first r + 1; cut, not rounded.
  const int r = notation == Notation::Scientific ? 0 : e % 3;
  char out[16];
  char* p = out;
  if (negative) *p++ = '-';
  *p++ = m[0];
  for (int i = 0; i < r; ++i) *p++ = m[2 + i];
  *p++ = '.';
  *p++ = m[2 + r];
  *p++ = m[3 + r];
  if (notation == Notation::Letters) {
    for (const char* s = kUnitSuffixes[e / 3 - 1]; *s; ++s) *p++ = *s;
  } else {
    *p++ = 'e';
    p = std::to_chars(p, out + sizeof out, e - r).ptr;
  }
  return std::string(out, p);
}

std::string SystemTools::TimeString(std::int32_t totalSecond) {
  const std::int32_t hours = totalSecond / 3600;
  const std::int32_t rest = totalSecond % 3600;
  const std::int32_t minutes = rest / 60;
  const std::int32_t seconds = rest % 60;
  std::string out = std::to_string(hours);
  out += ':';
  if (rest < 600) out += '0';
  out += std::to_string(minutes);
  out += ':';
  if (seconds <= 9) out += '0';
  out += std::to_string(seconds);
  return out;
}

std::string SystemTools::Show3Number(double number) {
  // The game cut the text to four characters with no check; a non-number or an infinity
  // would have had fewer than four and failed, so they get the unit notation's texts.
  if (!std::isfinite(number)) return NonFiniteText(number);
  char buf[400];
  if (number >= 100) {
    auto r = std::to_chars(buf, buf + sizeof buf, std::floor(number), std::chars_format::fixed, 0);
    return std::string(buf, r.ptr);
  }
  double x;
  if (number >= 10) {
    // Two decimals, ties to the even digit (scale, round half to even, scale back).
    x = std::nearbyint(number * 100.0) / 100.0 + static_cast<double>(1e-9f);
  } else {
    x = number + static_cast<double>(1e-7f);
  }
  // Shortest round-trip digits, always in positional form: the scientific form that tiny
  // values (and zero, after the nudge) would take shows its mantissa ("1.00" for 0).
  auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
  const std::size_t len = static_cast<std::size_t>(r.ptr - buf);
  return std::string(buf, len < 4 ? len : 4);
}

std::optional<platform::Color> SystemTools::HexToColor(std::string_view hex) {
  if (hex.size() < 6) return std::nullopt;
  auto byteAt = [&](std::size_t i) -> std::optional<std::uint8_t> {
    unsigned v = 0;
    for (std::size_t k = i; k < i + 2; ++k) {
      const char c = hex[k];
      unsigned d;
      if (c >= '0' && c <= '9')
        d = static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f')
        d = static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        d = static_cast<unsigned>(c - 'A' + 10);
      else
        return std::nullopt;
      v = v * 16 + d;
    }
    return static_cast<std::uint8_t>(v);
  };
  auto r = byteAt(0), g = byteAt(2), b = byteAt(4);
  std::optional<std::uint8_t> a = std::uint8_t{255};
  if (hex.size() == 8) a = byteAt(6);
  if (!r || !g || !b || !a) return std::nullopt;
  return platform::Color{*r / 255.0f, *g / 255.0f, *b / 255.0f, *a / 255.0f};
}

}  // namespace foundation
