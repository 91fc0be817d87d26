#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Math.h"

namespace foundation {

// How large amounts are written, the player's choice in the options: the game's own letters
// ("1.23M"), scientific ("1.23e6") or engineering, whose exponent is a multiple of three
// ("1.23e6", "123.45e12"). Below 1000 every notation writes the same plain number.
enum class Notation : std::int32_t { Letters = 0, Scientific = 1, Engineering = 2 };

// The game's formatters: every amount, price and timer on screen goes through here.
class SystemTools {
 public:
  // Unit notation: below 1000 a plain number, from 1000 up exactly two decimals and a suffix
  // per power of a thousand ("1.00K" ... "999.99zz"); "???" for NaN; beyond "zz" and for
  // infinities the three-significant-digit general form ("1.5E+95", "Infinity").
  // Called every frame for every pet, so it avoids streams and locales.
  // In the notation the player chose (SetNotation); the letters until the game sets one.
  static std::string ToUnitString(double readyToString);
  // In a given notation. The others keep the letters' digits: six significant digits rounded,
  // then two decimals cut; NaN and infinities read as in the letters, and neither has an upper
  // end ("1.00e93").
  static std::string ToUnitString(double readyToString, Notation notation);
  // Process-wide, as the renderer's accessibility settings are: the game sets it from the saved
  // settings at start and on every change; a fresh launch starts from the letters.
  static Notation CurrentNotation() { return notation_; }
  static void SetNotation(Notation notation);

  // "H:MM:SS" with hours not limited to 24 (3725 -> "1:02:05").
  static std::string TimeString(std::int32_t totalSecond);

  // Four characters of a short decimal (5 -> "5.00", 12.345 -> "12.3", 150.7 -> "150").
  static std::string Show3Number(double number);

  // Colour from "RRGGBB" or "RRGGBBAA" (no "#"). Malformed text (too short, not hexadecimal)
  // is the game's error raised to the caller: here an empty result.
  static std::optional<platform::Color> HexToColor(std::string_view hex);

 private:
  static inline Notation notation_ = Notation::Letters;
};

}  // namespace foundation
