#pragma once
#include <vector>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Templates.h"
#include "ui/kit/Popup.h"

namespace rewards {

class ListItem_DailyReward;

// The eight days of the daily reward: the claimed ones ticked, the one due marked, and a claim
// button that is live exactly while a reward is due.
class PopupDailyRewards : public ui::Popup {
 public:
  platform::RectTransform* ScrollViewContent = nullptr;
  // Makes one day's item under the content; the popup names and places it.
  platform::Template ItemTemplate;
  std::vector<ListItem_DailyReward*> ItemList;
  platform::GameObject* DebugAddDayButton = nullptr;
  platform::Button* ClaimButton = nullptr;
  // Where item i sits in the content.
  std::vector<platform::Vector2> ItemPositions;

  void Start() override;
  void Show() override;
  void UpdateUI() override;
  void OnClaim();
  // Test control: the test date moves on a day.
  void AddDay();
  void ClosePage() override;

 private:
  void CreateItems();
};

}  // namespace rewards
