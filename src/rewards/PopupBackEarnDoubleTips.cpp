/*
 * Shows a payout that has already been settled: it fills in the amount, the multiplier and the VIP
 * share, then moves the popup in without touching the wallet. Closing it by its button also
 * reports to the action queue that this step is done.
 */
#include "rewards/PopupBackEarnDoubleTips.h"

#include <fmt/format.h>

#include "foundation/ActionQueue.h"
#include "foundation/SystemTools.h"
#include "monetization/PurchaserManager.h"
#include "rewards/PopupBackEarn.h"
#include "state/PlayerPrefsManager.h"

namespace rewards {

void PopupBackEarnDoubleTips::Start() {
  AddClickEvent(ButtonClose, [this](platform::GameObject*) {
    ClosePage();
    foundation::ActionQueue::OnActionExecuted();
  });
}

void PopupBackEarnDoubleTips::ShowBackEarnTips(double baseEarn, int multiply) {
  BaseEarn = baseEarn;
  Multiply = multiply;
  if (TextGet) TextGet->text = foundation::SystemTools::ToUnitString(multiply * baseEarn);
  // A multiplier of 1 leaves the text empty rather than showing "1X".
  if (TextMultiply) TextMultiply->text = multiply == 1 ? std::string() : fmt::format("{0}X", multiply);
  const bool vip = monetization::PurchaserManager::IsVIP() || state::PlayerPrefsManager::IsCachedVIP();
  if (VIPText) {
    VIPText->gameObject().SetActive(vip);
    // The VIP share is worked out on the multiplied amount and shown apart from it: a base of 1000
    // at 3X shows 3000 as the amount and about 600 here.
    if (vip)
      VIPText->text = "VIP +" + foundation::SystemTools::ToUnitString(
                                    baseEarn * static_cast<double>(PopupBackEarn::VipShare) * multiply);
  }
  MoveInScreen();
}

}  // namespace rewards
