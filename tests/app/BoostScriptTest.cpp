/*
 * Runs the game by script and checks what the two boost popups sell: lasting upgrades paid for
 * with pets from the board, and timed boosts paid for with diamonds. A test writes a save and
 * launches with Start, sends clicks and passing time through Do, then reads the outcome from the
 * dumped UI and board, from the saved store, or from the managers that apply the boosts. A dump is
 * a snapshot, so it has to be taken again after an action before its effect can be checked. Prices
 * and durations are checked as exact numbers, so changing the game's boost figures means changing
 * them here too.
 */
#include <gtest/gtest.h>

#include <string>

#include "boosts/BoostHandler.h"
#include "boosts/PerksManager.h"
#include "boosts/PopupBoosts.h"
#include "platform/Services.h"
#include "state/PetManager.h"
#include "state/PlayerPrefsManager.h"
#include "support/ScriptFixture.h"
#include "ui/PageClick.h"
#include "ui/PopupManager.h"

namespace {

using testsupport::Stands;

// Ends in a slash because the tests append the name of a child of the row directly.
const std::string kDiscountRow = "Popups/PopupBoosts/Main/RowBuyPetDiscount/";
// The pet upgrades are reached through the timed boosts popup, so both clicks are needed, in this
// order. The closing newline lets further script lines be appended.
const std::string kOpenUpgrades =
    "click HUD/BottomRightGroup/ButtonDoubleMoney\nclick Popups/PopupUpgradeBoosts/Main/ButtonPetUpgrades\n";
// Only the popup's prefix: the tests append the row's name and then the child's.
const std::string kBoostRow = "Popups/PopupUpgradeBoosts/Main/";

class Boosts : public testsupport::ScriptFixture {
 protected:
  // The saved lines must each end in a newline, since "start" is joined on right behind them. They
  // come after the defaults, so a test can set Stage1MaxLevel again to replace the 12. Nothing is
  // cleared here, so a test that calls this in a loop sets again the values its previous pass
  // changed.
  void Start(const std::string& saved) {
    Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1MaxLevel int 12\n" + saved +
       "start\nseconds 0.5\n");
  }
  // Reads the saved store and not the running objects. A key that was never written gives def, so
  // an expected 0 also holds for a missing key.
  int Int(const std::string& key, int def = 0) { return platform::Services::Store().GetInt(key, def); }
  int PetsOfLevel(int level) {
    int n = 0;
    // The copy keeps the array alive for the whole loop, whatever Dump returns.
    const auto board = Dump()["board"];
    for (auto& s : board)
      if (s["content"] == "pet" && s["level"] == level) ++n;
    return n;
  }
  // The pet stands as saved (what a restart would find).
  std::string SavedStands() { return platform::Services::Store().GetString("Stage1StandState", ""); }
  nlohmann::json Ui() { return Dump()["ui"]; }
};

}  // namespace

