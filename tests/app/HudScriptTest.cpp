/*
 * Plays the game scene from scripts and checks what the heads-up display then shows. A test writes
 * saved values, starts the game, plays on by clicks, drags and seconds, and compares texts,
 * pictures and active flags with the rules. The scripts drive the scene while the assertions read
 * a fresh dump of it, or reach into the running game for popups, wallet and layout. Saved values
 * come before the start that is to read them, and some game time follows an action before its
 * result is read.
 */
#include <gtest/gtest.h>

#include "support/ScriptFixture.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/Driver.h"
#include "app/GameScene.h"
#include "board/CatObjectGroup.h"
#include "boosts/PerksManager.h"
#include "economy/GameInfo.h"
#include "foundation/SystemTools.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/sim/SilentAudio.h"
#include "platform/sim/SimDialogService.h"
#include "rewards/PopupBreadMaker.h"
#include "state/PlayerPrefsManager.h"
#include "ui/PageClick.h"
#include "ui/PopupManager.h"

namespace {

class Hud : public testsupport::ScriptFixture {
 protected:
  // Takes a new dump on each call. A result kept in a variable is a snapshot, so tests assign it
  // again after every script that changes the game.
  nlohmann::json Ui() { return Dump()["ui"]; }
};

// Two occupied stands with a level 4 pet on each: dragging stand 0 onto stand 1 merges them into
// the level 5 pet that opens the shop.
const char* kTwoLevelFourPets =
    R"({"StandStateList":[{"State":2,"BoxType":0,"Level":4},{"State":2,"BoxType":0,"Level":4}]})";

}  // namespace

TEST_F(Hud, TheShopUnlocksWhenAMergeReachesPetLevelFive) {
  Do(std::string("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1MaxLevel int 4\n"
                 "set Stage1StandState string ") +
     kTwoLevelFourPets + "\nstart\nseconds 1\n");
  auto ui = Ui();
  EXPECT_EQ(ui["HUD/ButtonShop"]["interactable"], false);
  EXPECT_EQ(ui["HUD/ButtonShop"]["sprite"], "btn_shop_locked");
  EXPECT_EQ(ui["HUD/RightButtons"]["active"], false);
  // The locked button must swallow the click as well as look locked, so no popup may be up
  // afterwards.
  Do("click HUD/ButtonShop\n");
  EXPECT_FALSE(Game().Popups()->HasOtherPageShow());

  Do("drag 0 1\nseconds 1\n");
  ui = Ui();
  EXPECT_EQ(ui["HUD/ButtonShop"]["interactable"], true);
  EXPECT_EQ(ui["HUD/ButtonShop"]["sprite"], "btn_shop");
  EXPECT_EQ(ui["HUD/RightButtons"]["active"], true);
}

// The free gift is ready from player level 3, which comes before the shop opens: its mark waits
// for the shop rather than sit on a button that cannot be pressed.
TEST_F(Hud, TheShopsGiftMarkWaitsForTheShopToOpen) {
  Do(std::string("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1Level int 3\n"
                 "set Stage1MaxLevel int 4\nset Stage1StandState string ") +
     kTwoLevelFourPets + "\nstart\nseconds 1\n");
  const char* mark = "HUD/ButtonShop/ImageExclamationShop";
  EXPECT_EQ(Ui()[mark]["active"], false);
  // The merge makes a new best pet, which brings up its own popup. That is closed before the mark
  // is read.
  Do("drag 0 1\nseconds 1\nclick Popups/PopupNewCat/Main/ButtonClose\nseconds 1\n");
  EXPECT_EQ(Ui()["HUD/ButtonShop"]["interactable"], true);
  EXPECT_EQ(Ui()[mark]["active"], true);
}

