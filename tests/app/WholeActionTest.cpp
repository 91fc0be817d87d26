// Each thing a player does is stored whole: a kill at any moment leaves the save from before it
// or from after it. The real scene is driven in-process on a store that keeps every state a disk
// could have been left in, so the check covers every write of the action.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/StoreSetup.h"
#include "platform/sim/SimAdNetworks.h"
#include "platform/sim/SimHttpClient.h"
#include "rewards/PopupRandomRewards.h"
#include "state/PlayerPrefsManager.h"
#include "support/DurableStore.h"
#include "support/ScriptFixture.h"
#include "time/OrvTime.h"
#include "ui/PopupManager.h"

namespace {

using testsupport::Stands;

struct Action {
  const char* name;
  std::string setup;       // the saved state the game starts on
  std::string act;         // the action itself
  std::string ready = "";  // lines between the start and the action
  // Set-up no script line reaches, after `ready`.
  std::function<void(app::GameScene&)> prepare = nullptr;
  // Keys that count the time played, second by second, whatever the action does: left out of
  // the comparison of an action that takes seconds.
  std::vector<std::string> ticking = {};
};

// The balloon's offer, showing its perk number `idx` (its draw is random).
std::function<void(app::GameScene&)> BalloonOffer(int idx) {
  return [idx](app::GameScene& game) {
    auto* offer = game.Popups()->PopupRandomRewards;
    for (int i = 0; i < 100 && (i == 0 || offer->CurrentIdx != idx); ++i) offer->Show();
  };
}

void PrintTo(const Action& a, std::ostream* os) { *os << a.name; }

// The keys of `now` that are neither as before nor as after.
std::string Between(const support::DurableStore::Snapshot& now, const support::DurableStore::Snapshot& before,
                    const support::DurableStore::Snapshot& after) {
  std::string keys;
  auto value = [](const support::DurableStore::Snapshot& s, const std::string& k) {
    auto it = s.find(k);
    return it == s.end() ? std::optional<platform::StoreValue>() : std::optional<platform::StoreValue>(it->second);
  };
  std::set<std::string> all;
  for (const auto* s : {&now, &before, &after})
    for (const auto& [k, v] : *s) all.insert(k);
  std::string asBefore, asAfter;
  for (const auto& k : all) {
    if (value(now, k) == value(before, k) && value(now, k) != value(after, k)) asBefore += " " + k;
    if (value(now, k) != value(before, k) && value(now, k) == value(after, k)) asAfter += " " + k;
    if (value(now, k) != value(before, k) && value(now, k) != value(after, k)) keys += " " + k;
  }
  return "as before:" + asBefore + "; as after:" + asAfter + "; neither:" + keys;
}

class WholeAction : public testsupport::ScriptFixture, public ::testing::WithParamInterface<Action> {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    store = std::make_shared<support::DurableStore>();
    platform::Services::SetStore(store);
    app::InstallStore("");  // the phone's store, its receipts in memory
    platform::SimAdNetworks::Install();
    // The time server answers, so the daily series can be claimed.
    auto http = std::make_shared<platform::SimHttpClient>();
    http->SetResponse(gametime::OrvTime::TimeSourceUrl(), 200, {{"Date", "Thu, 01 Jan 2026 00:00:00 GMT"}});
    platform::Services::Install<platform::IHttpClient>(http);
  }
  std::shared_ptr<support::DurableStore> store;
};

