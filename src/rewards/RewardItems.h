#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "rewards/IReward.h"

namespace rewards {

// The six things a reward can give. Each sits on a scene object with its amounts set there,
// gives on Reward(), and says what it gave in the tips notice. Everything one Reward() writes
// is stored together, so a crash never keeps half a reward.

class Reward_Diamonds : public platform::Component, public IReward {
 public:
  std::int32_t Count = 0;
  void Reward() override;
};

class Reward_Golds : public platform::Component, public IReward {
 public:
  std::int32_t Count = 0;
  void Reward() override;
};

class Reward_GoldenGift : public platform::Component, public IReward {
 public:
  std::int32_t Count = 1;
  void Reward() override;
};

// Gold worth `Hours` of the board's earnings.
class Reward_SkipXHours : public platform::Component, public IReward {
 public:
  std::int32_t Hours = 4;
  void Reward() override;
  // What Reward() gives now, the VIP bonus included.
  double Amount() const;
};

// Pets earn `Times` as fast for `Seconds`.
class Reward_SpeedUp : public platform::Component, public IReward {
 public:
  std::int32_t Times = 2;
  std::int32_t Seconds = 60;
  void Reward() override;
};

// Gold earned is multiplied by `Times` for `Hours` hours.
class Reward_XMoney : public platform::Component, public IReward {
 public:
  std::int32_t Times = 2;
  std::int32_t Hours = 4;
  void Reward() override;
};

// The texts the tips notice shows for each reward, as the player reads them.
struct RewardTips {
  static std::string GoldenGiftText(std::int32_t count);
  static std::string SpeedUpText(std::int32_t times);
  static std::string XMoneyText(std::int32_t times, std::int32_t hours);
};

}  // namespace rewards
