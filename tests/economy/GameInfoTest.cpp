/*
 * Checks the wallet: level, experience, diamonds and gold, how WalletView shows them and when
 * PlayerPrefsManager stores them. Levels, experience and diamonds reach the view and the store
 * within the call that changes them. Gold is different: a loop stores it every 0.2 seconds, and a
 * pause or quit writes whatever is still waiting, so the gold tests depend on how much time the
 * runner lets pass. Further tests cover the earning line, shop prices and unusable values found in
 * a save.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "economy/GameConst.h"
#include "economy/GameInfo.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "state/PlayerPrefsManager.h"
#include "support/DurableStore.h"
#include "support/EconomyFixture.h"
#include "ui/WalletView.h"

using economy::GameInfo;
using state::PlayerPrefsManager;

namespace {

class WalletTest : public economytest::EconomyFixture {};

TEST_F(WalletTest, ExperienceGainsOneLevelPerChangeAndKeepsTheSurplus) {
  info->SetExp(35);  // 10 leaves level 1; the rest waits for the next change
  EXPECT_EQ(info->Level(), 2);
  EXPECT_EQ(info->Exp(), 25);
  EXPECT_EQ(PlayerPrefsManager::Level(), 2);
  EXPECT_EQ(PlayerPrefsManager::Exp(), 25);
  EXPECT_FALSE(ShopMarkShown());

  // Handing in the same 25 again is enough to trigger the next step: level 2 takes 20, so 5 remain
  // out of the 30 that level 3 needs.
  info->SetExp(25);
  EXPECT_EQ(info->Level(), 3);
  EXPECT_EQ(info->Exp(), 5);
  EXPECT_EQ(PlayerPrefsManager::Exp(), 5);
  EXPECT_EQ(view->TextLevel->text, "3");
  EXPECT_EQ(view->TextExpLeft->text, "5");
  EXPECT_EQ(view->TextExpRight->text, "30");
  EXPECT_TRUE(ShopMarkShown());  // the shop opens at level 3
}

TEST_F(WalletTest, ALevelBeyondTheTableIsIgnored) {
  info->SetLevel(2);
  // The table ends at level 4, so 5 changes neither the wallet, the view nor the store. Skipping
  // from 2 to 4 is allowed.
  info->SetLevel(5);
  EXPECT_EQ(info->Level(), 2);
  EXPECT_EQ(view->TextLevel->text, "2");
  EXPECT_EQ(PlayerPrefsManager::Level(), 2);
  info->SetLevel(4);
  EXPECT_EQ(info->Level(), 4);
}

TEST_F(WalletTest, TheLastLevelShowsMaxAndExperienceKeepsCounting) {
  info->SetLevel(3);
  // Level 3 takes 30, so 31 reaches the last level with 1 left over.
  info->SetExp(31);
  EXPECT_EQ(info->Level(), 4);
  EXPECT_EQ(info->Exp(), 0);  // the surplus is dropped on arrival
  EXPECT_EQ(PlayerPrefsManager::Exp(), 0);
  EXPECT_EQ(view->TextExpMid->text, "MAX");
  EXPECT_EQ(view->TextExpLeft->text, "");
  EXPECT_EQ(view->TextExpRight->text, "");
  EXPECT_FLOAT_EQ(view->SliderExp->value(), view->SliderExp->maxValue);

  info->SetExp(12);
  // 12 + 100 = 112 goes far beyond the earlier thresholds, yet there is no further level to spend
  // it on.
  info->DebugAddExp(100);
  EXPECT_EQ(info->Level(), 4);
  EXPECT_EQ(info->Exp(), 112);
  EXPECT_EQ(PlayerPrefsManager::Exp(), 112);
  EXPECT_EQ(view->TextExpMid->text, "MAX");
}

TEST_F(WalletTest, TheFirstBarValueIsSetAndLaterOnesAnimate) {
  info->SetExp(5);
  // Level 1 needs 10, so 5 fills half of the bar, with no animation for the first value.
  EXPECT_FLOAT_EQ(view->SliderExp->value(), 0.5f);
  info->SetExp(8);
  // The second value starts an animation, so the bar still stands at 0.5 until time passes; a
  // quarter of a second is enough to reach 8 / 10.
  EXPECT_FLOAT_EQ(view->SliderExp->value(), 0.5f);
  run->Seconds(0.25);
  EXPECT_FLOAT_EQ(view->SliderExp->value(), 0.8f);
}

TEST_F(WalletTest, FlyingExperienceArrivesAtOnceWithOrWithoutTheTutorial) {
  info->DoFlyExp(3, {});
  // No frame is run, so the experience must be added within the call and not when a flying icon
  // lands.
  EXPECT_EQ(info->Exp(), 3);
  PlayerPrefsManager::SetIsFinishTutorial(true);
  info->DoFlyExp(4, {});
  EXPECT_EQ(info->Exp(), 7);
}

TEST_F(WalletTest, DiamondsAreShownAndStored) {
  int raised = -1;
  PlayerPrefsManager::OnDiamondChanged.Subscribe([&](int d) { raised = d; });
  info->SetDiamond(42);
  EXPECT_EQ(view->TextDiamond->text, "42");
  EXPECT_EQ(PlayerPrefsManager::Diamond(), 42);
  EXPECT_EQ(raised, 42);
}

TEST_F(WalletTest, GoldChangedTwiceWithinALoopIsStoredOnceWithTheLaterValue) {
  std::vector<double> stored;
  PlayerPrefsManager::OnMoneyChange.Subscribe([&](double m) { stored.push_back(m); });
  run->Frames(1);  // the wallet starts; its loops first run 0.2 s later
  info->SetMoney(5);
  run->Frames(2);
  info->SetMoney(1234567);
  // Two frames and 0.15 seconds make about 0.18, just before the loop is due; another 0.05 takes
  // it past 0.2. The 5 was replaced in the meantime and is never stored.
  run->Seconds(0.15);
  EXPECT_TRUE(stored.empty());
  run->Seconds(0.05);
  ASSERT_EQ(stored, std::vector<double>{1234567});
  EXPECT_DOUBLE_EQ(PlayerPrefsManager::Money(), 1234567);
  EXPECT_EQ(view->TextMoney->text, "1.23M");
  run->Seconds(1);
  EXPECT_EQ(stored.size(), 1u);  // nothing changed, nothing written
}

TEST_F(WalletTest, NeverHoldsADebtOrSomethingThatIsNotAnAmount) {
  info->SetMoney(40);
  info->SetMoney(std::numeric_limits<double>::quiet_NaN());
  // An amount that isn't finite is refused and the old one kept.
  EXPECT_EQ(info->Money(), 40);
  info->SetMoney(-std::numeric_limits<double>::infinity());
  EXPECT_EQ(info->Money(), 40);
  // 40 - 41 would be a debt of 1. Unlike the refused amounts, this one is accepted as 0.
  info->SetMoney(info->Money() - 41);
  EXPECT_EQ(info->Money(), 0);
  // Two amounts were refused, but the log holds a single warning.
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning, "The wallet was handed"), 1);
}

TEST_F(WalletTest, AGameSavedWithGoldThatIsNotANumberStartsWithNoneAndStoresThat) {
  platform::Services::Store().SetString("Stage1Money", "nan");
  // The wallet reads the store when it starts, so it is booted again to meet the broken value.
  Boot();
  EXPECT_EQ(info->Money(), 0);
  // The 0 is written although nobody changed the gold. Otherwise the unusable text would stay in
  // the save until the next income.
  run->Seconds(0.25);
  EXPECT_EQ(platform::Services::Store().GetString("Stage1Money", ""), "0");
  info->SetMoney(info->Money() + 30);  // it earns and buys again
  run->Seconds(0.25);
  EXPECT_EQ(PlayerPrefsManager::Money(), 30);
}

TEST_F(WalletTest, TheEarningLineIsRefreshedEveryFifthOfASecond) {
  PlayerPrefsManager::SetMoneyEarn(10);
  run->Frames(1);
  // The wallet has started, but its loop is not due yet, so the line is still empty.
  EXPECT_EQ(view->TextMoneyEarn->text, "");
  run->Seconds(0.2);
  // A table earning of 10 a three-second cycle: 3.33 gold a second.
  EXPECT_EQ(view->TextMoneyEarn->text, "3.33/s  (1x)");
  EXPECT_EQ(view->TextMoneyEarn->color, view->TextMoneyEarnColor[0]);
}

struct EarnLineCase {
  double rate;
  double goldPerSecond;
  const char* text;
  int colour;
};

TEST(EarningLine, CutsTheMultiplierToOneDecimalAndPicksTheColourBand) {
  // Values are cut, not rounded: 99.999 shows as 99.99 and 1.99x as 1.9x. From 100 on the decimals
  // go, so 100.5 reads 100. The colour follows the uncut rate: 1.99 is still in band 0, 2.5 in
  // band 1, 4 and 7.99 in band 2, and 8 in band 3.
  const EarnLineCase cases[] = {
      {2.97, 297, "297/s  (2.9x)", 1},    {8, 8000, "8.00K/s  (8x)", 3}, {1, 10, "10/s  (1x)", 0},
      {1.99, 1.999, "1.99/s  (1.9x)", 0}, {2.5, 5, "5/s  (2.5x)", 1},    {4, 0.33, "0.33/s  (4x)", 2},
      {1, 99.999, "99.99/s  (1x)", 0},    {1, 100.5, "100/s  (1x)", 0},  {7.99, 0, "0/s  (7.9x)", 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ui::WalletView::MoneyEarnText(c.rate, c.goldPerSecond), c.text) << c.rate;
    EXPECT_EQ(ui::WalletView::MoneyEarnColorIndex(c.rate), c.colour) << c.rate;
  }
}

TEST(ShopPrices, GrowFasterForHigherPetLevels) {
  // This is 1.13 as a float, widened to double. Computing with a double 1.13 would give a slightly
  // different price and fail the exact comparison at the end.
  const double one = 100 * 1.1299999952316284;
  // The pairs stand on both edges of each step. A base price of 100 costs about 113 up to level
  // 30, twice that from 31, three times from 35, four times from 40 and five times from 45.
  const std::pair<int, double> cases[] = {{1, 1}, {30, 1}, {31, 2}, {34, 2}, {35, 3},
                                          {39, 3}, {40, 4}, {44, 4}, {45, 5}, {50, 5}};
  for (auto [level, m] : cases) EXPECT_DOUBLE_EQ(economy::GameConst::GetCostUpgrade(100, level), one * m) << level;
  EXPECT_EQ(economy::GameConst::GetCostUpgrade(100, 30), one);  // the float rate widened, exactly
}

}  // namespace

TEST_F(WalletTest, GoldNotYetStoredIsWrittenWhenTheAppStops) {
  Boot();
  run->Seconds(1);
  info->SetMoney(1234.5);  // earned after the last 0.2 s store
  // No frame runs after the change, so the 0.2-second loop has no chance to store it: the pause
  // has to, and later the quit.
  scene->SendApplicationPause(true);
  EXPECT_EQ(PlayerPrefsManager::Money(), 1234.5);
  info->SetMoney(2000);
  scene->SendApplicationQuit();
  EXPECT_EQ(PlayerPrefsManager::Money(), 2000);
}

// The gold earned in all counts what comes in and never what is spent, and is stored with the
// gold in one write, so a kill can neither lose it nor count it twice.
TEST_F(WalletTest, GoldEarnedInAllCountsIncomeNotSpendingAndIsStoredWithTheGold) {
  auto store = std::make_shared<support::DurableStore>();
  // This store keeps what each write contained, which shows whether two values were stored
  // together.
  platform::Services::SetStore(store);
  run->Frames(1);
  info->SetMoney(100);
  info->SetMoney(info->Money() - 70);   // a purchase
  info->SetMoney(info->Money() + 50);   // income again
  info->SetMoney(std::numeric_limits<double>::quiet_NaN());  // refused: nothing came in
  // Throws away the writes so far, so the search below sees those of the coming loop.
  store->TakeStored();
  run->Seconds(0.2);
  // The rest of the scene may store its own things meanwhile: the write that first holds the
  // gold holds its total too.
  auto stored = store->TakeStored();
  auto first = std::find_if(stored.begin(), stored.end(), [](const auto& s) { return s.count("Stage1Money") > 0; });
  ASSERT_NE(first, stored.end());
  auto both = support::Pick(*first, {"Stage1Money", "Stage1MoneyEarnedTotal"});
  EXPECT_EQ(both.size(), 2u);
  EXPECT_DOUBLE_EQ(PlayerPrefsManager::Money(), 80);
  // Income is 100 + 50 = 150; the purchase of 70 lowers the gold to 80 but not the total.
  EXPECT_DOUBLE_EQ(PlayerPrefsManager::MoneyEarnedTotal(), 150);
  // Losing all the gold counts as spending too, so the total stays at 150.
  info->SetMoney(0);
  run->Seconds(0.2);
  EXPECT_DOUBLE_EQ(PlayerPrefsManager::MoneyEarnedTotal(), 150);
}

TEST(StatisticsPrefs, TotalsAndAccessibilityValuesThatAreNoneOfTheGamesReadAsTheirDefaults) {
  platform::Services::SetStore(std::make_shared<platform::MemoryStore>());
  auto& store = platform::Services::Store();
  for (const char* text : {"nan", "-5", "inf", "gold"}) {
    store.SetString("Stage1MoneyEarnedTotal", text);
    store.SetString("Stage1BackEarnTotal", text);
    EXPECT_EQ(PlayerPrefsManager::MoneyEarnedTotal(), 0) << text;
    EXPECT_EQ(PlayerPrefsManager::BackEarnTotal(), 0) << text;
  }
  store.SetInt("Stage1PlaySeconds", -40);
  EXPECT_EQ(PlayerPrefsManager::PlaySeconds(), 0);
  // The sizes offered are 100, 125 and 150. Anything else reads as 100 and isn't moved to the
  // nearest one: 124 does not become 125.
  for (int percent : {0, 99, 101, 124, 200, -125}) {
    store.SetInt("TextSizePercent", percent);
    EXPECT_EQ(PlayerPrefsManager::TextSizePercent(), 100) << percent;
  }
  for (int percent : {100, 125, 150}) {
    PlayerPrefsManager::SetTextSizePercent(percent);
    EXPECT_EQ(PlayerPrefsManager::TextSizePercent(), percent);
  }
  // A stored 7 is neither 0 nor 1, so the switch reads as its default, off.
  store.SetInt("IsReducedMotion", 7);
  EXPECT_FALSE(PlayerPrefsManager::IsReducedMotion());
  PlayerPrefsManager::SetIsHighContrast(true);
  EXPECT_TRUE(PlayerPrefsManager::IsHighContrast());
}
