#pragma once
#include <array>

#include "platform/Math.h"

namespace app {

// Where the HUD and the popups sit on the 1080 x 1920 reference canvas.
namespace HudLayout {
using platform::Color;
using platform::Vector2;

inline constexpr Vector2 TopGroupPos{0, -70};
inline constexpr Vector2 TopGroupSize{1000, 180};
inline constexpr Vector2 MoneyBackSize{620, 110};
inline constexpr Vector2 CoinPos{-260, 0};
inline constexpr Vector2 IconSize{96, 96};
inline constexpr Vector2 SmallIconSize{64, 64};
inline constexpr Vector2 MoneyTextPos{20, 8};
inline constexpr Vector2 MoneyTextSize{460, 80};
inline constexpr Vector2 EarnTextPos{20, -72};
inline constexpr Vector2 EarnTextSize{560, 48};
inline constexpr Vector2 DiamondIconPos{345, 0};
inline constexpr Vector2 DiamondTextPos{410, 0};
inline constexpr Vector2 DiamondTextSize{100, 60};
inline constexpr Vector2 AddButtonSize{72, 72};
inline constexpr Vector2 AddGoldsPos{280, 0};
inline constexpr Vector2 AddDiamondsPos{490, 0};
inline constexpr std::array<Color, 4> EarnColors{Color{1, 1, 1, 1}, Color{0.55f, 1, 0.45f, 1}, Color{1, 0.85f, 0.2f, 1},
                                                 Color{1, 0.45f, 0.85f, 1}};

inline constexpr Vector2 LevelGroupPos{-380, -250};
inline constexpr Vector2 LevelGroupSize{300, 110};
inline constexpr Vector2 LevelTextPos{-100, 0};
inline constexpr Vector2 LevelTextSize{96, 80};
inline constexpr Vector2 ExpBarPos{40, -10};
inline constexpr Vector2 ExpBarSize{190, 28};
inline constexpr Vector2 ExpLeftPos{-10, 28};
inline constexpr Vector2 ExpMidPos{40, 28};
inline constexpr Vector2 ExpRightPos{95, 28};
inline constexpr Vector2 ExpTextSize{90, 36};

inline constexpr Vector2 ButtonSize{150, 150};
inline constexpr Vector2 ShopButtonPos{540, 120};
inline constexpr Vector2 AchievementButtonPos{110, 120};
inline constexpr Vector2 OptionsButtonPos{970, 1700};
inline constexpr Vector2 UpgradeButtonPos{300, 120};
inline constexpr Vector2 DoubleMoneyButtonPos{780, 120};
inline constexpr Vector2 AlbumButtonPos{970, 120};
// From the right edge, half-way up (the RightButtons group).
inline constexpr Vector2 ShareButtonPos{-260, 740};
inline constexpr Vector2 ShopUnlockTextOffset{-18, -52};
inline constexpr Vector2 ShopUnlockTextSize{110, 50};
inline constexpr float HudOutline = 4;
inline constexpr Color HudOutlineColor{0.16f, 0.10f, 0.06f, 1};
// Round white labels on the green buttons.
inline constexpr Color ButtonTextOutlineColor{0.09f, 0.27f, 0.06f, 1};
inline constexpr Vector2 BadgePos{52, 52};
inline constexpr Vector2 BadgeSize{48, 48};
// The two small buttons in the top-left corner, beside the gold: the daily reward and the bread
// maker.
inline constexpr Vector2 CornerButtonSize{105, 105};
inline constexpr Vector2 CornerBadgePos{36, 36};
inline constexpr Vector2 CornerBadgeSize{40, 40};
// The next goal: a card left of the spawner, above the bottom buttons, clear of every stand.
inline constexpr Vector2 GoalCardPos{210, 345};
inline constexpr Vector2 GoalCardSize{380, 200};
inline constexpr Vector2 GoalTextSize{356, 176};
inline constexpr int GoalFontSize = 36;
inline constexpr Vector2 BreadMakerTipPos{300, -200};

inline constexpr Vector2 PopupPanelPos{0, 0};
inline constexpr Vector2 PopupPanelSize{920, 1200};
inline constexpr Vector2 PopupTitlePos{0, 520};
inline constexpr Vector2 PopupTitleSize{660, 90};
inline constexpr Color PopupTitleColor{0.42f, 0.25f, 0.12f, 1};
inline constexpr Vector2 PopupClosePos{400, 540};
inline constexpr Vector2 PopupCloseSize{110, 110};
// The tap boosts, from the bottom-right corner: beside the spawner's switch, below the board.
inline constexpr Vector2 PerkButtonSize{120, 120};
inline constexpr Vector2 PerkTimerPos{0, -76};
inline constexpr Vector2 PerkTimerSize{120, 44};
inline constexpr Vector2 OpenAllButtonPos{-190, 345};
inline constexpr Vector2 TapMergeButtonPos{-68, 345};
// The two boost badges, from the top centre, in the row of the level.
inline constexpr Vector2 BoostBadgeSize{205, 96};
inline constexpr Vector2 SpeedBadgePos{-117, -250};
inline constexpr Vector2 MoneyBadgePos{94, -250};
inline constexpr Vector2 BoostBadgeIconPos{-64, 0};
inline constexpr Vector2 BoostBadgeIconSize{64, 64};
inline constexpr Vector2 BoostBadgeRatePos{28, 20};
inline constexpr Vector2 BoostBadgeRateSize{130, 44};
inline constexpr Vector2 BoostBadgeTimerPos{28, -26};
inline constexpr Vector2 BoostBadgeTimerSize{140, 26};

inline constexpr Vector2 TutorialBoardAreaPos{0, 0};
inline constexpr Vector2 TutorialBoardAreaSize{1080, 1100};
inline constexpr Vector2 TutorialSpawnerPos{540, 360};
inline constexpr Vector2 TutorialSpawnerSize{260, 260};
inline constexpr Vector2 TutorialPanelPos{0, -420};
inline constexpr Vector2 TutorialPanelSize{900, 300};
inline constexpr Vector2 TutorialPicturePos{-330, -420};
inline constexpr Vector2 TutorialPictureSize{160, 160};
inline constexpr Vector2 TutorialTextPos{80, -420};
// Clear of the picture on the left and of the panel's inner frame on the right.
inline constexpr Vector2 TutorialTextSize{620, 220};
inline constexpr Vector2 TutorialNextPos{0, -610};
inline constexpr Vector2 TutorialNextSize{320, 120};
inline constexpr Vector2 TutorialHandSize{160, 160};
// The hand picture's fingertip, from its centre (the art puts it at (66, 34) of 160 x 160).
inline constexpr Vector2 TutorialHandFingertip{-14, 46};

// The short notices use a smaller panel than the other popups, sized to what they say.
inline constexpr Vector2 NoticeTextPanelSize{880, 600};
inline constexpr Vector2 NoticeTextClosePos{390, 250};
inline constexpr Vector2 NoticeTextPos{0, 0};
inline constexpr Vector2 NoticeTextSize{660, 400};
// A notice with a title, a picture of what happened and a line under it.
inline constexpr Vector2 NoticePanelSize{880, 840};
inline constexpr Vector2 NoticeTitlePos{0, 320};
inline constexpr Vector2 NoticeClosePos{390, 370};
inline constexpr Vector2 NoticePicturePos{0, 60};
// A stand drawn as the board draws it: the back, and the front over its lower half.
inline constexpr Vector2 NoticeStandSize{450, 300};
inline constexpr Vector2 NoticeStandFrontPos{0, -15};
inline constexpr Vector2 NoticeStandFrontSize{450, 150};
inline constexpr Vector2 NoticeIconSize{260, 260};
inline constexpr Vector2 NoticeMessagePos{0, -245};
inline constexpr Vector2 NoticeMessageSize{800, 200};
inline constexpr Vector2 NoticeShopMessageSize{760, 300};

inline constexpr Vector2 NewCatImagePos{0, 60};
inline constexpr Vector2 NewCatImageSize{520, 520};
inline constexpr Vector2 NewCatNamePos{0, -300};
inline constexpr Vector2 NewCatNameSize{760, 90};
}  // namespace HudLayout

}  // namespace app
