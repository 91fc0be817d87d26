#pragma once
#include <cstdint>

namespace rewards {

// The text ids of the reward screens that the game code fills (LocaliztionManager::Format for
// the ones with places).
struct RewardTexts {
  static constexpr std::uint32_t GoldenGiftTitle = 1700004;    // "Golden Gift"
  static constexpr std::uint32_t GoldenGiftDescFmt = 1700005;  // "Golden Gift x{0}"
  static constexpr std::uint32_t MoneyXTitle = 1700006;        // "Money X"
  static constexpr std::uint32_t MoneyXDescFmt = 1700007;      // "Money {0}x {1} Hours"
  static constexpr std::uint32_t DayFmt = 1700008;             // "Day {0}"
  static constexpr std::uint32_t GoldenGiftWaiting = 1700018;  // "...as soon as a stand is free."
  static constexpr std::uint32_t Claim = 1400005;              // "Claim"
};

}  // namespace rewards
