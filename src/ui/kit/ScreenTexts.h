#pragma once
#include <cstdint>

namespace ui {

// Text ids of the options, the small popups, the achievement screen and the photo book.
namespace ScreenTexts {
inline constexpr std::uint32_t LevelFmt = 1200003;  // "Lv.{0}"
inline constexpr std::uint32_t Achievements = 1400002;
inline constexpr std::uint32_t Options = 1400003;
inline constexpr std::uint32_t Claim = 1400005;
inline constexpr std::uint32_t NewPet = 1400012;
inline constexpr std::uint32_t Music = 1400019;
inline constexpr std::uint32_t Sound = 1400020;
inline constexpr std::uint32_t Vibration = 1400021;
inline constexpr std::uint32_t PhotoBook = 1400022;
inline constexpr std::uint32_t Ok = 1400026;
inline constexpr std::uint32_t FrameRate = 1600001;
inline constexpr std::uint32_t RestorePurchases = 1600002;
inline constexpr std::uint32_t NotAvailable = 1600003;
inline constexpr std::uint32_t RateUs = 1400107;
inline constexpr std::uint32_t RateUsAsk = 1600006;
inline constexpr std::uint32_t Rate = 1600007;
inline constexpr std::uint32_t Later = 1600008;
inline constexpr std::uint32_t QuitAsk = 1600009;
inline constexpr std::uint32_t Yes = 1600010;
inline constexpr std::uint32_t No = 1600011;
inline constexpr std::uint32_t Share = 1400101;
inline constexpr std::uint32_t Loading = 1400103;
inline constexpr std::uint32_t LoadingFmt = 1600014;  // "Please wait ({0}/60) while {1} ..."
inline constexpr std::uint32_t Timeout = 1600015;
inline constexpr std::uint32_t TimeoutDetail = 1600016;  // " time out, please check your network connect."
inline constexpr std::uint32_t RewardPet = 1600017;
inline constexpr std::uint32_t PageFmt = 1600018;  // "Page {0} of {1}"
inline constexpr std::uint32_t QuitGame = 1600019;
inline constexpr std::uint32_t Accessibility = 1610001;
inline constexpr std::uint32_t TextSize = 1610002;
inline constexpr std::uint32_t ReducedMotion = 1610003;
inline constexpr std::uint32_t HighContrast = 1610004;
inline constexpr std::uint32_t PercentFmt = 1610005;  // "{0}%"
inline constexpr std::uint32_t On = 1610006;
inline constexpr std::uint32_t Off = 1610007;
inline constexpr std::uint32_t InternetTime = 1610008;  // "Use internet time (daily rewards)"
inline constexpr std::uint32_t Numbers = 2900001;
// The next goal on the HUD.
inline constexpr std::uint32_t GoalAchievement = 2900030;
inline constexpr std::uint32_t GoalNewPet = 2900031;  // {0}: the best pet's level
inline constexpr std::uint32_t GoalShop = 2900032;    // {0}: the level that opens it, {1}: the best pet's
inline constexpr std::uint32_t GoalStand = 2900033;   // {0}: the player level, {1}: experience to go
}  // namespace ScreenTexts

}  // namespace ui
