/*
 * Opens the diamond shop, closes it from its button and may recommend the VIP shop on top.
 */
#include "monetization/Popup_DiamondShop.h"

#include "monetization/PurchaserManager.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/Screens.h"

namespace monetization {

void Popup_DiamondShop::Start() {
  AddClickEvent(ButtonClose, [this](platform::GameObject* o) { OnClickEvent(o); });
}

void Popup_DiamondShop::ShowDiamondShop() {
  MoveInScreen();
  if (PurchaserManager::IsVIP() || state::PlayerPrefsManager::HasRecommendedVIPShop()) return;
  // Saved before the popup opens, so the recommendation is made at most once per save.
  state::PlayerPrefsManager::SetHasRecommendedVIPShop(true);
  if (auto* pm = ui::Screens::Popups()) pm->Show(ui::PopupName::VIPShop);
}

void Popup_DiamondShop::OnClickEvent(platform::GameObject* clicked) {
  if (clicked && clicked == ButtonClose) ClosePage();
}

}  // namespace monetization
