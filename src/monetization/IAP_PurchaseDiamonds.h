#pragma once
#include <string>

#include "platform/PurchaseStore.h"

namespace monetization {

// Turns a delivered diamond pack into diamonds, and tells the player.
class IAP_PurchaseDiamonds {
 public:
  // True when the product is one of the diamond packs (and the diamonds were added).
  static bool OnPurchase(const platform::StoreProduct& product);
  static void AddDiamonds(int count);
};

}  // namespace monetization
