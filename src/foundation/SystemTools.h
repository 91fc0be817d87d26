#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Math.h"

namespace foundation {

// The game's formatters: every amount, price and timer on screen goes through here.
class SystemTools {
 public:
  // Unit notation: below 1000 a plain number, from 1000 up exactly two decimals and a suffix
  // per power of a thousand ("1.00K" ... "999.99zz"); "???" for NaN; beyond "zz" and for
  // infinities the three-significant-digit general form ("1.5E+95", "Infinity").
  // Called every frame for every pet, so it avoids streams and locales.
  static std::string ToUnitString(double readyToString);

  // "H:MM:SS" with hours not limited to 24 (3725 -> "1:02:05").
  static std::string TimeString(std::int32_t totalSecond);

  // Four characters of a short decimal (5 -> "5.00", 12.345 -> "12.3", 150.7 -> "150").
  static std::string Show3Number(double number);

  // Colour from "RRGGBB" or "RRGGBBAA" (no "#"). Malformed text (too short, not hexadecimal)
  // is the game's error raised to the caller: here an empty result.
  static std::optional<platform::Color> HexToColor(std::string_view hex);
};

}  // namespace foundation