TEST_P(WholeAction, LeavesTheSaveFromBeforeOrFromAfterNeverBetween) {
  const Action& a = GetParam();
  // Adverts load in a tenth of a second and end at once, so one plays within a few frames of the
  // action and no timer of the game runs on meanwhile.
  Do("clock 2026-01-01T00:00:00Z\nseed 5\nset IsFinishTutorial int 1\nset IsMuteBGM int 0\n"
     "set Stage1DailyRewardDayNew string 2026-01-01T00:00:00Z\nads load all 0.1\nads length all 0\n" +
     a.setup + "start\nseconds 1\n" + a.ready);
  if (a.prepare) a.prepare(Game());
  // Gold earned since the last 0.2 s pass is not on disk yet: the action stores it.
  auto without = [&](support::DurableStore::Snapshot s) {
    for (const auto& k : a.ticking) s.erase(k);
    // The last moment the game is known to have run, stored every second whatever is done.
    s.erase("Stage1LeaveTime");
    s.erase("Stage1PlaySeconds");
    return s;
  };
  const auto before = without(store->Now());
  store->TakeStored();
  // A quarter of a second more: what the action left unstored (the wallet's gold is stored five
  // times a second) would be stored there on its own, apart from the rest.
  Do(a.act == "quit\n" ? a.act : a.act + "frames 15\n");
  const auto after = without(store->Now());
  auto stored = store->TakeStored();
  for (auto& s : stored) s = without(s);
  ASSERT_NE(before, after) << "the action stored nothing";
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(stored.back(), after) << "part of the action was never stored";
  for (std::size_t i = 0; i < stored.size(); ++i) {
    EXPECT_TRUE(stored[i] == before || stored[i] == after)
        << "state " << i + 1 << " of " << stored.size()
        << " holds half of the action: " << Between(stored[i], before, after);
  }
}

const std::string kOpenShop = "click HUD/ButtonShop\nframes 1\n";
const std::string kOpenDiamondShop =
    "click HUD/BottomRightGroup/ButtonDoubleMoney\nclick "
    "Popups/PopupUpgradeBoosts/Main/RowDoubleMoney/ButtonDiamonds\n";
const std::string kOpenDaily = "click HUD/TopCenterGroup/ButtonDailyReward\n";
const std::string kClaimToday = "click Popups/PopupDailyRewards/Main/ButtonClaim\n";
const std::string kGiftBox =
    "set Stage1MaxLevel int 12\nset Stage1Exp int 1000\nset Stage1StandState string "
    "{\"StandStateList\":[{\"State\":1,\"BoxType\":2,\"Level\":1}]}\n";
// Day `claimed` + 1 of the daily series is due (the one before it was claimed yesterday).
std::string Daily(int claimed) {
  return "set DailyRewardedNew int " + std::to_string(claimed) +
         "\nset Stage1DailyRewardDayNew string 2025-12-31T00:00:00Z\n";
}
const std::string kTwoThrees =
    "set Stage1StandState string " + Stands({{2, 3}, {2, 3}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}) + "\n";

