#pragma once
#include "foundation/SingletonMono.h"

namespace boosts {

// Which boosts run and how strong they are. The counters and upgrade tables arrive with the
// boost work; until then every rate is the unboosted one, except that the persisted speed
// ratio and the double-money time already count.
class PerksManager : public foundation::SingletonMono<PerksManager> {
 public:
  static float SpeedUpRatio();
  static double TotalMoneyXRate();
  static double TotalSpeedXRate() { return 1.0; }
  static double TotalMoneyEarnRate() { return TotalMoneyXRate() * TotalSpeedXRate(); }
  static double MoneyEarnGlobalRate() { return 0.0; }
  static double BuyPetDiscount() { return 0.0; }
  static double OfflineEarnAdd() { return 0.0; }
};

}  // namespace boosts
