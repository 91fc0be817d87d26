// The six reward items on the running game scene: what each gives, what its notice says, the
// analytics it sends, and that everything one reward writes is stored as one transaction.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/Box.h"
#include "board/CatObjectGroup.h"
#include "board/CatStand.h"
#include "boosts/PerksManager.h"
#include "economy/GameInfo.h"
#include "foundation/SystemTools.h"
#include "platform/Services.h"
#include "rewards/RewardItems.h"
#include "services/analytics/OrvAnalytics.h"
#include "state/PlayerPrefsManager.h"
#include "state/SavedText.h"
#include "support/DurableStore.h"
#include "support/ScriptFixture.h"
#include "ui/PopupManager.h"
#include "ui/kit/PopupCommonTips.h"

namespace {

using boosts::PerksManager;
using state::PlayerPrefsManager;

// Gives one reward at a time on a running scene and checks four results: the state it stored, the
// live wallet or board, the notice, and the last analytics hit. SetUp puts a store that records
// its transactions under the game, and Give empties that record just before calling Reward. What
// OnlySnapshot then returns is the reward's own writing, so it has to be read before the test
// writes anything else.
class RewardItems : public testsupport::ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    store = std::make_shared<support::DurableStore>();
    // The store goes in before the script runs, so the script's values and the scene's start
    // already work on it.
    platform::Services::SetStore(store);
    // The first run lies exactly three days before the clock, 29 May noon to 1 June noon, which is
    // where the "3" days played in the analytics label comes from.
    Do("clock 2026-06-01T12:00:00Z\nset IsFinishTutorial int 1\nset IsFirstTimeRun int 0\n"
       "set Stage1FirstTimeRunTime string 2026-05-29T12:00:00Z\nstart\nseconds 1\n");
  }
  // Gives one reward of type T set up by `setup`, with nothing else written in between.
  template <typename T>
  void Give(std::function<void(T&)> setup) {
    auto* r = Game().scene().CreateObject("Reward")->AddComponent<T>();
    setup(*r);
    // Throws away what the start and `setup` stored; otherwise OnlySnapshot would count those
    // transactions as the reward's.
    store->TakeStored();
    r->Reward();
  }
  ui::PopupCommonTips& Tips() { return *Game().Popups()->PopupCommonTips; }
  // The one stored state the reward left, or a failure.
  support::DurableStore::Snapshot OnlySnapshot() {
    // The count check does not end the test, so an empty record yields an empty snapshot instead
    // of calling back() on an empty vector.
    auto stored = store->TakeStored();
    EXPECT_EQ(stored.size(), 1u) << "one reward, one transaction";
    return stored.empty() ? support::DurableStore::Snapshot{} : stored.back();
  }
  // A missing key reads as -1, which none of the amounts expected here can equal. A key stored
  // with another type throws from std::get.
  static std::int32_t IntIn(const support::DurableStore::Snapshot& s, const std::string& key) {
    auto it = s.find(key);
    return it == s.end() ? -1 : std::get<std::int32_t>(it->second);
  }
  static const services::OrvAnalytics::Hit* LastHit() {
    auto& hits = services::OrvAnalytics::Recent();
    return hits.empty() ? nullptr : &hits.back();
  }
  int GoldenBoxes() {
    // Counts on the live board, not in the save. BoxOn may give null, so the pointer is tested
    // before its type is read.
    int n = 0;
    for (auto* s : Game().Board()->CatStandList)
      if (auto* b = board::CatObjectGroup::BoxOn(s); b && b->BoxType() == board::EBoxType::GoldenGift) ++n;
    return n;
  }

  std::shared_ptr<support::DurableStore> store;
};

TEST_F(RewardItems, DiamondsAreCountedAndNamedBoneCoins) {
  const int before = PlayerPrefsManager::Diamond();
  Give<rewards::Reward_Diamonds>([](auto& r) { r.Count = 7; });
  auto s = OnlySnapshot();
  EXPECT_EQ(IntIn(s, "Stage1Diamond"), before + 7);
  EXPECT_EQ(Game().Wallet()->Diamond(), before + 7);
  EXPECT_TRUE(Tips().IsShow());
  EXPECT_EQ(Tips().Icon, "diamond");
  EXPECT_EQ(Tips().Title, "Bone Coins");
  EXPECT_EQ(Tips().Detail, "7");
  EXPECT_EQ(Tips().TextDetail->text, "7") << "the notice shows what it was given";
  auto* hit = LastHit();
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->category, "DailyReward");
  EXPECT_EQ(hit->action, "Diamonds");
  EXPECT_EQ(hit->label, "3") << "days played";
  EXPECT_EQ(hit->value, -1);
}

TEST_F(RewardItems, GoldReachesTheSaveWithTheReward) {
  const double before = Game().Wallet()->Money();
  // With no event expected, LastHit would only show an older one, so the size of the list is
  // compared instead.
  const std::size_t hits = services::OrvAnalytics::Recent().size();
  Give<rewards::Reward_Golds>([](auto& r) { r.Count = 250; });
  auto s = OnlySnapshot();
  // Gold is stored as text, so the expected sum goes through the same formatter.
  EXPECT_EQ(std::get<std::string>(s.at("Stage1Money")), state::SavedText::FormatDouble(before + 250));
  EXPECT_DOUBLE_EQ(Game().Wallet()->Money(), before + 250);
  EXPECT_EQ(Tips().Title, "Gold Coins");
  EXPECT_EQ(Tips().Icon, "coin");
  EXPECT_EQ(Tips().Detail, "250");
  EXPECT_EQ(services::OrvAnalytics::Recent().size(), hits) << "plain gold sends no event";
}

