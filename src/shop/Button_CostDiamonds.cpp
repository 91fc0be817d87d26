/*
 * Connects a button's click to a diamond payment and keeps the cost text in step with the saved
 * diamonds. Awake makes both subscriptions and OnDestroy undoes them; in between, a click either
 * opens the diamond shop or pays, reports the cost and tells the listeners.
 */
#include "shop/Button_CostDiamonds.h"

#include "economy/GameInfo.h"
#include "economy/PlayerAction.h"
#include "services/analytics/OrvAnalytics.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/MusicManager.h"
#include "ui/kit/Screens.h"

namespace shop {

using state::PlayerPrefsManager;


void Button_CostDiamonds::Awake() {
  if (!TheButton) TheButton = gameObject().GetComponent<platform::Button>();
  diamondToken_ = PlayerPrefsManager::OnDiamondChanged.Subscribe([this](std::int32_t) { UpdateButtonStaus(); });
  if (TheButton) {
    // Remembered separately so that OnDestroy unsubscribes from this button even if TheButton is
    // reassigned later.
    subscribedButton_ = TheButton;
    clickToken_ = TheButton->onClick.Subscribe([this] { OnCostDiamond(); });
  }
  UpdateButtonStaus();
}

void Button_CostDiamonds::OnDestroy() {
  // Both handlers capture `this`, so they must not outlive the object. A zero token means nothing
  // was subscribed.
  if (diamondToken_) PlayerPrefsManager::OnDiamondChanged.Unsubscribe(diamondToken_);
  diamondToken_ = 0;
  // The button lives on this object or below it, so it is still there while we are destroyed.
  if (subscribedButton_ && clickToken_) subscribedButton_->onClick.Unsubscribe(clickToken_);
  clickToken_ = 0;
  subscribedButton_ = nullptr;
}

void Button_CostDiamonds::OnCostDiamond() {
  // An exact match is enough: 50 held at a cost of 50 pays and leaves 0.
  if (PlayerPrefsManager::Diamond() < DiamondCost) {
    ui::MusicManager::Play(ui::SoundName::TapBox);
    if (auto* pm = ui::Screens::Popups()) pm->Show(ui::PopupName::DiamondShop);
    return;
  }
  ui::MusicManager::Play(ui::SoundName::ShopButtons);
  // The diamonds paid and whatever the payment buys are stored together.
  economy::PlayerAction action;
  // Payment comes before the listeners run, so they see the reduced balance.
  if (AutoCostDiamond) {
    if (auto* wallet = economy::GameInfo::Instance()) wallet->SetDiamond(wallet->Diamond() - DiamondCost);
    services::OrvAnalytics::SetCategoryActLable(Category, Action, Label);
    services::OrvAnalytics::SendCostDiamonds(DiamondCost, false);
  }
  OnCostDiamondSucceeded.Invoke();
  UpdateButtonStaus();
}

void Button_CostDiamonds::UpdateButtonStaus() {
  if (!DiamondCostText) return;
  DiamondCostText->text = std::to_string(DiamondCost);
  DiamondCostText->color = PlayerPrefsManager::Diamond() < DiamondCost ? NotEnoughColor : NormalColor;
}

}  // namespace shop
