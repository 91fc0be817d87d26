#pragma once
#include <string>

#include "foundation/AppName.h"

namespace economy {

// The game's fixed constants and the rule by which shop prices grow with each purchase.
class GameConst {
 public:
  // Held in single precision: the price rule multiplies by the float widened to double.
  static constexpr float BuyCostUpgradeRate = 1.13f;
  static constexpr bool DebugMode = false;
  static inline const std::string AppName{foundation::AppName};
  static inline const std::string AppStoreID = "100000";
  static inline const std::string BundleNameUISound = "UISound";
  static inline const std::string UIDefaultButtonSound = "Modern App UI Button 1";

  // The next price after one purchase of a pet of `level`.
  static double GetCostUpgrade(double cost, int level);
};

}  // namespace economy
