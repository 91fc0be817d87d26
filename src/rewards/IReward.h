#pragma once

namespace rewards {

// One thing given to the player when triggered.
class IReward {
 public:
  virtual ~IReward() = default;
  virtual void Reward() = 0;
};

}  // namespace rewards