TEST_F(Hud, ButtonsOpenTheirPopupsAndTheShareButtonDoesNothing) {
  Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1MaxLevel int 5\nstart\nseconds 1\n");
  auto* page = ui::PageClick::Instance();
  auto* pm = Game().Popups();
  // The mark is put up by hand, so finding it hidden after the click proves that opening the
  // achievements clears it.
  page->ShowExclamationAchievement();
  Do("click HUD/BottomLeftGroup/ButtonAchievement\n");
  EXPECT_TRUE(pm->HasOtherPageShow());
  EXPECT_FALSE(page->ImageExclamationAchievement->activeSelf());
  // Without this the achievements popup would still count as shown, and the share button's check
  // below would fail for the wrong reason.
  pm->CloseAllPage();
  Do("click HUD/RightButtons/ButtonShare\n");
  EXPECT_FALSE(pm->HasOtherPageShow());
  Do("click HUD/ButtonOptions\n");
  EXPECT_TRUE(pm->HasOtherPageShow());
}

TEST_F(Hud, ThePlusBesideTheDiamondsOpensTheDiamondShopAndTheOneBesideTheGoldAsksTheDialog) {
  // The test keeps its own pointer to the dialog service, so it can read which request the gold
  // button made.
  auto dialogs = std::make_shared<platform::SimDialogService>();
  platform::Services::Install<platform::IDialogService>(dialogs);
  Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nstart\nseconds 1\n");
  Do("click HUD/TopCenterMoneyGroup/ButtonAddDiamonds\n");
  EXPECT_TRUE(Ui()["Popups/PopupDiamondShop"]["shown"]);
  // Clears the diamond shop away, so that the next check speaks for the gold button alone: it asks
  // a dialog and opens no popup.
  Game().Popups()->CloseAllPage();
  Do("click HUD/TopCenterMoneyGroup/ButtonAddGolds\n");
  EXPECT_FALSE(Game().Popups()->HasOtherPageShow());
  ASSERT_NE(dialogs->Last(), nullptr);
  EXPECT_EQ(dialogs->Last()->request.title, "Add");
  EXPECT_EQ(dialogs->Last()->request.content, "Golds");
}

TEST_F(Hud, TheLockedShopSaysWhichPetLevelOpensItAndTheSpawnerSwitchSaysWhetherBoxesDrop) {
  Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1MaxLevel int 4\nstart\nseconds 1\n");
  auto ui = Ui();
  EXPECT_EQ(ui["HUD/TextShopUnlockLevel"]["active"], true);
  EXPECT_EQ(ui["HUD/TextShopUnlockLevel"]["text"], "Lv.5");
  // The button is named for the lock, but its "on" picture means boxes are dropping. One click
  // pauses them and puts the lock on the spawner, and a second click switches them on again.
  EXPECT_EQ(ui["HUD/ButtonLockSpawnBox"]["sprite"], "toggle_on");
  EXPECT_EQ(ui["HUD/ButtonLockSpawnBox/TextLockSpawnBox"]["text"], "Boxes on");

  Do("click HUD/ButtonLockSpawnBox\nseconds 1\n");
  ui = Ui();
  EXPECT_EQ(ui["HUD/ButtonLockSpawnBox"]["sprite"], "toggle_off");
  EXPECT_EQ(ui["HUD/ButtonLockSpawnBox/TextLockSpawnBox"]["text"], "Boxes paused");
  EXPECT_EQ(ui["HUD/ButtonSpawnBox/ImageLock"]["active"], true);
  Do("click HUD/ButtonLockSpawnBox\nseconds 1\n");
  EXPECT_EQ(Ui()["HUD/ButtonLockSpawnBox"]["sprite"], "toggle_on");

  // Starts again on the same store with the best pet raised to 5, so the level caption must be
  // gone from the outset.
  Do("set Stage1MaxLevel int 5\nstart\nseconds 1\n");
  EXPECT_EQ(Ui()["HUD/TextShopUnlockLevel"]["active"], false);
}

TEST_F(Hud, TheBreadMakerMarkerShowsAMinuteAfterTheLastCollection) {
  Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nstart\nseconds 1\n");
  auto* page = ui::PageClick::Instance();
  auto now = platform::Services::Clock().UtcNow();
  // The limit is strict: exactly 60 seconds after collecting the marker stays hidden, and at 61 it
  // shows. Both times are measured from one reading of the clock, and the check is called
  // directly, so no game time slips in between.
  rewards::PopupBreadMaker::SetCollectTime(now - platform::TimeSpan(0, 1, 0));
  page->CheckShowBreadMakerTip();
  EXPECT_FALSE(page->BreadMakerTips->activeSelf());
  rewards::PopupBreadMaker::SetCollectTime(now - platform::TimeSpan(0, 1, 1));
  page->CheckShowBreadMakerTip();
  EXPECT_TRUE(page->BreadMakerTips->activeSelf());
}

