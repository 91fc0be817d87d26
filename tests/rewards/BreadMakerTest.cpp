// The bread maker's contents from the clock, its capacity steps and a collection.
#include <gtest/gtest.h>

#include <vector>

#include "economy/GameInfo.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "rewards/PopupBackEarn.h"
#include "rewards/PopupBreadMaker.h"
#include "services/analytics/OrvAnalytics.h"
#include "shop/Button_CostDiamonds.h"
#include "state/PlayerPrefsManager.h"
#include "ui/PopupManager.h"

using rewards::PopupBreadMaker;
using state::PlayerPrefsManager;

namespace {

const platform::DateTime kNow(2026, 12, 23, 8, 0, 0);

class BreadMaker : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Services::Clock().SetFixed(kNow);
    PlayerPrefsManager::SetMoneyEarn(10);
  }
  void CollectedSecondsAgo(int s) { PopupBreadMaker::SetCollectTime(kNow - platform::TimeSpan::FromSeconds(s)); }
};

TEST_F(BreadMaker, ContentsFollowTheClockUpToTheCapacity) {
  struct Case {
    int ago, capacity, doubleMoney;
    double contents;
  };
  // 10 gold a second: 0.6 of it for every second, and again for each second double money
  // covered.
  const Case cases[] = {
      {7200, 30, 0, 10800},     // capped at the 30 minutes
      {1800, 30, 3000, 21600},  // double money covered it all: every second paid twice
      {1800, 30, 1000, 16800},  // the 1000 s it covered paid twice
      {60, 30, 0, 0},
      {61, 30, 0, 366},
      {13 * 3600, 720, 0, 259200},  // twelve hours at most
      {13 * 3600, 750, 0, 259200},  // a capacity past the ceiling, from a save made elsewhere
      {-300, 30, 0, 0},             // a collection "in the future" (the clock was set back)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ago);
    CollectedSecondsAgo(c.ago);
    PlayerPrefsManager::SetBreadMakerEarnMinutes(c.capacity);
    PlayerPrefsManager::SetDoubleMoneyTime(c.doubleMoney);
    EXPECT_NEAR(PopupBreadMaker::GetOfflineMoney(), c.contents, 0.01);
  }
}

TEST_F(BreadMaker, ANewPlayerStartsEmptyWithHalfAnHour) {
  EXPECT_EQ(PopupBreadMaker::GetOfflineMoney(), 0);
  EXPECT_EQ(PlayerPrefsManager::BreadMakerEarnMinutes(), 30);
  EXPECT_EQ(PopupBreadMaker::CollectTime(), kNow);
}

class BreadMakerPopup : public BreadMaker {
 protected:
  void SetUp() override {
    BreadMaker::SetUp();
    auto* root = scene.CreateObject("PopupBreadMaker");
    auto* main = scene.CreateObject("Main", root);
    bread = root->AddComponent<PopupBreadMaker>();
    bread->MainGroup = main;
    bread->BreadMakerCapacity = scene.CreateObject("Bar", main)->AddComponent<platform::Slider>();
    bread->CapacityTimer = scene.CreateObject("Timer", main)->AddComponent<platform::Text>();
    bread->CurrentEarnMoney = scene.CreateObject("Money", main)->AddComponent<platform::Text>();
    bread->CollectButton = scene.CreateObject("Collect", main)->AddComponent<platform::Button>();
    auto* add = scene.CreateObject("AddMinutes", main);
    bread->BtnAddMinutes = add->AddComponent<shop::Button_CostDiamonds>();
    bread->BtnAddMinutes->TheButton = add->AddComponent<platform::Button>();
    wallet = scene.CreateObject("GameInfo")->AddComponent<economy::GameInfo>();
    auto* backRoot = scene.CreateObject("PopupBackEarn");
    scene.CreateObject("Main", backRoot);
    back = backRoot->AddComponent<rewards::PopupBackEarn>();
    auto* pm = scene.CreateObject("PopupManager")->AddComponent<ui::PopupManager>();
    pm->PopupBreadMaker = bread;
    pm->PopupBackEarnScript = back;
    bread->PopupBackEarnScript = back;
    scene.Step(0);
  }
  platform::Scene scene{1};
  PopupBreadMaker* bread = nullptr;
  rewards::PopupBackEarn* back = nullptr;
  economy::GameInfo* wallet = nullptr;
};