INSTANTIATE_TEST_SUITE_P(
    Actions, WholeAction,
    ::testing::Values(
        // Experience, level, best level, merge count, the shop and the board.
        Action{"merge", kTwoThrees + "set Stage1Exp int 9\nset Stage1Money string 50\n", "drag 0 1\n"},
        Action{"box_opened",
               "set Stage1StandState string " + Stands({{1, 2}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}) + "\n",
               "tap-box 0\n"},
        Action{"pet_bought", "set Stage1MaxLevel int 5\nset Stage1Level int 3\nset Stage1Money string 100000\n",
               "click Popups/PopupShop/Main/Scroll/Content/Row_0/ButtonBuy\n", kOpenShop},
        Action{"pet_bought_for_diamonds", "set Stage1MaxLevel int 5\nset Stage1Level int 3\nset Stage1Diamond int 4\n",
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
        Action{
            "pet_upgrade",
            "set Stage1StandState string " + Stands({{2, 4}, {2, 4}, {2, 9}, {0, 0}, {0, 0}, {0, 0}}) + "\n",
            "click Popups/PopupBoosts/Main/RowBuyPetDiscount/ButtonUpgrade\n",
            "click HUD/BottomRightGroup/ButtonDoubleMoney\nclick Popups/PopupUpgradeBoosts/Main/ButtonPetUpgrades\n"},
        // The diamonds, the speed-up's counter and factor, and the count of speed-ups.
        Action{"speed_up_for_diamonds", "set Stage1Diamond int 100\n",
               "click Popups/PopupUpgradeBoosts/Main/RowSpeedUp/ButtonDiamonds\n",
               "click HUD/BottomRightGroup/ButtonDoubleMoney\n"},
        // Delivered a frame later: the box level, the pets raised, the purchase marked granted.
        Action{"box_upgrade_bought",
               "set Stage1StandState string " + Stands({{2, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}) + "\n",
               "click Popups/PopupUpgradeBox/Main/OfferLevel/ButtonBuy1\nseconds 0.5\n", "click HUD/ButtonUpgrade\n"},
        Action{"spawn_speed_bought", "", "click Popups/PopupUpgradeBox/Main/OfferSpeed/ButtonBuy2\nseconds 0.5\n",
               "click HUD/ButtonUpgrade\n"},
        // The diamonds of a pack and the purchase marked granted.
        Action{"diamond_pack_bought", "", "click Popups/PopupDiamondShop/Main/Pack30/ButtonBuy\nseconds 0.5\n",
               kOpenDiamondShop},
        // The box dropped, the taps counted (and a golden gift taken from those waiting).
        // The tap counted, and the tier of taps it reaches.
        Action{"spawner_tapped", "set Stage1TapBox int 99\n", "tap-spawner\n"},
        // The box the spawner drops when its ten seconds run out, and the golden gift it takes
        // from those waiting.
        Action{"box_dropped",
               "set GoldenGiftCount int 2\n",
               "seconds 10\n",
               "",
               nullptr,
               {"Stage1PlaySeconds", "Stage1LeaveTime"}},
        // The tutorial done and the board it leaves.
        Action{
            "tutorial_finished", "set IsFinishTutorial int 0\n", "click Popups/PopupTutorial/Main/ImageClickStep5\n",
            "click Popups/PopupTutorial/Main/ButtonNext\nseconds 1\nclick Popups/PopupTutorial/Main/ImageClickStep2\n"
            "seconds 1\nclick Popups/PopupTutorial/Main/ImageClickStep3\nseconds 1\ndrag 4 5\nseconds 1\n"
            "click Popups/PopupNewCat/Main/ButtonClose\nseconds 1\n"},
        // Each day of the series: its reward and the day counted, together.
        Action{"daily_diamonds", Daily(0), kClaimToday}, Action{"daily_gold", kTwoThrees + Daily(1), kClaimToday},
        Action{"daily_speed_up", Daily(2), kClaimToday}, Action{"daily_golden_gift", Daily(3), kClaimToday},
        Action{"daily_money_multiplier", Daily(4), kClaimToday},
        // The gold, the collect time and the collected flag.
        Action{"bread_maker_collected",
               kTwoThrees + "set Stage1MaxLevel int 5\nset Stage1CollectTime string 2025-12-31T23:00:00Z\n",
               "click Popups/PopupBreadMaker/Main/CollectButton\n", "click HUD/RightButtons/ButtonBreadMaker\n"},
        Action{
            "bread_maker_capacity",
            "set Stage1MaxLevel int 5\nset Stage1Diamond int 100\nset Stage1CollectTime string 2025-12-31T23:00:00Z\n",
            "click Popups/PopupBreadMaker/Main/BtnAddMinutes\n", "click HUD/RightButtons/ButtonBreadMaker\n"},
        // The pet, its experience (a level-up here: a stand more) and the board.
        Action{"slot_box_kept", kGiftBox, "click Popups/PopupSlotBox/Main/ButtonKeep\n", "tap-box 0\nseconds 1\n"},
        Action{"slot_box_upgraded_by_advert", kGiftBox, "click Popups/PopupSlotBox/Main/ButtonUpgrade\nframes 10\n",
               "tap-box 0\nseconds 1\n"},
        Action{"slot_box_upgraded_for_diamonds", kGiftBox + "set Stage1Diamond int 100\n",
               "click Popups/PopupSlotBox/Main/ButtonUpgradeByDiamonds\n", "tap-box 0\nseconds 1\n"},
        // The tier claimed and its gold.
        Action{"achievement_claimed", "set Stage1FuseTimes int 60\n",
               "click Popups/PopupAchievement/Main/Row_4/ButtonReward\n",
               "click HUD/BottomLeftGroup/ButtonAchievement\n"},
        // The perk and its counters, for an advert or for diamonds.
        Action{"double_money_for_advert", "",
               "click Popups/PopupUpgradeBoosts/Main/RowDoubleMoney/ButtonAds\nframes 10\n",
               "click HUD/BottomRightGroup/ButtonDoubleMoney\n"},
        Action{"double_money_for_diamonds", "set Stage1Diamond int 100\n",
               "click Popups/PopupUpgradeBoosts/Main/RowDoubleMoney/ButtonDiamonds\n",
               "click HUD/BottomRightGroup/ButtonDoubleMoney\n"},
        Action{"speed_up_for_advert", "", "click Popups/PopupUpgradeBoosts/Main/RowSpeedUp/ButtonAds\nframes 10\n",
               "click HUD/BottomRightGroup/ButtonDoubleMoney\n"},
        Action{"open_all_for_diamonds", "set Stage1Diamond int 100\n",
               "click Popups/PopupUpgradeBoosts/Main/RowOpenAllBoxes/ButtonDiamonds\n",
               "click HUD/BottomRightGroup/ButtonDoubleMoney\n"},
        Action{"auto_merge_for_advert", "",
               "click Popups/PopupUpgradeBoosts/Main/RowTapAutoMerge/ButtonAds\nframes 10\n",
               "click HUD/BottomRightGroup/ButtonDoubleMoney\n"},
        Action{
            "global_earn_upgrade",
            "set Stage1StandState string " + Stands({{2, 5}, {2, 5}, {2, 9}, {0, 0}, {0, 0}, {0, 0}}) + "\n",
            "click Popups/PopupBoosts/Main/RowGlobalMoneyEarn/ButtonUpgrade\n",
            "click HUD/BottomRightGroup/ButtonDoubleMoney\nclick Popups/PopupUpgradeBoosts/Main/ButtonPetUpgrades\n"},
        // The balloon's perk for an advert, golden gifts for diamonds.
        Action{"balloon_perk_for_advert", "", "click Popups/PopupRandomRewards/Main/ButtonAds\nframes 10\n", "",
               BalloonOffer(0)},
        Action{"balloon_gifts_for_diamonds", "set Stage1Diamond int 100\n",
               "click Popups/PopupRandomRewards/Main/ButtonDiamonds\n", "", BalloonOffer(1)},
        // The time away paid at a resume, and its offer doubled or tripled.
        Action{"paid_for_time_away",
               "",
               "resume\nseconds 1.5\n",
               "pause\nclock +3600\n",
               [](app::GameScene&) { state::PlayerPrefsManager::SetMoneyEarn(50); },
               {"Stage1PlaySeconds"}},
        Action{"time_away_doubled_by_advert", kTwoThrees, "click Popups/PopupBackEarn/Main/ButtonWatch\nframes 10\n",
               "pause\nclock +3600\nresume\nseconds 1.5\n"},
        Action{"time_away_tripled_for_diamonds", kTwoThrees + "set Stage1Diamond int 100\n",
               "click Popups/PopupBackEarn/Main/Button3X\n", "pause\nclock +3600\nresume\nseconds 1.5\n"}),
    [](const ::testing::TestParamInfo<Action>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

class KilledAfterStart : public testsupport::ScriptFixture {};

// The break is paid once: a game killed after it paid for the time away does not pay it again
// at the next start, however often that happens.
TEST_F(KilledAfterStart, TheTimeAwayIsNotPaidASecondTime) {
  Do("clock 2026-01-01T01:00:00Z\nset IsFinishTutorial int 1\nset Stage1Money string 0\n"
     "set Stage1LeaveTime string 2026-01-01T00:00:00Z\nset CloseTime string 2026-01-01T00:00:00Z\n"
     "set Stage1StandState string " +
     Stands({{2, 10}, {2, 10}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}) +
     "\n"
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
     "set Stage1StandState string " +
     Stands({{2, 10}, {2, 10}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}) +
     "\n"
     "start\nseconds 600\n");
  const double played = Dump()["wallet"]["gold"].get<double>();
  ASSERT_GT(played, 0);
  Do("start\nseconds 1\n");
  const double later = Dump()["wallet"]["gold"].get<double>();
  EXPECT_LT(later - played, played / 100) << "the ten minutes played were paid again as time away";
}

}  // namespace
