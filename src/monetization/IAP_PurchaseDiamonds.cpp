/*
 * Matches a product against the ids of the diamond packs, adds the diamonds and shows a tip.
 */
#include "monetization/IAP_PurchaseDiamonds.h"

#include "economy/GameInfo.h"
#include "monetization/PurchaserManager.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/Screens.h"
#include "ui/kit/UIIcons.h"

namespace monetization {

// The amount comes from the matching pack, not from the product: the id of the 100 pack, if there
// is one, would add 100.
bool IAP_PurchaseDiamonds::OnPurchase(const platform::StoreProduct& product) {
  for (int amount : PurchaserManager::DiamondPacks)
    if (product.id == PurchaserManager::kProductIDDiamond(amount)) {
      AddDiamonds(amount);
      return true;
    }
  return false;
}

void IAP_PurchaseDiamonds::AddDiamonds(int count) {
  // The running wallet is used when there is one; otherwise the saved count is changed directly.
  if (auto* wallet = economy::GameInfo::InstanceIfExists())
    wallet->SetDiamond(wallet->Diamond() + count);
  else
    state::PlayerPrefsManager::SetDiamond(state::PlayerPrefsManager::Diamond() + count);
  if (auto* pm = ui::Screens::Popups())
    pm->ShowTips(ui::UIIcons::Instance()->DiamondIcon, ui::UIIcons::DiamondTitle(), std::to_string(count), nullptr);
}

}  // namespace monetization
