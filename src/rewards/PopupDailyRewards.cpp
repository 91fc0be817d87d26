/*
 * Builds one list item per reward day, once, and refreshes them all from DailyReward each time the
 * popup is shown. The popup keeps no reward state of its own: a claim is handed to DailyReward,
 * which also decides whether the claim button is live. Closing the page lets the action queue move
 * on.
 */
#include "rewards/PopupDailyRewards.h"

#include "foundation/ActionQueue.h"
#include "platform/Log.h"
#include "rewards/DailyReward.h"
#include "rewards/ListItem_DailyReward.h"

namespace rewards {

void PopupDailyRewards::Start() {
  if (ClaimButton) {
    // The token is captured by value, so a click arriving after the popup is gone finds it false
    // and never touches the popup.
    auto alive = AliveToken();
    ClaimButton->onClick.Subscribe([this, alive] {
      if (*alive) OnClaim();
    });
  }
  // The items must exist first, because UpdateUI fills them only when the list is complete.
  CreateItems();
  UpdateUI();
}

void PopupDailyRewards::CreateItems() {
  // A list that already has items is left alone, so a second call cannot double the days.
  if (!ItemTemplate || !ScrollViewContent || !ItemList.empty()) return;
  for (int i = 0; i < DailyReward::Days; ++i) {
    platform::GameObject* obj = ItemTemplate(scene(), &ScrollViewContent->gameObject());
    auto* item = obj ? obj->GetComponent<ListItem_DailyReward>() : nullptr;
    if (!item) {
      platform::Log::Error("Daily reward item template made no item");
      // An object without the item component is destroyed, so that no stray entry stays in the
      // content.
      if (obj) scene().Destroy(obj);
      return;
    }
    obj->SetName("Day_" + std::to_string(i + 1));
    // Items beyond the end of the position list keep the place the template gave them.
    if (i < static_cast<int>(ItemPositions.size()))
      if (auto* rect = platform::RectTransform::Of(obj))
        rect->SetAnchoredPosition(ItemPositions[static_cast<std::size_t>(i)]);
    ItemList.push_back(item);
  }
}

void PopupDailyRewards::Show() {
  UpdateUI();
  MoveInScreen();
}

void PopupDailyRewards::UpdateUI() {
  if (DebugAddDayButton) DebugAddDayButton->SetActive(false);
  // Also as the popup is made, before the series exists.
  auto* daily = DailyReward::InstanceIfExists();
  if (!daily) return;
  if (ItemList.size() == static_cast<std::size_t>(DailyReward::Days))
    for (int i = 0; i < DailyReward::Days; ++i)
      ItemList[static_cast<std::size_t>(i)]->SetupItem(i, daily->GetDayReward(i));
  if (ClaimButton) ClaimButton->interactable = daily->IsRewardToday();
}

void PopupDailyRewards::OnClaim() {
  if (auto* daily = DailyReward::Instance()) daily->CheckRewards();
}

void PopupDailyRewards::AddDay() {
  DailyReward::Set_debugDailyReward(true);
  DailyReward::Set_debugRewardToday(DailyReward::_debugRewardToday().AddDays(1));
  UpdateUI();
}

// Overridden so that closing through this method also reports to the queue, after the page itself
// has closed.
void PopupDailyRewards::ClosePage() {
  Popup::ClosePage();
  foundation::ActionQueue::OnActionExecuted();
}

}  // namespace rewards