TEST_F(Hud, TheSpawnerHandCountsOnlyQuietTimeWithTheBoardInView) {
  Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nstart\nseconds 8\n");
  const char* hand = "HUD/ButtonSpawnBox/ImageTipsHand";
  EXPECT_EQ(Ui()[hand]["active"], true);
  // A popup over the board hides it, and the time under the popup is not quiet time.
  Do("click HUD/BottomLeftGroup/ButtonAchievement\nseconds 10\n");
  EXPECT_EQ(Ui()[hand]["active"], false);
  Game().Popups()->CloseAllPage();
  // Six seconds are too few and 7.5 are enough. Had the ten seconds under the popup counted, the
  // hand would already be back here.
  Do("seconds 6\n");
  EXPECT_EQ(Ui()[hand]["active"], false);
  Do("seconds 1.5\n");
  EXPECT_EQ(Ui()[hand]["active"], true);
  // Nor while the boxes are held back.
  Do("click HUD/ButtonLockSpawnBox\nseconds 10\n");
  EXPECT_EQ(Ui()[hand]["active"], false);
}

// Everything the HUD can show at once, boosts running and the shop open: no control covers
// another, or a tap meant for one lands on the other.
TEST_F(Hud, NoTwoHudControlsCoverEachOther) {
  Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1Level int 4\nset Stage1MaxLevel int 6\n"
     "start\nseconds 1\n");
  // Paths are relative to HUD/. A new control is guarded against overlap only once it is listed
  // here.
  const char* paths[] = {"TopCenterMoneyGroup/ImageMoneyBack",
                         "TopCenterGroup/ImageLevelBack",
                         "ButtonShop",
                         "BottomLeftGroup/ButtonAchievement",
                         "BottomRightGroup/ButtonDoubleMoney",
                         "BottomRightGroup/ButtonAlbum",
                         "RightButtons/ButtonShare",
                         "RightButtons/ButtonBreadMaker",
                         "ButtonOptions",
                         "ButtonUpgrade",
                         "OpenAllBoxButton",
                         "TapToMergePetButton",
                         "BoostSpeedUp",
                         "BoostDoubleMoney",
                         "ButtonSpawnBox",
                         "ButtonLockSpawnBox",
                         "TopCenterGroup/ButtonDailyReward",
                         "GoalLine",
                         "ButtonLockSpawnBox/TextLockSpawnBox",
                         "OpenAllBoxButton/TextTimer",
                         "TapToMergePetButton/TextTimer"};
  std::vector<std::pair<std::string, platform::RectTransform::Box>> boxes;
  for (const char* p : paths) {
    auto* rect = platform::RectTransform::Of(Game().scene().Find(std::string("HUD/") + p));
    ASSERT_NE(rect, nullptr) << p;
    boxes.emplace_back(p, rect->WorldRect());
  }
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      // A control's own caption or timer lies on it.
      const std::string &p = boxes[i].first, &q = boxes[j].first;
      // The slash makes this match real children only: "OpenAllBoxButton/TextTimer" may lie on
      // "OpenAllBoxButton", yet is still compared with every other control.
      if (q.rfind(p + "/", 0) == 0 || p.rfind(q + "/", 0) == 0) continue;
      const auto& a = boxes[i].second;
      const auto& b = boxes[j].second;
      // Nearer right edge minus farther left edge: spans 0 to 100 and 90 to 140 share 100 - 90 =
      // 10, and spans that lie apart give a negative number. Both width and height must exceed 1
      // to fail, so touching edges pass.
      const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
      const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
      EXPECT_FALSE(w > 1 && h > 1) << boxes[i].first << " and " << boxes[j].first << " overlap by " << w << " x " << h;
    }
}

