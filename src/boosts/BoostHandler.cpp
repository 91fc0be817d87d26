/*
 * Compares the board's pets of one level with the cost; MaxVal, a cost of zero or no board gives
 * false.
 */
#include "boosts/BoostHandler.h"

#include "board/CatObjectGroup.h"

namespace boosts {

bool BoostHandler::HasUpgrade() const {
  if (CostPetCount == MaxVal) return false;
  auto* board = board::CatObjectGroup::InstanceIfExists();
  return CostPetCount > 0 && board && board->GetCatCount(CostPetLevel) >= CostPetCount;
}

}  // namespace boosts
