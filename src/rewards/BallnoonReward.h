#pragma once
#include "foundation/SingletonMono.h"

namespace rewards {

// The balloon that drifts across the screen with a random perk.
class BallnoonReward : public foundation::SingletonMono<BallnoonReward> {
 public:
  void CheckForStart() {}
};

}  // namespace rewards
