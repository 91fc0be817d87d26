/*
 * Stores the wallet's gold as the scope ends, before transaction_ is destroyed.
 */
#include "economy/PlayerAction.h"

#include "economy/GameInfo.h"

namespace economy {

PlayerAction::~PlayerAction() {
  if (auto* wallet = GameInfo::InstanceIfExists()) wallet->StoreMoney();
}

}  // namespace economy
