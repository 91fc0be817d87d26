// Saves the game never wrote itself, played by the real scene: counts at the top of their range
// and gold that is no amount.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "boosts/PerksManager.h"
#include "platform/Log.h"
#include "rewards/PopupBreadMaker.h"
#include "state/PlayerPrefsManager.h"
#include "support/ScriptFixture.h"

namespace {

constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();

class HostileSave : public testsupport::ScriptFixture {};

// The shop's purchase counts, one per row: the rows of level-3 and level-4 pets have been bought
// so often that their prices are beyond every amount.
std::string BuyTimes(int firstRow) {
  std::string s =
      R"({"BuyTimes":[)" + std::to_string(firstRow) + "," + std::to_string(kTop) + "," + std::to_string(kTop);
  for (int i = 3; i < 44; ++i) s += ",0";
  return s + "]}";
}

TEST_F(HostileSave, CountsAtTheTopOfTheirRangeStayThereThroughEveryAction) {
  const std::string top = std::to_string(kTop);
  // Two pets to merge, a box to open, and room at level 50 for the shop's pet.
  std::string stands = R"({"StandStateList":[{"State":2,"BoxType":0,"Level":3},{"State":2,"BoxType":0,"Level":3},)"
                       R"({"State":1,"BoxType":0,"Level":1}]})";
  Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1Level int 50\nset Stage1MaxLevel int 5\n"
     "set Stage1Exp int " +
     std::to_string(kTop - 1) +
     "\nset Stage1Money string 1e12\n"
     "set Stage1FuseTimes int " +
     top + "\nset Stage1OpenBoxTimes int " + top + "\nset Stage1TapBox int " + top + "\nset Stage1BuyCatsTimes int " +
     top + "\nset Stage1BuyTimes string " + BuyTimes(0) +
     "\n"
     "set Stage1StandState string " +
     stands +
     "\n"
     "start\nseconds 1\ndrag 0 1\ntap-box 2\ntap-spawner\nclick HUD/ButtonShop\nframes 1\n"
     "click Popups/PopupShop/Main/Scroll/Content/Row_0/ButtonBuy\n");
  auto store = Dump()["store"];
  for (const char* key : {"Stage1FuseTimes", "Stage1OpenBoxTimes", "Stage1TapBox", "Stage1BuyCatsTimes", "Stage1Exp"})
    EXPECT_EQ(store[key]["value"], kTop) << key;
  EXPECT_EQ(store["Stage1BuyTimes"]["value"], BuyTimes(1));
}

TEST_F(HostileSave, GoldThatIsNotANumberStartsAsNoneAndPlayOnStoresRealGold) {
  Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1Money string nan\n"
     "set Stage1StandState string {\"StandStateList\":[{\"State\":2,\"BoxType\":0,\"Level\":10}]}\n"
     "start\nseconds 5\n");
  auto dump = Dump();
  const double gold = dump["wallet"]["gold"].get<double>();
  EXPECT_GT(gold, 0);  // the pet earned
  EXPECT_EQ(std::stod(dump["store"]["Stage1Money"]["value"].get<std::string>()), gold);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning, "Stage1Money"), 1);
}

}  // namespace

