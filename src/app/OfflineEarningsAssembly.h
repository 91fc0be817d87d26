#pragma once
#include "app/UiBuilder.h"

namespace ui {
class PopupManager;
}

namespace app {

// The welcome-back popup, its tips notice and the bread maker, inside their frames, and the
// bread maker's button on the HUD (in the right-hand group, with its marker). Control paths,
// for the automation driver's `click`:
//   Popups/PopupBackEarn/Main/ButtonWatch              x2 for an advert
//   Popups/PopupBackEarn/Main/Button3X                 x3 for diamonds
//   Popups/PopupBackEarn/Main/ButtonCollect            keep the amount as it is
//   Popups/PopupBackEarn/Main/TextSummary              what happened while away (read only)
//   Popups/PopupBackEarnDoubleTips/Main/ButtonOK
//   HUD/RightButtons/ButtonBreadMaker
//   Popups/PopupBreadMaker/Main/CollectButton
//   Popups/PopupBreadMaker/Main/BtnAddMinutes          +30 minutes for diamonds
//   Popups/PopupBreadMaker/Main/ButtonClose
void BuildOfflineEarnings(UiBuilder& ui, ui::PopupManager& popups, platform::GameObject* hud);

namespace OfflineEarningsLayout {
using platform::Vector2;

inline constexpr int TripleDiamondCost = 10;
inline constexpr int CapacityStepDiamondCost = 5;

inline constexpr Vector2 AwayTextPos{0, 390};
inline constexpr Vector2 AwayTextSize{800, 120};
inline constexpr Vector2 AwayCoinPos{-300, 250};
inline constexpr Vector2 CoinPos{-300, 140};
inline constexpr Vector2 CoinSize{130, 130};
inline constexpr Vector2 AmountPos{60, 250};
inline constexpr Vector2 AmountSize{600, 130};
inline constexpr Vector2 SummaryPos{0, 82};
inline constexpr Vector2 SummarySize{800, 150};
inline constexpr Vector2 WatchPos{0, -90};
inline constexpr Vector2 TriplePos{0, -250};
inline constexpr Vector2 CollectPos{0, -410};
inline constexpr Vector2 WideSize{420, 140};
inline constexpr Vector2 WideIconPos{-130, 4};
inline constexpr Vector2 WideIconSize{80, 80};
inline constexpr Vector2 WideTextPos{10, 4};
inline constexpr Vector2 TripleTextPos{-40, 4};
inline constexpr Vector2 WideTextSize{160, 84};
inline constexpr Vector2 WideCostIconPos{100, 4};
inline constexpr Vector2 WideCostIconSize{56, 56};
inline constexpr Vector2 WideCostPos{164, 4};
inline constexpr Vector2 WideCostSize{96, 70};
inline constexpr Vector2 WideCenteredTextSize{380, 90};

inline constexpr Vector2 ReceivedPos{0, 300};
inline constexpr Vector2 ReceivedSize{800, 90};
inline constexpr Vector2 TipsAmountPos{60, 130};
inline constexpr Vector2 MultiplyPos{0, -40};
inline constexpr Vector2 MultiplySize{400, 130};
inline constexpr Vector2 VipPos{0, -160};
inline constexpr Vector2 VipSize{700, 70};
inline constexpr Vector2 OkPos{0, -400};

inline constexpr Vector2 ToasterPos{0, 290};
inline constexpr Vector2 ToasterSize{240, 240};
inline constexpr Vector2 DescPos{0, 130};
inline constexpr Vector2 DescSize{800, 70};
inline constexpr Vector2 ReadyPos{0, 60};
inline constexpr Vector2 ReadySize{700, 56};
inline constexpr Vector2 BreadCoinPos{-260, -45};
inline constexpr Vector2 BreadAmountPos{60, -45};
inline constexpr Vector2 BreadAmountSize{520, 104};
inline constexpr Vector2 CapacityLabelPos{-270, -170};
inline constexpr Vector2 CapacityLabelSize{260, 60};
inline constexpr Vector2 CapacityBarPos{100, -170};
inline constexpr Vector2 CapacityBarSize{440, 40};
inline constexpr Vector2 CapacityTimerPos{100, -225};
inline constexpr Vector2 CapacityTimerSize{300, 56};
inline constexpr Vector2 AddMinutesPos{-200, -400};
inline constexpr Vector2 BreadCollectPos{200, -400};
inline constexpr Vector2 HalfSize{360, 140};
inline constexpr Vector2 HalfTextPos{-60, 4};
inline constexpr Vector2 HalfTextSize{240, 80};
inline constexpr Vector2 HalfCostIconPos{95, 4};
inline constexpr Vector2 HalfCostPos{145, 4};
inline constexpr Vector2 HalfCostSize{60, 70};

// From the right edge, half-way up (the shop's group): the top-left corner, beside the daily
// reward and the gold.
inline constexpr Vector2 HudButtonPos{-908, 875};
}  // namespace OfflineEarningsLayout

}  // namespace app
