#pragma once
#include "foundation/SingletonMono.h"

namespace rewards {

// The series of daily rewards.
class DailyReward : public foundation::SingletonMono<DailyReward> {
 public:
  bool HasReward() const { return false; }
  void ShowDailyRewards() {}
};

}  // namespace rewards
