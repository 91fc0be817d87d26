#include "rewards/DailyReward.h"

#include <optional>

#include "economy/PlayerAction.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "rewards/IReward.h"
#include "rewards/PopupDailyRewards.h"
#include "shop/PopupShop.h"
#include "state/PlayerPrefsManager.h"
#include "time/OrvTime.h"
#include "ui/kit/MusicManager.h"
#include "ui/kit/Screens.h"

namespace rewards {

using platform::DateTime;
using state::PlayerPrefsManager;

namespace {

struct DebugDay {
  bool on = false;
  std::optional<DateTime> day;  // set at the first use of the class
};

DebugDay& Debug() {
  static DebugDay d = [] {
    platform::ProcessState::OnReset([] { Debug() = DebugDay{}; });
    return DebugDay{};
  }();
  if (!d.day) d.day = platform::Services::Clock().UtcNow();
  return d;
}

std::string DateKey() { return PlayerPrefsManager::NowStageString() + "DailyRewardDayNew"; }

}  // namespace

bool DailyReward::_debugDailyReward() { return Debug().on; }
void DailyReward::Set_debugDailyReward(bool on) { Debug().on = on; }
DateTime DailyReward::_debugRewardToday() { return *Debug().day; }
void DailyReward::Set_debugRewardToday(DateTime day) { Debug().day = day; }

DateTime DailyReward::RewardToday() {
  auto& d = Debug();
  return d.on ? *d.day : gametime::OrvTime::UtcNow();
}

DateTime DailyReward::SeriesDate() {
  if (!platform::Services::Store().HasKey(DateKey())) return RewardToday().AddDays(-1).TruncatedToSeconds();
  return PlayerPrefsManager::DailyRewardDate();
}

bool DailyReward::IsDue(DateTime seriesDate, std::int32_t claimed, DateTime today) {
  return seriesDate.Date() < today.Date() && claimed < PlayerPrefsManager::MaxDailyDaysCycle;
}

bool DailyReward::IsRewardToday() const {
  return IsDue(SeriesDate(), PlayerPrefsManager::DailyRewarded(), RewardToday());
}

void DailyReward::CheckRewards() {
  if (IsRewardToday()) {
    // The reward, the count and the date go to the save together: a crash must neither give a
    // day twice nor count one that was not given.
    economy::PlayerAction action;
    const std::int32_t claimed = PlayerPrefsManager::DailyRewarded();
    const DateTime date = SeriesDate();
    Reward(claimed);
    PlayerPrefsManager::SetDailyRewarded(claimed + 1);
    // The series' own date moves on, not today's: missed days can be claimed one after another
    // until it catches up.
    PlayerPrefsManager::SetDailyRewardDate(date.AddDays(1));
  }
  ShowTip();
  if (PopupDailyRewardsScript) PopupDailyRewardsScript->UpdateUI();
}

const RewardData* DailyReward::GetDayReward(int days) const {
  if (days < 0 || days >= static_cast<int>(RewardsList.size())) return nullptr;
  return &RewardsList[static_cast<std::size_t>(days)];
}

void DailyReward::Reward(int days) const {
  const RewardData* rd = GetDayReward(days);
  auto* reward = rd && rd->RewardObject ? rd->RewardObject->GetComponent<IReward>() : nullptr;
  if (!reward) {
    platform::Log::Warning("Daily reward of day {0} has nothing to give", days + 1);
    return;
  }
  ui::MusicManager::Play(ui::SoundName::ShopButtons);
  reward->Reward();
}

void DailyReward::ShowDailyRewards() {
  if (auto* pm = ui::Screens::Popups()) pm->Show(ui::PopupName::DailyRewards);
}

void DailyReward::OnCheckDailyReward() {
  // A series date after today can only come from a clock that was wrong in an earlier session.
  // It never gives a day again; the series goes on from today instead of waiting for that date.
  const DateTime today = RewardToday();
  if (platform::Services::Store().HasKey(DateKey()) && PlayerPrefsManager::DailyRewardDate().Date() > today.Date()) {
    platform::Log::Warning("The daily reward's date {0} lies after today {1}; the series goes on from today",
                           PlayerPrefsManager::DailyRewardDate().ToIso8601(), today.ToIso8601());
    PlayerPrefsManager::SetDailyRewardDate(today.TruncatedToSeconds());
  }
  if (DailyButton) DailyButton->SetActive(true);
  ShowTip();
  if (IsRewardToday() && PlayerPrefsManager::IsFinishTutorial()) ShowDailyRewards();
}

void DailyReward::ShowTip() const {
  if (TipTodayReward) TipTodayReward->SetActive(IsRewardToday());
}

void DailyReward::Awake() {
  SetInstance(this);
  auto alive = AliveToken();
  syncToken_ = gametime::OrvTime::OnNetworkTimeUpdate().Subscribe([this, alive] {
    if (*alive) OnCheckDailyReward();
  });
  // Leaving the shop is a moment to offer the day's reward, once the trusted time is known.
  shopClosedToken_ = shop::PopupShop::OnShopClosed.Subscribe([this] {
    if (gametime::OrvTime::IsNetTimeSynced() && HasReward()) ShowDailyRewards();
  });
}

void DailyReward::Start() {
  // Hidden until the trusted time has come; the scene sets the button up after creation.
  if (DailyButton) DailyButton->SetActive(gametime::OrvTime::IsNetTimeSynced());
  ShowTip();
  if (gametime::OrvTime::IsNetTimeSynced()) OnCheckDailyReward();
}

void DailyReward::OnDestroy() {
  if (syncToken_) gametime::OrvTime::OnNetworkTimeUpdate().Unsubscribe(syncToken_);
  syncToken_ = 0;
  shop::PopupShop::OnShopClosed.Unsubscribe(shopClosedToken_);
}

}  // namespace rewards
