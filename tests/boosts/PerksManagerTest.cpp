/*
 * Checks how PerksManager turns running timers and stored multipliers into the rates for speed and
 * money. Timers and multipliers are set through static calls, while the manager in the scene runs
 * the loops that refresh the speed ratio. That is why speed tests let about a second pass before
 * reading, whereas the money rates are read straight after a change. The remaining tests cover how
 * adverts pause the tap boosts and when the counters are registered.
 */
#include <gtest/gtest.h>

#include "boosts/Memento_SpeedUp.h"
#include "boosts/PerksManager.h"
#include "monetization/AdsManager.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/headless/HeadlessRunner.h"
#include "state/PlayerPrefsManager.h"
#include "time/OrvCounterManager.h"

using boosts::PerksManager;
using state::PlayerPrefsManager;

namespace {

// The runner refers to the scene, so the scene must stay declared above it.
class PerksFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Services::Clock().SetFixed(platform::DateTime(2026, 12, 23, 8, 0, 0));
    perks = scene.CreateObject("PerksManager")->AddComponent<PerksManager>();
    scene.Step(0);  // start: the loops run their first step
  }
  platform::Scene scene{1};
  platform::HeadlessRunner run{scene, 60};
  PerksManager* perks = nullptr;
};

}  // namespace

// Factors rest at 1 because they are multiplied, while shares that get added on top rest at 0.
TEST_F(PerksFixture, NoBoostMeansUnitRates) {
  EXPECT_EQ(PerksManager::TotalMoneyXRate(), 1.0);
  EXPECT_EQ(PerksManager::TotalSpeedXRate(), 1.0);
  EXPECT_EQ(PerksManager::SpeedUpRatio(), 1.0f);
  EXPECT_EQ(PerksManager::MoneyEarnGlobalRate(), 0.0);
  EXPECT_EQ(PerksManager::OfflineEarnAdd(), 0.0);
}

TEST_F(PerksFixture, BothSpeedUpsMultiplyAndTheDailyOneOnlyChangesTheRatio) {
  PerksManager::SpeedUpTimer().AddHours(2);
  PerksManager::SetSpeedUpMultiplyTimes(2);
  PerksManager::SpeedUpTimer4X().AddSeconds(60);
  PerksManager::SetSpeedUpMultiplyTimesAdd(4);
  run.Seconds(1.0);
  // 2 x 4 = 8, from the two-hour boost and the one-minute boost together.
  EXPECT_EQ(PerksManager::SpeedUpRatio(), 8.0f);
  EXPECT_EQ(PerksManager::TotalSpeedXRate(), 8.0);
  EXPECT_EQ(PerksManager::TotalMoneyEarnRate(), 8.0);

  // Ends both timers at once. What follows is then the work of the third timer alone, which raises
  // the ratio to 3 but stays out of TotalSpeedXRate.
  PerksManager::SpeedUpTimer().FromNowOn();
  PerksManager::SpeedUpTimer4X().FromNowOn();
  PerksManager::SpeedUpTimerX().AddSeconds(3);
  PerksManager::SetSpeedUpXMultiplyTimesAdd(3);
  run.Seconds(1.0);
  EXPECT_EQ(PerksManager::SpeedUpRatio(), 3.0f);
  EXPECT_EQ(PerksManager::TotalSpeedXRate(), 1.0);
  // Five seconds have passed by then, against the three that were set.
  run.Seconds(4.0);  // its counter runs out; the ratio is back within a second
  EXPECT_EQ(PerksManager::SpeedUpRatio(), 1.0f);
}

TEST_F(PerksFixture, MoneyRateStacksDoubleMoneyTheRewardAndTheGlobalUpgrade) {
  perks->CostConfig_GlobalMoneyEarn = {{0, 0, 0.0f}, {3, 2, 0.5f}};
  PlayerPrefsManager::SetGlobalMoneyEarnLevel(1);
  PlayerPrefsManager::SetDoubleMoneyTime(100);
  PerksManager::MoneyXTimer().AddMinutes(10);
  PlayerPrefsManager::SetXMoneyEarnAdd(3);
  // Level 1 reads the second row: (1 + 0.5) x 2 x 3 = 9.
  EXPECT_DOUBLE_EQ(PerksManager::TotalMoneyXRate(), 9.0);
  // An old save with a running timer and no multiplier (or a broken one) earns as without it.
  PlayerPrefsManager::SetXMoneyEarnAdd(0);
  // A multiplier of 0 or less counts as 1, leaving 1.5 x 2 = 3. Multiplied as it stands, it would
  // wipe out the income or turn it negative.
  EXPECT_DOUBLE_EQ(PerksManager::TotalMoneyXRate(), 3.0);
  PlayerPrefsManager::SetXMoneyEarnAdd(-2);
  EXPECT_DOUBLE_EQ(PerksManager::TotalMoneyXRate(), 3.0);
  // The table has two rows, so level 7 finds none and adds nothing.
  PlayerPrefsManager::SetGlobalMoneyEarnLevel(7);  // beyond the table
  EXPECT_EQ(PerksManager::MoneyEarnGlobalRate(), 0.0);
}

TEST_F(PerksFixture, AnAdvertDoesNotEatIntoTheTapBoosts) {
  PerksManager::TapMergePetTimer().AddSeconds(30);
  monetization::AdsManager::OnShowAdsBegin.Invoke();
  run.Seconds(20);
  // The timer keeps falling during the advert; the 20 seconds are handed back when it ends, which
  // brings 10 up to 30 again.
  EXPECT_EQ(PerksManager::TapMergePetTimer().TimeLeftSeconds(), 10);
  monetization::AdsManager::OnShowAdsEnd.Invoke();
  EXPECT_EQ(PerksManager::TapMergePetTimer().TimeLeftSeconds(), 30);
  // The restored time is also written to the store, so closing the game right after an advert
  // doesn't cost the player those seconds.
  EXPECT_EQ(platform::Services::Store().GetInt("TapMergePetTimer", 0), 30);
  EXPECT_FALSE(PerksManager::TapOpenAllBoxTimer().HasPaused());  // it was not running
}

TEST_F(PerksFixture, TheCountersExistBeforeTheStartUpCatchesUp) {
  // Counters must be registered when the manager is created, or the recovery pass would miss them.
  EXPECT_TRUE(gametime::OrvCounterManager::IsSingletonCreated());
  // Creating the manager is enough to register all six; no boost has been started here.
  EXPECT_EQ(gametime::OrvCounterManager::Instance()->Counters().size(), 6u);
  boosts::Memento_SpeedUp m(5);
  EXPECT_EQ(m.OldSpeedRatio(), 1.0f);
}
