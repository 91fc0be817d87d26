/*
 * Checks what the boost badges on the HUD and the double-money popup display. The fixture builds
 * the widgets by hand in an empty scene, next to a PerksManager whose timers and multipliers feed
 * them. A test switches on a boost through static calls or stored preferences, lets the runner
 * pass a little time so the badges refresh, and then reads their texts.
 */
#include <gtest/gtest.h>

#include "boosts/PerksManager.h"
#include "boosts/PopupUpgradeBoosts.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/headless/HeadlessRunner.h"
#include "state/PlayerPrefsManager.h"

using boosts::PerksManager;
using state::PlayerPrefsManager;

namespace {

// The scene is declared before the runner, which holds on to it, so it has to be constructed
// first. The raw pointers refer to components that live in the scene.
class BoostScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Services::Clock().SetFixed(platform::DateTime(2026, 12, 23, 8, 0, 0));
    perks = scene.CreateObject("PerksManager")->AddComponent<PerksManager>();
    auto* hud = scene.CreateObject("HUD");
    speed = hud->AddComponent<boosts::UpdatePerksHUD_SpeedUp>();
    speed->BoostSpeedUp = scene.CreateObject("BoostSpeedUp", hud);
    speed->text = speed->BoostSpeedUp->AddComponent<platform::Text>();
    speed->SpeedTimer = scene.CreateObject("Timer", speed->BoostSpeedUp)->AddComponent<platform::Text>();
    money = hud->AddComponent<boosts::UpdatePerksHUD_XMoney>();
    money->BoostDoubleMoney = scene.CreateObject("BoostDoubleMoney", hud);
    money->text = money->BoostDoubleMoney->AddComponent<platform::Text>();
    money->MoneyTimer = scene.CreateObject("Timer", money->BoostDoubleMoney)->AddComponent<platform::Text>();
    // A step of zero seconds starts the components without using up any boost time.
    scene.Step(0);
  }
  platform::Scene scene{1};
  platform::HeadlessRunner run{scene, 60};
  PerksManager* perks = nullptr;
  boosts::UpdatePerksHUD_SpeedUp* speed = nullptr;
  boosts::UpdatePerksHUD_XMoney* money = nullptr;
};

}  // namespace

// Each badge says how long its factor lasts: until the first of the boosts behind it runs out.
TEST_F(BoostScreens, TheSpeedBadgeShowsTheFactorAndHowLongItLasts) {
  run.Seconds(0.2);
  EXPECT_FALSE(speed->BoostSpeedUp->activeSelf());
  boosts::PopupUpgradeBoosts::AddSpeedUpX2();
  run.Seconds(1.0);
  EXPECT_TRUE(speed->BoostSpeedUp->activeSelf());
  EXPECT_EQ(speed->text->text, "2x");
  // The boost lasts two hours, and one second of it has passed.
  EXPECT_EQ(speed->SpeedTimer->text, "01:59:59");
  PerksManager::SpeedUpTimer4X().AddSeconds(60);
  PerksManager::SetSpeedUpMultiplyTimesAdd(4);
  run.Seconds(1.0);
  // The factors multiply, 2 x 4 = 8, and 8x holds only while both run. The badge therefore
  // switches from the two-hour timer to the one-minute one.
  EXPECT_EQ(speed->text->text, "8x");
  EXPECT_EQ(speed->SpeedTimer->text, "00:59");
}

TEST_F(BoostScreens, TheMoneyBadgeCutsTheFactorToOneDecimal) {
  // The upgrade level picks the row, and its third number is added to 1: level 1 gives 1.68.
  perks->CostConfig_GlobalMoneyEarn = {{0, 0, 0}, {0, 0, 0.68f}};
  PlayerPrefsManager::SetGlobalMoneyEarnLevel(1);
  run.Seconds(0.2);
  EXPECT_FALSE(money->BoostDoubleMoney->activeSelf()) << "1.68 is below 2";
  PlayerPrefsManager::SetDoubleMoneyTime(600);
  run.Seconds(0.2);
  EXPECT_TRUE(money->BoostDoubleMoney->activeSelf());
  // 1.68 x 2 = 3.36 is cut to 3.3, where rounding would show 3.4.
  EXPECT_EQ(money->text->text, "3.3x");
  EXPECT_EQ(money->MoneyTimer->text, "10:00");
  PlayerPrefsManager::SetXMoneyEarnAdd(3);
  PerksManager::MoneyXTimer().AddSeconds(90);
  run.Seconds(0.2);
  // 3.36 x 3 = 10.08, and a zero after the cut is left out, hence 10x. The 90 seconds of the new
  // boost end before the 600 of the other, so they are the time shown.
  EXPECT_EQ(money->text->text, "10x");
  EXPECT_EQ(money->MoneyTimer->text, "01:30");
}

TEST_F(BoostScreens, ASpeedBoostAloneLeavesTheMoneyBadgeDown) {
  // Pets earning twice as fast earn no more per round: the money badge has nothing to say.
  boosts::PopupUpgradeBoosts::AddSpeedUpX2();
  run.Seconds(0.2);
  ASSERT_TRUE(speed->BoostSpeedUp->activeSelf());
  EXPECT_FALSE(money->BoostDoubleMoney->activeSelf()) << "it read " << money->text->text;
  PlayerPrefsManager::SetDoubleMoneyTime(600);
  run.Seconds(0.2);
  EXPECT_TRUE(money->BoostDoubleMoney->activeSelf());
  // With both boosts on, the badge shows the money factor of 2 alone, not 2 x 2 = 4.
  EXPECT_EQ(money->text->text, "2x");
}

TEST_F(BoostScreens, TheOlderDoubleMoneyOfferClosesAtADayAndAddsTwoHours) {
  auto* root = scene.CreateObject("PopupDoubleMoney");
  auto* popup = root->AddComponent<boosts::PopupDoubleMoney>();
  popup->ButtonDoIt = scene.CreateObject("ButtonDoIt", root);
  popup->ButtonDoItScript = popup->ButtonDoIt->AddComponent<platform::Button>();
  popup->RectTransformLight = scene.CreateObject("Light", root);
  popup->SliderTime = scene.CreateObject("Slider", root)->AddComponent<platform::Slider>();
  popup->TextRemainTime = scene.CreateObject("Time", root)->AddComponent<platform::Text>();
  // One second more than a day (86400), so the offer must be closed as soon as the popup starts.
  PlayerPrefsManager::SetDoubleMoneyTime(86401);
  scene.Step(0);
  EXPECT_FALSE(popup->RectTransformLight->activeSelf());
  EXPECT_FALSE(popup->ButtonDoItScript->interactable);
  PlayerPrefsManager::SetDoubleMoneyTime(3600);
  popup->OnUseDiamondAdd();
  // No frame runs after the call, so it refreshes the button, the text and the slider itself. 3600
  // + 7200 = 10800 seconds are three hours, an eighth of the slider's day.
  EXPECT_EQ(PlayerPrefsManager::DoubleMoneyTime(), 3600 + 7200);
  EXPECT_TRUE(popup->ButtonDoItScript->interactable);
  EXPECT_EQ(popup->TextRemainTime->text, "3:00:00");
  EXPECT_FLOAT_EQ(popup->SliderTime->value(), 10800.0f / 86400.0f);
}
