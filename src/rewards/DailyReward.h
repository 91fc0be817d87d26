#pragma once
#include <cstdint>
#include <vector>

#include "foundation/SingletonMono.h"
#include "platform/DateTime.h"
#include "platform/GameObject.h"
#include "rewards/RewardData.h"

namespace rewards {

class PopupDailyRewards;

// The series of eight daily rewards: at most one a calendar day, judged by the trusted time,
// with missed days claimable one after another until the series catches up with today. The
// series is the pair (rewards claimed, the date it has reached) in the save; both only move
// forward, so no clock change gives a claimed day again.
class DailyReward : public foundation::SingletonMono<DailyReward> {
 public:
  static constexpr int Days = 8;

  // The rewards of days 1 to 8.
  std::vector<RewardData> RewardsList;
  platform::GameObject* DailyButton = nullptr;
  platform::GameObject* TipTodayReward = nullptr;
  // The popup of the series (given by the scene).
  PopupDailyRewards* PopupDailyRewardsScript = nullptr;

  // A test override of today's date; the date starts as the device's time at first use.
  static bool _debugDailyReward();
  static void Set_debugDailyReward(bool on);
  static platform::DateTime _debugRewardToday();
  static void Set_debugRewardToday(platform::DateTime day);
  // The test date while the override is on, else the trusted time.
  static platform::DateTime RewardToday();

  // The date the series has reached. Before the first claim it is yesterday by RewardToday,
  // so day 1 is due at once and a device clock set far back cannot open the whole series.
  static platform::DateTime SeriesDate();
  // The rule itself: the series' date lies on an earlier calendar day (UTC) than today, and
  // fewer than eight rewards have been claimed.
  static bool IsDue(platform::DateTime seriesDate, std::int32_t claimed, platform::DateTime today);

  bool IsRewardToday() const;
  bool HasReward() const { return IsRewardToday(); }
  // Claims the reward that is due, if any; then the hint and the popup follow.
  void CheckRewards();
  void Reward(int days) const;
  const RewardData* GetDayReward(int days) const;
  void ShowDailyRewards();
  // The trusted time has arrived.
  void OnCheckDailyReward();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowTip() const;
  std::uint64_t syncToken_ = 0;
  std::uint64_t shopClosedToken_ = 0;
};

}  // namespace rewards
