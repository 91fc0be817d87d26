#pragma once
#include "platform/Component.h"

namespace boosts {

// One row of the permanent upgrades; asked by the HUD whether its next step is affordable.
class BoostHandler : public platform::Component {
 public:
  static constexpr int MaxVal = 9999;
  bool HasUpgrade() const;

 protected:
  int CostPetLevel = 0;
  int CostPetCount = 0;
};

}  // namespace boosts