TEST_F(RewardItems, SkippedHoursPayTheBoardsEarningsForThatLong) {
  // Ten a second for the default 4 hours is 10 x 4 x 3600 = 144000. The exact match also needs a
  // wallet that was empty before the reward.
  PlayerPrefsManager::SetMoneyEarn(10);
  Give<rewards::Reward_SkipXHours>([](auto& r) { EXPECT_EQ(r.Hours, 4) << "the default"; });
  OnlySnapshot();
  EXPECT_DOUBLE_EQ(Game().Wallet()->Money(), 144000);
  EXPECT_DOUBLE_EQ(PlayerPrefsManager::Money(), 144000);
  EXPECT_EQ(Tips().Detail, foundation::SystemTools::ToUnitString(144000));
  EXPECT_EQ(LastHit()->action, "SkipXHours");

  // Emptied so that the second payment can be checked alone.
  Game().Wallet()->SetMoney(0);
  // Level 1 selects the second row, whose 0.5 raises the rate to 1.5: 10 x 7200 x 1.5 = 108000.
  PerksManager::Instance()->CostConfig_GlobalMoneyEarn = {{0, 0, 0.0f}, {3, 2, 0.5f}};
  PlayerPrefsManager::SetGlobalMoneyEarnLevel(1);
  Give<rewards::Reward_SkipXHours>([](auto& r) { r.Hours = 2; });
  EXPECT_DOUBLE_EQ(Game().Wallet()->Money(), 10 * 7200 * 1.5) << "the global earnings upgrade counts";
}

TEST_F(RewardItems, TheSpeedUpSetsItsFactorAndItsTimerTogether) {
  Give<rewards::Reward_SpeedUp>([](auto& r) {
    r.Times = 3;
    r.Seconds = 60;
  });
  auto s = OnlySnapshot();
  EXPECT_EQ(IntIn(s, "SpeedUpX"), 60);
  EXPECT_EQ(std::get<float>(s.at("Stage1SpeedUpXMultiplyTimesAdd")), 3.0f);
  EXPECT_EQ(Tips().Icon, "icon_time");
  EXPECT_EQ(Tips().Title, "Speed Up");
  EXPECT_EQ(Tips().Detail, "Speed Up 3x");
  EXPECT_EQ(LastHit()->action, "SpeedUp");
  // Two of the 60 seconds pass, so the factor must still be in force.
  Do("seconds 2\n");
  EXPECT_EQ(PerksManager::SpeedUpRatio(), 3.0f);
}

TEST_F(RewardItems, TheMoneyMultiplierIsStoredWithItsTimer) {
  Give<rewards::Reward_XMoney>([](auto& r) {
    r.Times = 2;
    r.Hours = 4;
  });
  auto s = OnlySnapshot();
  EXPECT_EQ(IntIn(s, "MoneyXTimer"), 4 * 3600);
  EXPECT_EQ(IntIn(s, "Stage1XMoneyEarnAdd"), 2) << "never a running timer without its multiplier";
  EXPECT_EQ(Tips().Icon, "coin");
  EXPECT_EQ(Tips().Title, "Money X");
  EXPECT_EQ(Tips().Detail, "Money 2x 4 Hours");
  EXPECT_EQ(LastHit()->action, "XMoney");
  EXPECT_EQ(LastHit()->value, 2);
  EXPECT_DOUBLE_EQ(PerksManager::TotalMoneyXRate(), 2.0);
}

TEST_F(RewardItems, GoldenGiftsDropOnEmptyStands) {
  Give<rewards::Reward_GoldenGift>([](auto& r) { r.Count = 2; });
  auto s = OnlySnapshot();
  // The search proves only that one such box was stored; the number of boxes comes from the board
  // on the next line.
  EXPECT_NE(std::get<std::string>(s.at("Stage1StandState")).find("\"BoxType\":3"), std::string::npos);
  EXPECT_EQ(GoldenBoxes(), 2);
  EXPECT_EQ(PlayerPrefsManager::GoldenGiftCount(), 0);
  EXPECT_EQ(Tips().Icon, "box_goldengift");
  EXPECT_EQ(Tips().Title, "Golden Gift");
  EXPECT_EQ(Tips().Detail, "Golden Gift x2");
  EXPECT_EQ(LastHit()->action, "GoldenGift");
}

TEST_F(RewardItems, ClosingTheNoticeRunsItsActionOnce) {
  int runs = 0;
  Game().Popups()->ShowPopupTips("coin", "Gold Coins", "5", [&] { ++runs; });
  Do("click Popups/PopupCommonTips/Main/ButtonOK\n");
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(Tips().IsShow());
  // This notice has no action and is closed by the other button. The counter staying at 1 shows
  // that the first action was not kept and run again.
  Game().Popups()->ShowPopupTips("coin", "Gold Coins", "5", nullptr);
  Do("click Popups/PopupCommonTips/Main/ButtonClose\n");
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(Tips().IsShow());
}

}  // namespace
