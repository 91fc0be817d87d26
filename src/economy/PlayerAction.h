#pragma once
#include "platform/StoreTransaction.h"

namespace economy {

// One thing the player did (a merge, a purchase, a box opened, a reward taken, an upgrade
// bought): every saved value it writes, and the wallet's gold, are stored as one transaction
// when the scope ends, so a crash or a kill never keeps half of it. Scopes nest; the outermost
// one stores. Open it before the first change and let it end after the last:
//
//   void ShopElement::ClickBuy() {
//     economy::PlayerAction action;
//     ...take the price, place the pet, count the purchase...
//   }  // board, purchase counts and the gold left are stored here, together
class PlayerAction {
 public:
  PlayerAction() = default;
  // Stores the wallet's gold (when it changed) inside the transaction, then commits.
  ~PlayerAction();
  PlayerAction(const PlayerAction&) = delete;
  PlayerAction& operator=(const PlayerAction&) = delete;

 private:
  platform::StoreTransaction transaction_;
};

}  // namespace economy