TEST_F(BreadMakerPopup, CapacityGrowsInHalfHoursToTwelveHoursAndNoFurther) {
  struct Case {
    int saved;
    std::vector<int> steps;  // the capacity after each step
    const char* shown;
  };
  const Case cases[] = {
      {30,
       {60,  90,  120, 150, 180, 210, 240, 270, 300, 330, 360, 390,
        420, 450, 480, 510, 540, 570, 600, 630, 660, 690, 720, 720},
       "12:00"},
      {700, {720, 720}, "12:00"},  // off the half-hour grid, as a save from elsewhere may be
      {720, {720}, "12:00"},
      {750, {720}, "12:00"},  // past the ceiling: it counts as twelve hours and grows no more
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    PlayerPrefsManager::SetBreadMakerEarnMinutes(c.saved);
    for (int expected : c.steps) {
      bread->AddCapacity();
      EXPECT_EQ(PlayerPrefsManager::BreadMakerEarnMinutes(), expected);
      // The save itself never holds a step past the ceiling, whatever reading it makes of one.
      if (c.saved <= 720) {
        EXPECT_EQ(platform::Services::Store().GetInt("Stage1BreadMakerEarnMinutes", 0), expected);
      }
    }
    EXPECT_EQ(bread->BreadMakerCapacity->value(), 1.0f);
    EXPECT_EQ(bread->CapacityTimer->text, c.shown);
    EXPECT_FALSE(bread->BtnAddMinutes->gameObject().activeSelf()) << "nothing more to buy";
  }
  PlayerPrefsManager::SetBreadMakerEarnMinutes(90);
  bread->UpdateUI();
  EXPECT_FLOAT_EQ(bread->BreadMakerCapacity->value(), 90.0f / 720.0f);
  EXPECT_EQ(bread->CapacityTimer->text, "01:30");
  EXPECT_TRUE(bread->BtnAddMinutes->gameObject().activeSelf());
}

TEST_F(BreadMakerPopup, CollectingPaysTheContentsOnceThroughTheWelcomeBack) {
  CollectedSecondsAgo(7200);
  wallet->SetMoney(500);
  bread->Show();
  EXPECT_EQ(bread->CapacityTimer->text, "00:30");
  EXPECT_TRUE(bread->CollectButton->interactable);
  scene.Click(&bread->CollectButton->gameObject());
  // Half an hour at 10 gold a second, 0.6 of it: into the wallet, and offered to multiply.
  EXPECT_NEAR(wallet->Money(), 500 + 10800, 0.01);
  EXPECT_TRUE(back->IsShow());
  EXPECT_NEAR(back->Earn, 10800, 0.01);
  EXPECT_EQ(PopupBreadMaker::CollectTime(), kNow);
  EXPECT_TRUE(PopupBreadMaker::Collected());
  EXPECT_FALSE(bread->CollectButton->interactable);
  auto& hit = services::OrvAnalytics::Recent().back();
  EXPECT_EQ(hit.category, "Toaster");
  EXPECT_EQ(hit.label, "30");
  EXPECT_EQ(hit.value, -1);
  back->MoveOutScreen();
  bread->CollectGold();  // nothing left: nothing happens
  EXPECT_NEAR(wallet->Money(), 500 + 10800, 0.01);
  EXPECT_FALSE(back->IsShow());
  // A minute later there is still nothing to take; past it, only what the new minute made.
  platform::Services::Clock().SetFixed(kNow + platform::TimeSpan::FromSeconds(60));
  bread->CollectGold();
  EXPECT_NEAR(wallet->Money(), 500 + 10800, 0.01);
  platform::Services::Clock().SetFixed(kNow + platform::TimeSpan::FromSeconds(61));
  bread->CollectGold();
  EXPECT_NEAR(wallet->Money(), 500 + 10800 + 366, 0.01);
}

}  // namespace