namespace {

// Values a session with a wrong clock, an edited file or an old game may have left: each is
// read as the rules allow, so the game plays on them as if the rules had made them.
TEST_F(HostileSave, ValuesTheRulesNeverProduceAreReadAsTheyAllow) {
  const std::string top = std::to_string(kTop);
  Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1MaxLevel int 5\n"
     "set Stage1DailyRewardDayNew string 2026-01-01T00:00:00Z\n"
     // A collection in the year 9999, made under a clock set ahead.
     "set Stage1CollectTime string 9999-12-31T00:00:00Z\n"
     "set Stage1BreadMakerEarnMinutes int " +
     top + "\nset GoldenGiftCount int " + top + "\nset DailyRewardedNew int " + top +
     "\nset Stage1GlobalMoneyEarnLevel int " + top +
     "\nset Stage1OfflineAddLevel int -4\n"
     // Boost timers below nothing and at the top of the range.
     "set SpeedUp int -50\nset SpeedUp4X int " +
     top + "\nset MoneyXTimer int " + top + "\nset TapMergePetTimer int " + top +
     "\n"
     // Every tier of the merge achievement "claimable" without a single merge.
     "set Stage1AchievementGetState string {\"GetStateList\":[{\"Get1\":0,\"Get2\":0,\"Get3\":0,\"Get4\":0},"
     "{\"Get1\":0,\"Get2\":0,\"Get3\":0,\"Get4\":0},{\"Get1\":0,\"Get2\":0,\"Get3\":0,\"Get4\":0},"
     "{\"Get1\":0,\"Get2\":0,\"Get3\":0,\"Get4\":0},{\"Get1\":1,\"Get2\":1,\"Get3\":1,\"Get4\":7},"
     "{\"Get1\":0,\"Get2\":0,\"Get3\":0,\"Get4\":0}]}\n"
     "set Stage1StandState string {\"StandStateList\":[{\"State\":2,\"BoxType\":0,\"Level\":5}]}\n"
     "start\nseconds 1\n");
  EXPECT_EQ(state::PlayerPrefsManager::BreadMakerEarnMinutes(), 720);
  EXPECT_EQ(state::PlayerPrefsManager::GoldenGiftCount(), 1000);
  EXPECT_EQ(state::PlayerPrefsManager::DailyRewarded(), 8);
  EXPECT_EQ(state::PlayerPrefsManager::OfflineAddLevel(), 0);
  EXPECT_EQ(boosts::PerksManager::SpeedUpTimer().TimeLeftSeconds(), 0);
  // (A second of play has run off each.)
  EXPECT_EQ(boosts::PerksManager::SpeedUpTimer4X().TimeLeftSeconds(), 3600 - 1);
  EXPECT_EQ(boosts::PerksManager::MoneyXTimer().TimeLeftSeconds(), 86400 - 1);
  EXPECT_EQ(boosts::PerksManager::TapMergePetTimer().TimeLeftSeconds(), 120 - 1);

  // The bread maker fills from now, not from the year 9999.
  EXPECT_NE(Dump()["store"]["Stage1CollectTime"]["value"].get<std::string>().find("2026"), std::string::npos);
  Do("seconds 600\n");
  EXPECT_GT(rewards::PopupBreadMaker::GetOfflineMoney(), 0);

  // Nothing is paid for the merges that never were, and the tiers read open again.
  const double gold = Dump()["wallet"]["gold"].get<double>();
  Do("click HUD/BottomLeftGroup/ButtonAchievement\nclick Popups/PopupAchievement/Main/Row_4/ButtonReward\n");
  EXPECT_EQ(Dump()["wallet"]["gold"].get<double>(), gold);
  EXPECT_EQ(Dump()["store"]["Stage1AchievementGetState"]["value"].get<std::string>().find("\"Get1\":1"),
            std::string::npos);

  // An upgrade level beyond its table shows as the top of it, with nothing more to buy.
  Do("click Popups/PopupAchievement/Main/ButtonClose\nclick HUD/BottomRightGroup/ButtonDoubleMoney\n"
     "click Popups/PopupUpgradeBoosts/Main/ButtonPetUpgrades\npause\nclock +60\nresume\nseconds 2\n");
  auto ui = Dump()["ui"];
  EXPECT_TRUE(ui["Popups/PopupBoosts"]["shown"].get<bool>());
  EXPECT_FALSE(ui["Popups/PopupBoosts/Main/RowGlobalMoneyEarn/ButtonUpgrade"]["active"].get<bool>());
  EXPECT_EQ(Dump()["board"][0]["level"], 5);
}

}  // namespace
