/*
 * Fills one item of the daily-reward list from its reward and from how far the series has come,
 * and hands a tap on to DailyReward. The item holds no claim state: CheckRewards judges again
 * whether a reward is due.
 */
#include "rewards/ListItem_DailyReward.h"

#include "platform/Log.h"
#include "rewards/DailyReward.h"
#include "rewards/RewardTexts.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/LocaliztionManager.h"

namespace rewards {

void ListItem_DailyReward::Start() {
  if (!ItemButton) ItemButton = gameObject().GetComponent<platform::Button>();
  if (ItemButton) {
    auto alive = AliveToken();
    ItemButton->onClick.Subscribe([this, alive] {
      if (*alive) OnReward();
    });
  }
}

void ListItem_DailyReward::SetupItem(int idx, const RewardData* rd) {
  _idx = idx;
  if (!rd) {
    platform::Log::Error("Setup Daily Reward item failed idx:{0}, data is null", idx);
    return;
  }
  if (Day) Day->text = ui::LocaliztionManager::Format(RewardTexts::DayFmt, {std::to_string(idx + 1)});
  if (Icon) Icon->sprite = rd->Icon;
  if (Title) Title->text = rd->Title;
  auto* daily = DailyReward::Instance();
  // Items count from 0 and DailyRewarded is the number claimed. With 3 claimed, items 0 to 2 are
  // ticked and item 3 (day 4) can be claimed, but only while a reward is due today.
  const bool current = idx == state::PlayerPrefsManager::DailyRewarded() && daily && daily->IsRewardToday();
  if (CurrentDayMark) CurrentDayMark->SetActive(current);
  if (CompletedMark) CompletedMark->SetActive(idx < state::PlayerPrefsManager::DailyRewarded());
  // SetupItem may run before Start, so it looks the button up too.
  if (!ItemButton) ItemButton = gameObject().GetComponent<platform::Button>();
  if (ItemButton) ItemButton->interactable = current;
}

void ListItem_DailyReward::OnReward() {
  if (auto* daily = DailyReward::Instance()) daily->CheckRewards();
}

}  // namespace rewards
