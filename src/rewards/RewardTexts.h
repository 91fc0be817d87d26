#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

namespace rewards {

// The text ids of the reward screens, and how their "{0}", "{1}" places are filled.
struct RewardTexts {
  static constexpr std::uint32_t GoldenGiftTitle = 1700004;    // "Golden Gift"
  static constexpr std::uint32_t GoldenGiftDescFmt = 1700005;  // "Golden Gift x{0}"
  static constexpr std::uint32_t MoneyXTitle = 1700006;        // "Money X"
  static constexpr std::uint32_t MoneyXDescFmt = 1700007;      // "Money {0}x {1} Hours"
  static constexpr std::uint32_t DayFmt = 1700008;             // "Day {0}"
  static constexpr std::uint32_t GoldenGiftWaiting = 1700018;  // "...as soon as a stand is free."
  static constexpr std::uint32_t Claim = 1400005;              // "Claim"

  // The text of `id` with each "{i}" replaced by the i-th value; a place without a value stays.
  static std::string Format(std::uint32_t id, std::initializer_list<std::string> values);
  static std::string Fill(std::string text, std::initializer_list<std::string> values);
};

}  // namespace rewards
