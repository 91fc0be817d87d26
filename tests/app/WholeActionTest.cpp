// Each thing a player does is stored whole: a kill at any moment leaves the save from before it
// or from after it. The real scene is driven in-process on a store that keeps every state a disk
// could have been left in, so the check covers every write of the action.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/StoreSetup.h"
#include "support/DurableStore.h"
#include "support/ScriptFixture.h"

namespace {

using testsupport::Stands;

struct Action {
  const char* name;
  std::string setup;  // the saved state the game starts on
  std::string act;    // the action itself
  std::string ready = "";  // lines between the start and the action
};

void PrintTo(const Action& a, std::ostream* os) { *os << a.name; }

class WholeAction : public testsupport::ScriptFixture, public ::testing::WithParamInterface<Action> {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    store = std::make_shared<support::DurableStore>();
    platform::Services::SetStore(store);
    app::InstallStore("");  // the phone's store, its receipts in memory
  }
  std::shared_ptr<support::DurableStore> store;
};

TEST_P(WholeAction, LeavesTheSaveFromBeforeOrFromAfterNeverBetween) {
  const Action& a = GetParam();
  Do("clock 2026-01-01T00:00:00Z\nseed 5\nset IsFinishTutorial int 1\n" + a.setup +
     "start\nseconds 1\n" + a.ready);
  // Gold earned since the last 0.2 s pass is not on disk yet: the action stores it.
  const auto before = store->Now();
  store->TakeStored();
  Do(a.act);
  const auto after = store->Now();
  const auto stored = store->TakeStored();
  ASSERT_NE(before, after) << "the action stored nothing";
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(stored.back(), after) << "part of the action was never stored";
  for (std::size_t i = 0; i < stored.size(); ++i) {
    EXPECT_TRUE(stored[i] == before || stored[i] == after)
        << "state " << i + 1 << " of " << stored.size() << " holds half of the action";
  }
}

const std::string kOpenShop = "click HUD/ButtonShop\nframes 1\n";
const std::string kTwoThrees = "set Stage1StandState string " + Stands({{2, 3}, {2, 3}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}) + "\n";

INSTANTIATE_TEST_SUITE_P(
    Actions, WholeAction,
    ::testing::Values(
        // Experience, level, best level, merge count, the shop and the board.
        Action{"merge", kTwoThrees + "set Stage1Exp int 9\nset Stage1Money string 50\n", "drag 0 1\n"},
        Action{"box_opened", "set Stage1StandState string " + Stands({{1, 2}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}) + "\n",
               "tap-box 0\n"},
        Action{"pet_bought",
               "set Stage1MaxLevel int 5\nset Stage1Level int 3\nset Stage1Money string 100000\n",
               "click Popups/PopupShop/Main/Scroll/Content/Row_0/ButtonBuy\n", kOpenShop},
        Action{"pet_bought_for_diamonds",
               "set Stage1MaxLevel int 5\nset Stage1Level int 3\nset Stage1Diamond int 4\n",
               "click Popups/PopupShop/Main/Scroll/Content/Row_1/DiamondsButton\n", kOpenShop},
        Action{"free_gift", "set Stage1MaxLevel int 5\nset Stage1Level int 3\n",
               "click Popups/PopupShop/Main/Scroll/Content/Gift/ButtonGift\n", kOpenShop},
        Action{"open_all_boxes",
               "set TapOpenAllBoxTimer int 30\nset Stage1StandState string " +
                   Stands({{1, 1}, {1, 2}, {0, 0}, {1, 1}, {0, 0}, {0, 0}}) + "\n",
               "click HUD/OpenAllBoxButton\n"},
        Action{"tap_to_merge", "set TapMergePetTimer int 30\n" + kTwoThrees, "click HUD/TapToMergePetButton\n"},
        Action{"quit", kTwoThrees + "set Stage1Money string 10\n", "quit\n", "seconds 4\n"},
        // The pets paid, the board and the upgrade level.
        Action{"pet_upgrade", "set Stage1StandState string " + Stands({{2, 4}, {2, 4}, {2, 9}, {0, 0}, {0, 0}, {0, 0}}) + "\n",
               "click Popups/PopupBoosts/Main/RowBuyPetDiscount/ButtonUpgrade\n",
               "click HUD/BottomRightGroup/ButtonDoubleMoney\nclick Popups/PopupUpgradeBoosts/Main/ButtonPetUpgrades\n"},
        // The diamonds, the speed-up's counter and factor, and the count of speed-ups.
        Action{"speed_up_for_diamonds", "set Stage1Diamond int 100\n",
               "click Popups/PopupUpgradeBoosts/Main/RowSpeedUp/ButtonDiamonds\n",
               "click HUD/BottomRightGroup/ButtonDoubleMoney\n"},
        // Delivered a frame later: the box level, the pets raised, the purchase marked granted.
        Action{"box_upgrade_bought", "set Stage1StandState string " + Stands({{2, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}) + "\n",
               "click Popups/PopupUpgradeBox/Main/OfferLevel/ButtonBuy1\nseconds 0.5\n", "click HUD/ButtonUpgrade\n"}),
    [](const ::testing::TestParamInfo<Action>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

class KilledAfterStart : public testsupport::ScriptFixture {};

// The break is paid once: a game killed after it paid for the time away does not pay it again
// at the next start, however often that happens.
TEST_F(KilledAfterStart, TheTimeAwayIsNotPaidASecondTime) {
  Do("clock 2026-01-01T01:00:00Z\nset IsFinishTutorial int 1\nset Stage1Money string 0\n"
     "set Stage1LeaveTime string 2026-01-01T00:00:00Z\nset CloseTime string 2026-01-01T00:00:00Z\n"
     "set Stage1StandState string " + Stands({{2, 10}, {2, 10}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}) + "\n"
     "start\nseconds 1\n");
  const double paid = Dump()["wallet"]["gold"].get<double>();
  ASSERT_GT(paid, 1000) << "the first start paid nothing for an hour away";
  // 'start' ends the running scene without a pause or a quit, as a kill would.
  Do("start\nseconds 1\nstart\nseconds 1\n");
  const double later = Dump()["wallet"]["gold"].get<double>();
  EXPECT_LT(later - paid, paid / 10) << "the same break was paid again";
}

// A game killed during play is paid at its next start for the time it was really away, not
// for the minutes it was played before the kill.
TEST_F(KilledAfterStart, TimePlayedBeforeAKillIsNotPaidAsTimeAway) {
  Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1Money string 0\n"
     "set Stage1StandState string " + Stands({{2, 10}, {2, 10}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}) + "\n"
     "start\nseconds 600\n");
  const double played = Dump()["wallet"]["gold"].get<double>();
  ASSERT_GT(played, 0);
  Do("start\nseconds 1\n");
  const double later = Dump()["wallet"]["gold"].get<double>();
  EXPECT_LT(later - played, played / 100) << "the ten minutes played were paid again as time away";
}

}  // namespace
