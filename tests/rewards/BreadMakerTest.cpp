// The bread maker's contents from the clock, its capacity steps and a collection.
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "rewards/PopupBackEarn.h"
#include "rewards/PopupBreadMaker.h"
#include "services/analytics/OrvAnalytics.h"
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
  const Case cases[] = {
      {7200, 30, 0, 0.6000000000000001 * 18000},   // capped at the 30 minutes
      {1800, 30, 3000, 0.6000000000000001 * 36000},  // double money covered it all: paid twice
      {1800, 30, 1000, 0.6000000000000001 * 28000},  // the covered 1000 s paid twice
      {60, 30, 0, 0},
      {61, 30, 0, 0.6000000000000001 * 610},
      {7200, 720, 0, 0.6000000000000001 * 72000},
      {-300, 30, 0, 0},  // a collection "in the future" (the clock was set back)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ago);
    CollectedSecondsAgo(c.ago);
    PlayerPrefsManager::SetBreadMakerEarnMinutes(c.capacity);
    PlayerPrefsManager::SetDoubleMoneyTime(c.doubleMoney);
    EXPECT_DOUBLE_EQ(PopupBreadMaker::GetOfflineMoney(), c.contents);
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
};

TEST_F(BreadMakerPopup, CapacityGrowsInHalfHoursToTwelveHours) {
  for (int expected = 60; expected <= 720; expected += 30) {
    bread->AddCapacity();
    EXPECT_EQ(PlayerPrefsManager::BreadMakerEarnMinutes(), expected);
  }
  bread->AddCapacity();
  EXPECT_EQ(PlayerPrefsManager::BreadMakerEarnMinutes(), 720);
  EXPECT_EQ(bread->BreadMakerCapacity->value(), 1.0f);
  EXPECT_EQ(bread->CapacityTimer->text, "12:00");
}

TEST_F(BreadMakerPopup, CollectingPaysTheContentsOnceThroughTheWelcomeBack) {
  CollectedSecondsAgo(7200);
  bread->Show();
  EXPECT_EQ(bread->CapacityTimer->text, "00:30");
  EXPECT_TRUE(bread->CollectButton->interactable);
  bread->CollectGold();
  EXPECT_TRUE(back->IsShow());
  EXPECT_DOUBLE_EQ(back->Earn, 0.6000000000000001 * 18000);
  EXPECT_EQ(PopupBreadMaker::CollectTime(), kNow);
  EXPECT_TRUE(PopupBreadMaker::Collected());
  EXPECT_FALSE(bread->CollectButton->interactable);
  auto& hit = services::OrvAnalytics::Recent().back();
  EXPECT_EQ(hit.category, "Toaster");
  EXPECT_EQ(hit.label, "30");
  EXPECT_EQ(hit.value, -1);
  back->MoveOutScreen();
  bread->CollectGold();  // nothing left: nothing happens
  EXPECT_FALSE(back->IsShow());
}

}  // namespace
