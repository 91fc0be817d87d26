#pragma once
#include "app/UiBuilder.h"

namespace ui {
class PopupManager;
}

namespace app {

// The rewards that bring the player back: the daily reward (its eight days, the HUD button and
// its popup), the balloon and its random-reward popup, and the tips notice that says what a
// reward gave. Built after the HUD and the popup frames.
//
// Control paths (for the automation driver's `click`):
//   HUD/TopCenterGroup/ButtonDailyReward              (shown once the trusted time has come)
//   HUD/Ballnoon                                      (while the balloon flies)
//   Popups/PopupDailyRewards/Main/Content/Day_<n>     (n = 1..8; live while it is the day due)
//   Popups/PopupDailyRewards/Main/ButtonClaim
//   Popups/PopupRandomRewards/Main/ButtonAds
//   Popups/PopupRandomRewards/Main/ButtonDiamonds
//   Popups/PopupCommonTips/Main/ButtonOK
void BuildRewards(UiBuilder& ui, platform::GameObject* hud, ui::PopupManager& popups);

namespace RewardsLayout {
using platform::Vector2;

// In the level's group, up in the top-left corner beside the gold: clear of the board.
inline constexpr Vector2 DailyButtonPos{-98, 165};
inline constexpr Vector2 BalloonStartPos{540, 1340};
// Drawn at its size while drifting: it fits its lane above the board.
inline constexpr Vector2 BalloonSize{150, 195};
inline constexpr float BalloonScale = 1;

inline constexpr Vector2 DayContentPos{0, 70};
inline constexpr Vector2 DayContentSize{880, 760};
inline constexpr Vector2 DaySize{200, 340};
inline constexpr float DayColumns[] = {-330, -110, 110, 330};
inline constexpr float DayRows[] = {185, -185};
inline constexpr Vector2 DayLabelPos{0, 128};
inline constexpr Vector2 DayLabelSize{190, 56};
inline constexpr Vector2 DayIconPos{0, 18};
inline constexpr Vector2 DayIconSize{140, 140};
inline constexpr Vector2 DayTitlePos{0, -100};
inline constexpr Vector2 DayTitleSize{190, 80};
inline constexpr Vector2 DayCheckPos{55, -20};
inline constexpr Vector2 DayCheckSize{110, 110};
inline constexpr Vector2 DailyStatusPos{0, -350};
inline constexpr Vector2 DailyStatusSize{840, 70};
inline constexpr Vector2 ClaimPos{0, -465};
inline constexpr Vector2 WideButtonSize{380, 133};
inline constexpr Vector2 WideLabelSize{330, 90};

inline constexpr Vector2 PerkIconPos{0, 230};
inline constexpr Vector2 PerkIconSize{320, 320};
inline constexpr Vector2 PerkCountPos{130, 110};
inline constexpr Vector2 PerkCountSize{240, 90};
inline constexpr Vector2 PerkTitlePos{0, -10};
inline constexpr Vector2 PerkTitleSize{800, 90};
inline constexpr Vector2 PerkDescPos{0, -140};
inline constexpr Vector2 PerkDescSize{800, 130};
inline constexpr Vector2 AdsButtonPos{-210, -420};
inline constexpr Vector2 DiamondsButtonPos{210, -420};
inline constexpr Vector2 ButtonIconPos{-120, 0};
inline constexpr Vector2 ButtonIconSize{80, 80};
inline constexpr Vector2 ButtonTextPos{40, 0};
inline constexpr Vector2 ButtonTextSize{240, 90};

inline constexpr Vector2 TipsIconPos{0, 170};
inline constexpr Vector2 TipsIconSize{340, 340};
inline constexpr Vector2 TipsDetailPos{0, -120};
inline constexpr Vector2 TipsDetailSize{820, 200};
inline constexpr Vector2 TipsOkPos{0, -420};
}  // namespace RewardsLayout

}  // namespace app