// The discount's first step costs 2 pets of level 4.
TEST_F(Boosts, AStepIsBoughtWithExactlyEnoughPetsAndRefusedWithOneTooFew) {
  struct Case {
    int pets;
    bool bought;
  };
  for (auto c : {Case{2, true}, Case{1, false}}) {
    // Each pair is a stand's content and its level: 2 is a pet, and {0, 0} holds none. The level 7
    // pet is there to show that a purchase leaves pets of other levels alone. The lists are named
    // because a braced list can't stand inside a conditional expression, and naming them keeps
    // their elements alive until Stands has read them.
    std::initializer_list<std::pair<int, int>> two = {{2, 4}, {2, 7}, {2, 4}, {0, 0}, {0, 0}, {0, 0}};
    std::initializer_list<std::pair<int, int>> one = {{2, 4}, {2, 7}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
    Start("set Stage1BuyPetDiscountLevel int 0\nset Stage1StandState string " + Stands(c.pets == 2 ? two : one) + "\n");
    Do(kOpenUpgrades);
    auto ui = Ui();
    EXPECT_EQ(ui[kDiscountRow + "TextCost"]["text"], std::to_string(c.pets) + "/2");
    EXPECT_EQ(ui[kDiscountRow + "ButtonUpgrade"]["interactable"], c.bought);
    EXPECT_EQ(ui["HUD/BottomRightGroup/ButtonDoubleMoney/TipBoostUpgrade"]["active"], c.bought);
    // Pressed anyway (the row's handler asked directly when the button is off).
    if (c.bought)
      Do("click " + kDiscountRow + "ButtonUpgrade\n");
    else
      Game().Popups()->PopupBoosts->Handlers[0]->OnUpgrade();
    EXPECT_EQ(Int("Stage1BuyPetDiscountLevel"), c.bought ? 1 : 0) << c.pets << " pets";
    EXPECT_EQ(PetsOfLevel(4), c.bought ? 0 : 1);
    EXPECT_EQ(PetsOfLevel(7), 1);
    // The pets paid are gone from the save too, with the level they bought.
    EXPECT_EQ(SavedStands().find("\"Level\":4") == std::string::npos, c.bought);
    // A refused purchase leaves the first step on offer, so there is no next price to look at.
    if (!c.bought) continue;
    // The next step's price is shown: 2 pets of level 6, none of which are on the board.
    ui = Ui();
    EXPECT_EQ(ui[kDiscountRow + "TextFrom"]["text"], "-2%");
    EXPECT_EQ(ui[kDiscountRow + "TextTo"]["text"], "-4%");
    EXPECT_EQ(ui[kDiscountRow + "TextLevel"]["text"], "1");
    EXPECT_EQ(ui[kDiscountRow + "TextCost"]["text"], "0/2");
    EXPECT_FALSE(ui["HUD/BottomRightGroup/ButtonDoubleMoney/TipBoostUpgrade"]["active"]);
  }
}

TEST_F(Boosts, TheLastRowIsTheMaximumAlsoForALevelSavedPastIt) {
  // The table ends at 24, so these are one step below the top, the top itself, and a saved level
  // beyond it.
  for (int level : {23, 24, 40}) {
    Start("set Stage1BuyPetDiscountLevel int " + std::to_string(level) + "\nset Stage1StandState string " +
          Stands({{2, 41}, {2, 41}, {2, 41}, {2, 41}, {0, 0}, {0, 0}}) + "\n");
    Do(kOpenUpgrades);
    if (level == 23) {
      // One step from the top: buying it leaves the row at its maximum.
      EXPECT_TRUE(Ui()[kDiscountRow + "ButtonUpgrade"]["interactable"]);
      Do("click " + kDiscountRow + "ButtonUpgrade\n");
      EXPECT_EQ(Int("Stage1BuyPetDiscountLevel"), 24);
    }
    auto ui = Ui();
    EXPECT_FALSE(ui[kDiscountRow + "ButtonUpgrade"]["active"]) << level;
    EXPECT_FALSE(ui[kDiscountRow + "NextArrow"]["active"]) << level;
    EXPECT_FALSE(ui[kDiscountRow + "TextTo"]["active"]) << level;
    EXPECT_FALSE(ui[kDiscountRow + "TextCost"]["active"]) << level;
    EXPECT_EQ(ui[kDiscountRow + "TextFrom"]["text"], "-50%") << level;
    EXPECT_FALSE(Game().Popups()->PopupBoosts->Handlers[0]->HasUpgrade());
    // The button is hidden by now, so the handler is called directly. At 24 and 40 the four level
    // 41 pets are still on the board, the same pets that could pay for the step from 23, so a
    // refusal there doesn't come from lacking pets. A saved 40 stays 40: it is treated as the
    // maximum without being rewritten.
    Game().Popups()->PopupBoosts->Handlers[0]->OnUpgrade();
    EXPECT_EQ(Int("Stage1BuyPetDiscountLevel"), level == 23 ? 24 : level) << "nothing more to buy";
  }
}

TEST_F(Boosts, TheMinimumPetLevelRaisesThePriceLevel) {
  // The first step normally asks for level 4, and the minimum of 6 lifts that to 6. Two pets of
  // each level are on the board, so either price could be paid, and the counts at the end show
  // which pair was taken.
  Start("set Stage1MinLevel int 6\nset Stage1StandState string " + Stands({{2, 6}, {2, 6}, {2, 4}, {2, 4}}) + "\n");
  auto* discount = Game().Popups()->PopupBoosts->Handlers[0];
  EXPECT_EQ(discount->ShownCostPetLevel(), 6);
  auto ui = Ui();
  EXPECT_EQ(ui[kDiscountRow + "CostIcon"]["sprite"], "11");  // level 6's picture
  Do(kOpenUpgrades + "click " + kDiscountRow + "ButtonUpgrade\n");
  EXPECT_EQ(PetsOfLevel(6), 0);
  EXPECT_EQ(PetsOfLevel(4), 2);
}

TEST_F(Boosts, TheDiscountReachesTheShopPrice) {
  Start("set Stage1MaxLevel int 9\nset Stage1Level int 5\nset Stage1StandState string " + Stands({{2, 4}, {2, 4}}) +
        "\n");
  Do("click HUD/ButtonShop\nframes 1\n");
  const std::string cost = "Popups/PopupShop/Main/Scroll/Content/Row_0/ButtonBuy/TextCost";
  // Copied out as a value, so it still holds the old text after the shop is closed and opened
  // again.
  const auto before = Ui()[cost]["text"];
  const double price = state::PetManager::Instance().Cost(2, 1);
  Do("click Popups/PopupShop/Main/ButtonClose\n" + kOpenUpgrades + "click " + kDiscountRow +
     "ButtonUpgrade\nframes 1\n");
  // The rate is widened from float on purpose: -0.02f differs from the double -0.02 by far more
  // than EXPECT_DOUBLE_EQ tolerates.
  EXPECT_DOUBLE_EQ(state::PetManager::Instance().Cost(2, 1), price + price * static_cast<double>(-0.02f));
  // The popups are closed in the reverse of the order they were opened, and the shop is opened
  // afresh before its price is read.
  Do("click Popups/PopupBoosts/Main/ButtonClose\nclick Popups/PopupUpgradeBoosts/Main/ButtonClose\n"
     "click HUD/ButtonShop\nframes 1\n");
  EXPECT_NE(Ui()[cost]["text"], before);
}

TEST_F(Boosts, TheGlobalAndOfflineUpgradesRaiseTheirRates) {
  Start("set Stage1StandState string " + Stands({{2, 5}, {2, 5}, {2, 6}, {2, 6}}) + "\n");
  Do(kOpenUpgrades +
     "click Popups/PopupBoosts/Main/RowGlobalMoneyEarn/ButtonUpgrade\n"
     "click Popups/PopupBoosts/Main/RowOfflineAdd/ButtonUpgrade\n");
  EXPECT_EQ(Int("Stage1GlobalMoneyEarnLevel"), 1);
  EXPECT_EQ(Int("Stage1OfflineAddLevel"), 1);
  // Compared with the float 0.1f widened to double, as a plain 0.1 would fall outside the
  // tolerance.
  EXPECT_DOUBLE_EQ(boosts::PerksManager::MoneyEarnGlobalRate(), 0.1f);
  EXPECT_DOUBLE_EQ(boosts::PerksManager::OfflineEarnAdd(), 0.1f);
  EXPECT_EQ(Ui()["Popups/PopupBoosts/Main/RowGlobalMoneyEarn/TextFrom"]["text"], "+10%");
}

// ---- Timed boosts ----

TEST_F(Boosts, DoubleMoneyCanBeBoughtWhileLessThanADayIsLeft) {
  Start("set Stage1Diamond int 100\nset DoubleMoneyTime int 82800\n");  // 23 hours
  Do("click HUD/BottomRightGroup/ButtonDoubleMoney\n");
  EXPECT_TRUE(Ui()[kBoostRow + "RowDoubleMoney/ButtonDiamonds"]["interactable"]);
  EXPECT_TRUE(Ui()[kBoostRow + "RowDoubleMoney/ButtonAds"]["interactable"]);
  Do("click " + kBoostRow + "RowDoubleMoney/ButtonDiamonds\n");
  // 82800 - 1 + 7200 = 89999 seconds, which is past the 86400 of a day, so the button must now be
  // off.
  EXPECT_EQ(Int("DoubleMoneyTime"), 23 * 3600 - 1 + 2 * 3600) << "the 23 hours less the second run, and two more";
  EXPECT_EQ(Int("Stage1Diamond"), 70);
  Do("seconds 0.2\n");
  EXPECT_FALSE(Ui()[kBoostRow + "RowDoubleMoney/ButtonDiamonds"]["interactable"]);
  // The 70 diamonds left would cover another 30, so only the time remaining can be what stops this
  // sale.
  Do("click " + kBoostRow + "RowDoubleMoney/ButtonDiamonds\n");
  EXPECT_EQ(Int("Stage1Diamond"), 70) << "a day or more left: nothing is sold";
}

TEST_F(Boosts, TheOpenAllBoostIsSoldOnlyOnceItHasRunOut) {
  Start("set Stage1Diamond int 100\nset TapOpenAllBoxTimer int 30\n");
  Do("click HUD/BottomRightGroup/ButtonDoubleMoney\nseconds 0.2\n");
  EXPECT_FALSE(Ui()[kBoostRow + "RowOpenAllBoxes/ButtonDiamonds"]["interactable"]);
  EXPECT_EQ(Ui()[kBoostRow + "RowOpenAllBoxes/TextDesc"]["text"], "Open all boxes once for 120 seconds!");
  // 31 seconds outlast the 30 that were saved, so the boost has ended before the click. The new
  // run is the full 120 seconds and costs 10 of the 100 diamonds.
  Do("seconds 31\nclick " + kBoostRow + "RowOpenAllBoxes/ButtonDiamonds\n");
  EXPECT_EQ(boosts::PerksManager::TapOpenAllBoxTimer().TimeLeftSeconds(), 120);
  EXPECT_EQ(Int("Stage1Diamond"), 90);
  Do("seconds 1\n");
  EXPECT_TRUE(Ui()["HUD/OpenAllBoxButton"]["active"]);
}

// Each boost as bought: how long it runs, and how full its bar is against the counter's
// capacity (a day for the two long ones, the tap boosts' own length for the others).
TEST_F(Boosts, EachBoostRunsItsOwnTimeAndItsBarReadsAgainstItsCapacity) {
  using boosts::PerksManager;
  struct Case {
    const char* row;
    // A plain function pointer is enough because the lambdas below capture nothing.
    int (*left)();
    int seconds, capacity;
  };
  const Case cases[] = {
      {"RowDoubleMoney", [] { return state::PlayerPrefsManager::DoubleMoneyTime(); }, 7200, 86400},
      {"RowSpeedUp", [] { return PerksManager::SpeedUpTimer().TimeLeftSeconds(); }, 7200, 86400},
      {"RowOpenAllBoxes", [] { return PerksManager::TapOpenAllBoxTimer().TimeLeftSeconds(); }, 120, 120},
      {"RowTapAutoMerge", [] { return PerksManager::TapMergePetTimer().TimeLeftSeconds(); }, 120, 120},
  };
  Start("set Stage1Diamond int 200\n");
  Do("click HUD/BottomRightGroup/ButtonDoubleMoney\n");
  // All four are bought without script time passing in between, so the 60 seconds that follow come
  // off each of them equally.
  for (const auto& c : cases) {
    Do("click " + kBoostRow + c.row + "/ButtonDiamonds\n");
    EXPECT_EQ(c.left(), c.seconds) << c.row;
  }
  EXPECT_EQ(Int("Stage1Diamond"), 200 - 30 - 30 - 10 - 10) << "each paid once";
  Do("seconds 60\n");
  const auto ui = Ui();
  for (const auto& c : cases) {
    EXPECT_EQ(c.left(), c.seconds - 60) << c.row;
    // After the minute RowDoubleMoney reads 7140 / 86400, about 0.08, while RowTapAutoMerge reads
    // 60 / 120, exactly half.
    EXPECT_FLOAT_EQ(ui[kBoostRow + c.row + "/Progress"]["value"].get<float>(),
                    static_cast<float>(c.seconds - 60) / static_cast<float>(c.capacity))
        << c.row;
  }
  EXPECT_EQ(ui[kBoostRow + "RowTapAutoMerge/TextTimer"]["text"], "01:00");
}

TEST_F(Boosts, TheSpeedUpIsTwoHoursAtTwiceTheSpeedAndShowsOnTheHud) {
  Start("set Stage1Diamond int 100\n");
  EXPECT_FALSE(Ui()["HUD/BoostSpeedUp"]["active"]);
  Do("click HUD/BottomRightGroup/ButtonDoubleMoney\nclick " + kBoostRow + "RowSpeedUp/ButtonDiamonds\nseconds 1.5\n");
  EXPECT_EQ(boosts::PerksManager::SpeedUpRatio(), 2.0f);
  // Time comes off in whole seconds on a beat that doesn't start with the purchase, so 1.5 seconds
  // of play take two: 7200 becomes 7198.
  EXPECT_EQ(boosts::PerksManager::SpeedUpTimer().TimeLeftSeconds(), 2 * 3600 - 2) << "two of its seconds have run";
  EXPECT_EQ(Int("Stage1SpeedUpX2Times"), 1);
  auto ui = Ui();
  EXPECT_TRUE(ui["HUD/BoostSpeedUp"]["active"]);
  EXPECT_EQ(ui["HUD/BoostSpeedUp/TextRate"]["text"], "2x");
  // The badge says how long the speed-up lasts (as of its last tenth-of-a-second refresh).
  const std::string lasts = ui["HUD/BoostSpeedUp/TextTimer"]["text"];
  // A starts-with test: anything from 01:59:50 to 01:59:59 passes, so the badge may lag slightly
  // behind the timer's 01:59:58.
  EXPECT_EQ(lasts.rfind("01:59:5", 0), 0u) << lasts;
}
