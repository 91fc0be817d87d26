#pragma once
#include <string>

#include "platform/GameObject.h"

namespace rewards {

// One reward as the scene sets it up: what the list shows, and the object whose IReward gives it.
struct RewardData {
  std::string Title;
  std::string Desc;
  std::string Icon;
  platform::GameObject* RewardObject = nullptr;
};

}  // namespace rewards
