#pragma once
#include <cstdint>
#include <vector>

#include "platform/DateTime.h"
#include "state/AchievementGetStateStruct.h"
#include "state/StandStateStruct.h"

namespace state {

// One snapshot of the player's progress for cloud save. DoubleMoneyTime is carried as a
// field but never filled from or applied to the saved state.
class CloudData {
 public:
  // The snapshot is stamped with the current UTC time.
  CloudData();

  platform::DateTime SaveTime;
  std::int32_t Level = 0;
  std::int32_t Exp = 0;
  double Money = 0;
  std::int32_t MinLevel = 0;
  std::int32_t MaxLevel = 0;
  std::vector<StandStateStruct> StandState;
  std::vector<std::int32_t> BuyTimes;
  std::int32_t TapBox = 0;
  std::int32_t BuyCatsTimes = 0;
  std::int32_t OpenBoxTimes = 0;
  std::int32_t FuseTimes = 0;
  std::vector<AchievementGetStateStruct> AchievementGetState;
  std::int32_t CurrentStage = 0;
  std::int32_t DoubleMoneyTime = 0;
  std::int32_t Diamond = 0;
  std::int32_t SpeedUpX2Times = 0;
  std::int32_t SpeedUpX4Times = 0;
  std::int32_t BackupEarnX2Times = 0;
  std::int32_t BackupEarnX3Times = 0;
  bool Vibrate = false;
  std::int32_t GoldenGiftCount = 0;
  std::int32_t BreadMakerEarnMinutes = 0;
  std::int32_t BuyPetDiscountLevel = 0;
  std::int32_t GlobalMoneyEarnLevel = 0;
  std::int32_t OfflineAddLevel = 0;
  std::int32_t DailyRewarded = 0;
  platform::DateTime DailyRewardDate;
  bool IsCachedVIP = false;
};

}  // namespace state