// The earning line says what the counter does each second, with every boost running: gold
// counted over half a minute of play matches it, as a player with a stopwatch would check.
TEST_F(Hud, TheEarningLineIsTheGoldThePetsReallyBringInEachSecond) {
  Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1MaxLevel int 12\nset Stage1Level int 8\n"
     "set SpeedUp int 300\nset Stage1SpeedUpMultiplyTimes float 2\nset Stage1StandState string " +
     testsupport::Stands({{2, 10}, {2, 10}, {2, 12}, {2, 7}}) + "\nstart\nseconds 1\n");
  state::PlayerPrefsManager::SetDoubleMoneyTime(600);  // as if just bought
  Do("seconds 1\n");
  ASSERT_EQ(boosts::PerksManager::SpeedUpRatio(), 2.0f);
  const double perSecond = board::CatObjectGroup::GoldPerSecond();
  // One cycle's table earning, doubled by the double money, over a cycle halved by the speed-up.
  EXPECT_DOUBLE_EQ(perSecond, state::PlayerPrefsManager::MoneyEarn() * 2 / 1.5);
  const std::string line = Ui()["HUD/TopCenterMoneyGroup/TextMoneyEarn"]["text"];
  // Only the amount before "/s" is compared; the multiplier after it has its own test below.
  EXPECT_EQ(line.substr(0, line.find("/s")), foundation::SystemTools::ToUnitString(perSecond)) << line;

  const double before = Game().Wallet()->Money();
  Do("seconds 30\n");
  const double counted = (Game().Wallet()->Money() - before) / 30;
  // Within the frame a cycle may run past its three seconds.
  EXPECT_NEAR(counted, perSecond, perSecond * 0.02);
}

// The multiplier beside the rate is the one the rate holds, the daily reward's speed-up
// included: with a 2x speed-up, that 3x and double money the line reads 12x, not 4x.
TEST_F(Hud, TheEarningLinesMultiplierIsTheOneItsRateHolds) {
  // Boosts multiply: speed-ups of 2 and 3 with double money give 2 * 3 * 2 = 12, and a money boost
  // of 3 with double money gives 6.
  const std::pair<const char*, const char*> cases[] = {
      {"", "(1x)"},
      {"set SpeedUpX int 300\nset Stage1SpeedUpXMultiplyTimesAdd float 3\n", "(3x)"},
      {"set SpeedUp int 300\nset Stage1SpeedUpMultiplyTimes float 2\nset SpeedUpX int 300\n"
       "set Stage1SpeedUpXMultiplyTimesAdd float 3\nset DoubleMoneyTime int 600\n",
       "(12x)"},
      {"set MoneyXTimer int 300\nset Stage1XMoneyEarnAdd int 3\nset DoubleMoneyTime int 600\n", "(6x)"},
  };
  Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1MaxLevel int 12\nset Stage1Level int 8\n"
     "set Stage1StandState string " +
     testsupport::Stands({{2, 10}, {2, 10}, {2, 12}, {2, 7}}) + "\n");
  for (auto [boosts, shown] : cases) {
    // The store outlives each case, so all four timers are zeroed first. Otherwise the third
    // case's speed-ups would still be running in the fourth.
    Do(std::string("set SpeedUp int 0\nset SpeedUpX int 0\nset MoneyXTimer int 0\nset DoubleMoneyTime int 0\n") +
       boosts + "start\nseconds 2\n");
    const std::string line = Ui()["HUD/TopCenterMoneyGroup/TextMoneyEarn"]["text"];
    EXPECT_NE(line.find(shown), std::string::npos) << line << " with " << boosts;
    // Turns the rate back into a multiplier: with 300 a cycle from the table and 1200 a second,
    // 1200 * 3 / 300 = 12. This checks the rate itself, not just the text beside it.
    const double times = board::CatObjectGroup::GoldPerSecond() * 3 / state::PlayerPrefsManager::MoneyEarn();
    // Skipping the bracket leaves "12x)", from which stod reads 12 and stops at the x.
    EXPECT_NEAR(times, std::stod(shown + 1), 1e-6) << boosts;
    Do("quit\n");
  }
}
