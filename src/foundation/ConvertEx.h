#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace foundation {

// How numbers are written in a culture: what separates the decimals and the thousands.
struct FormatProvider {
  char decimalSeparator = '.';
  char groupSeparator = ',';

  // The culture-independent form every stored number uses.
  static constexpr FormatProvider Invariant() { return {}; }
};

// Numbers from text. Empty text reads as 0. Malformed text is the game's error raised to the
// caller: here an empty result, which the caller must look at.
class ConvertEx {
 public:
  // A 32-bit integer: optional surrounding white space, optional sign, decimal digits.
  static std::optional<std::int32_t> ToInt32(std::string_view value);
  static std::optional<std::int32_t> ToInt32(std::string_view value, const FormatProvider& provider);

  // A double (sign, thousands separators in the integer part, decimals, exponent, or
  // "Infinity"/"NaN") narrowed to single precision.
  static std::optional<float> ToFloat(std::string_view value);
  static std::optional<float> ToFloat(std::string_view value, const FormatProvider& provider);

  // The parsers behind them, without the empty-text rule (empty text does not parse).
  // ParseInteger fails on values outside [min, max].
  static std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t min,
                                                  std::int64_t max);
  static std::optional<double> ParseDouble(std::string_view text,
                                           const FormatProvider& provider = FormatProvider::Invariant());
  // Rounded once, straight from the decimal text to single precision.
  static std::optional<float> ParseFloat(std::string_view text,
                                         const FormatProvider& provider = FormatProvider::Invariant());
};

}  // namespace foundation
