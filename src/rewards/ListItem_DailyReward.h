#pragma once
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "rewards/RewardData.h"

namespace rewards {

// One day of the daily-reward list: its picture and title, a tick once claimed, a mark while it
// is the day to claim, when the item itself is the claim button.
class ListItem_DailyReward : public platform::Component {
 public:
  platform::GameObject* CompletedMark = nullptr;
  platform::GameObject* CurrentDayMark = nullptr;
  platform::Image* Icon = nullptr;
  platform::Text* Title = nullptr;
  platform::Text* Day = nullptr;
  platform::Button* ItemButton = nullptr;
  int _idx = 0;

  void Start() override;
  void SetupItem(int idx, const RewardData* rd);
  void OnReward();
};

}  // namespace rewards
