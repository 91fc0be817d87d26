/*
 * Prices the next purchase as cost times 1.13 times a level step: 100 at level 40 becomes about
 * 452.
 */
#include "economy/GameConst.h"

namespace economy {

double GameConst::GetCostUpgrade(double cost, int level) {
  int m = level >= 45 ? 5 : level >= 40 ? 4 : level >= 35 ? 3 : level >= 31 ? 2 : 1;
  return cost * static_cast<double>(BuyCostUpgradeRate) * m;
}

}  // namespace economy
