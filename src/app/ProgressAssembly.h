#pragma once
#include "app/UiBuilder.h"

namespace achievements {
class PopupAchievement;
}
namespace ui {
class PopupOption;
class PopupPhotoBook;
class PopupSharePhoto;
class PopupLoading;
class PopupRateUs;
class PopupQuitGame;
class PopupRewardPetTips;
}  // namespace ui

namespace app {

// Lays out the screens that show the player's progress and the small popups inside their
// frames (title, panel and close button already made by the scene).
//
// Control paths (for the automation driver's `click`):
//   Popups/PopupAchievement/Main/ButtonClose
//   Popups/PopupAchievement/Main/Row_<i>/ButtonReward             (i = 0..5, achievement i + 1)
//   Popups/PopupOption/Main/ButtonClose | ButtonBGM | ButtonSound | ButtonVibrate | ButtonFps
//                         | ButtonRestorePurchase | ButtonTextSize | ButtonReducedMotion
//                         | ButtonHighContrast | ButtonInternetTime
//   Popups/PopupPhotoBook/Main/ButtonClose | ButtonNext | ButtonBack
//   Popups/PopupPhotoBook/Main/Photo_<k>/ElementBack              (k = 1..10, the page's slots)
//   Popups/PopupSharePhoto/Main/ButtonClose | ButtonShare
//   Popups/PopupRateUs/Main/ButtonSure | ButtonLater
//   Popups/PopupQuitGame/Main/ButtonYes | ButtonNo
//   Popups/PopupRewardPetTips/Main/ButtonClose | ButtonOk
void BuildAchievements(UiBuilder& ui, achievements::PopupAchievement* popup);
void BuildOptions(UiBuilder& ui, ui::PopupOption* popup);
void BuildPhotoBook(UiBuilder& ui, ui::PopupPhotoBook* popup);
void BuildSharePhoto(UiBuilder& ui, ui::PopupSharePhoto* popup);
void BuildLoading(UiBuilder& ui, ui::PopupLoading* popup);
void BuildRateUs(UiBuilder& ui, ui::PopupRateUs* popup);
void BuildQuitGame(UiBuilder& ui, ui::PopupQuitGame* popup);
void BuildRewardPetTips(UiBuilder& ui, ui::PopupRewardPetTips* popup);

namespace ProgressLayout {
using platform::Color;
using platform::Vector2;

inline constexpr Color Ink{0.42f, 0.25f, 0.12f, 1};  // dark text on the cream panel
inline constexpr Color OnRow{1, 1, 1, 1};

inline constexpr float RowTop = 385;
inline constexpr float RowStep = 163;
inline constexpr Vector2 RowSize{860, 152};
inline constexpr Vector2 TrophyPos{-352, 0};
inline constexpr Vector2 TrophySize{128, 128};
// Each line with room above and below it for the largest text size.
inline constexpr Vector2 RowNamePos{-66, 46};
inline constexpr Vector2 RowNameSize{430, 42};
inline constexpr Vector2 RowInfoPos{-66, 2};
inline constexpr Vector2 RowInfoSize{430, 30};
inline constexpr Vector2 RowBarPos{-66, -45};
inline constexpr Vector2 RowBarSize{430, 34};
inline constexpr Vector2 ClaimPos{318, 0};
inline constexpr Vector2 ClaimSize{206, 124};
inline constexpr Vector2 ClaimLabelPos{0, 26};
inline constexpr Vector2 ClaimLabelSize{180, 40};
inline constexpr Vector2 ClaimCoinPos{-80, -26};
inline constexpr Vector2 ClaimCoinSize{36, 36};
inline constexpr Vector2 ClaimGetPos{22, -26};
inline constexpr Vector2 ClaimGetSize{160, 36};
// The mark on a claim button with a tier to claim, on its top-right corner.
inline constexpr Vector2 ClaimCuePos{92, 50};
inline constexpr Vector2 ClaimCueSize{44, 44};
inline constexpr Vector2 FlyingGoldSize{72, 72};

// A panel taller than the others. Sound, music and vibration on the top row; frame rate and
// restoring purchases below; then the accessibility rows, each a name and a button that shows
// its setting (the last one how large amounts are written), and the internet-time row a little apart; the leaderboard
// and cloud-save buttons of the services under them, a place for one more wide button (the statistics), the version and
// the debug line at the bottom.
inline constexpr Vector2 OptionPanelSize{920, 1700};
inline constexpr Vector2 OptionTitlePos{0, 770};
inline constexpr Vector2 OptionClosePos{400, 790};
inline constexpr float OptionTopY = 550;
inline constexpr float OptionTopColumn = 280;
inline constexpr float OptionMiddleY = 290;
inline constexpr float OptionMiddleColumn = 200;
inline constexpr Vector2 OptionButtonSize{170, 170};
inline constexpr float OptionLabelBelow = 116;
// Small enough for "Restore Purchases" to grow at the largest text size.
inline constexpr int OptionLabelFontSize = 30;
inline constexpr Vector2 OptionTopLabelSize{270, 52};
inline constexpr Vector2 OptionMiddleLabelSize{390, 52};
inline constexpr Vector2 AccessibilityTitlePos{0, 80};
inline constexpr Vector2 AccessibilityTitleSize{760, 66};
inline constexpr float AccessibilityFirstY = -15;
inline constexpr float AccessibilityStep = 90;
inline constexpr Vector2 AccessibilityNamePos{-165, 0};
inline constexpr Vector2 AccessibilityNameSize{450, 70};
inline constexpr Vector2 AccessibilitySwitchPos{235, 0};
inline constexpr Vector2 AccessibilitySwitchSize{290, 88};
inline constexpr Vector2 AccessibilitySwitchLabelSize{250, 60};
inline constexpr float InternetTimeY = -395;
inline constexpr Vector2 InternetTimeNameSize{450, 96};
inline constexpr float OptionServicesY = -515;
inline constexpr Vector2 OptionStatisticsPos{0, -640};
inline constexpr Vector2 OptionStatisticsSize{380, 110};
inline constexpr float OptionVersionY = -755;
inline constexpr Vector2 DebugTextPos{0, -820};
inline constexpr Vector2 DebugTextSize{760, 40};

inline constexpr float PhotoColumn = 176;
inline constexpr float PhotoTopRow = 250;
inline constexpr float PhotoBottomRow = -60;
inline constexpr Vector2 PhotoSize{168, 280};
inline constexpr Vector2 PhotoPetPos{0, 28};
inline constexpr Vector2 PhotoPetSize{150, 150};
inline constexpr Vector2 PhotoNumPos{0, -100};
inline constexpr Vector2 PhotoNumSize{140, 40};
inline constexpr Vector2 PageArrowSize{140, 140};
inline constexpr Vector2 PageBackPos{-300, -380};
inline constexpr Vector2 PageNextPos{300, -380};
inline constexpr Vector2 PageTextPos{0, -380};
inline constexpr Vector2 PageTextSize{360, 60};

inline constexpr Vector2 SharePetPos{0, 90};
inline constexpr Vector2 SharePetSize{620, 620};
inline constexpr Vector2 ShareNamePos{0, -290};
inline constexpr Vector2 ShareNameSize{780, 90};
inline constexpr Vector2 ShareButtonPos{0, -440};
inline constexpr Vector2 WideButtonSize{380, 132};

inline constexpr Vector2 SpinnerPos{0, 110};
inline constexpr Vector2 SpinnerSize{200, 200};
inline constexpr Vector2 LoadingTextPos{0, -130};
inline constexpr Vector2 LoadingTextSize{780, 160};

inline constexpr Vector2 AskTextPos{0, 200};
inline constexpr Vector2 AskTextSize{780, 200};
inline constexpr float StarsY = 10;
inline constexpr Vector2 StarSize{120, 120};
inline constexpr Vector2 SurePos{0, -210};
inline constexpr Vector2 LaterPos{0, -380};
inline constexpr Vector2 YesPos{-195, -160};
inline constexpr Vector2 NoPos{195, -160};

inline constexpr Vector2 RewardPetPos{0, 90};
inline constexpr Vector2 RewardPetSize{500, 500};
inline constexpr Vector2 RewardLevelPos{0, -230};
inline constexpr Vector2 RewardLevelSize{600, 90};
inline constexpr Vector2 RewardTextPos{0, 410};
inline constexpr Vector2 RewardTextSize{780, 70};
inline constexpr Vector2 RewardOkPos{0, -410};
}  // namespace ProgressLayout

}  // namespace app
