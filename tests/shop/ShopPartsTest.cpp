/*
 * Checks the pieces around the shop in small hand-built scenes, and then the shop inside the full
 * game scene. In the small scenes a test creates the objects, assigns the script fields itself and
 * runs a step of zero seconds before it looks at results. Diamonds are held both by
 * PlayerPrefsManager and by the GameInfo wallet, so the button test sets both before each press.
 * The last test installs tables and saved progress first, creates the game, and then walks from
 * the hint into the shop and out again.
 */
#include <gtest/gtest.h>

#include "app/GameScene.h"
#include "economy/GameInfo.h"
#include "monetization/Popup_DiamondShop.h"
#include "platform/Scene.h"
#include "services/analytics/OrvAnalytics.h"
#include "shop/Button_CostDiamonds.h"
#include "shop/NewShopTip.h"
#include "shop/PopupShop.h"
#include "shop/PopupShopTips.h"
#include "support/ConfigFixture.h"
#include "state/PlayerPrefsManager.h"
#include "ui/PopupManager.h"

using state::PlayerPrefsManager;

namespace {

// Main is created before the script is added, so it is already there whenever the script looks for
// it. It is also the root's first child, which the hint test relies on.
template <typename T>
T* MakePopup(platform::Scene& s, const std::string& name) {
  auto* root = s.CreateObject(name);
  s.CreateObject("Main", root);
  return root->AddComponent<T>();
}

TEST(ButtonCostDiamonds, TakesTheDiamondsItselfOrSendsThePlayerToTheDiamondShop) {
  platform::Scene scene{1};
  auto* pm = scene.CreateObject("PopupManager")->AddComponent<ui::PopupManager>();
  pm->PopupDiamondShopScript = MakePopup<monetization::Popup_DiamondShop>(scene, "DiamondShop");
  auto* wallet = scene.CreateObject("GameInfo")->AddComponent<economy::GameInfo>();
  auto* obj = scene.CreateObject("Button");
  auto* button = obj->AddComponent<platform::Button>();
  auto* text = scene.CreateObject("Text", obj)->AddComponent<platform::Text>();
  PlayerPrefsManager::SetDiamond(3);
  // 3 diamonds against a cost of 5, so the first press has to be refused.
  wallet->SetDiamond(3);
  auto* pay = obj->AddComponent<shop::Button_CostDiamonds>();
  pay->DiamondCost = 5;
  pay->DiamondCostText = text;
  pay->Label = "Spin";
  int succeeded = 0;
  pay->OnCostDiamondSucceeded.Subscribe([&] { ++succeeded; });
  scene.Step(0);
  // TheButton was not assigned above; it can only match if the script found the button on its own
  // object.
  EXPECT_EQ(pay->TheButton, button);
  pay->UpdateButtonStaus();
  EXPECT_EQ(text->text, "5");
  EXPECT_EQ(text->color, pay->NotEnoughColor);
  // Guards the check before it: with two equal colours that one would pass in either state.
  EXPECT_NE(pay->NotEnoughColor, pay->NormalColor);

  scene.Click(obj);
  EXPECT_EQ(succeeded, 0);
  EXPECT_TRUE(pm->PopupDiamondShopScript->IsShow());
  EXPECT_EQ(wallet->Diamond(), 3);

  // Any change of the saved diamonds redraws the cost.
  PlayerPrefsManager::SetDiamond(8);
  wallet->SetDiamond(8);
  // Neither a step nor a call to UpdateButtonStaus comes after the setters, so the redraw must
  // happen within them.
  EXPECT_EQ(text->color, platform::Color::White());
  scene.Click(obj);
  EXPECT_EQ(succeeded, 1);
  // 8 - 5 = 3. The subscriber only counts, so the button itself took the diamonds.
  EXPECT_EQ(wallet->Diamond(), 3);
  // The diamonds spent, reported under the description the button was given.
  const auto& hits = services::OrvAnalytics::Recent();
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.back().category, "CostDiamonds");
  EXPECT_EQ(hits.back().action, "BuySomething");
  EXPECT_EQ(hits.back().label, "Spin");
  EXPECT_EQ(hits.back().value, 5);

  // Gone: no longer listening.
  const auto listeners = PlayerPrefsManager::OnDiamondChanged.Count();
  scene.Destroy(obj);
  // The step gives the destroy time to take effect before listeners are counted.
  scene.Step(0);
  EXPECT_EQ(PlayerPrefsManager::OnDiamondChanged.Count(), listeners - 1);
  // A subscription left behind would be called here for an object that is gone.
  PlayerPrefsManager::SetDiamond(1);
}

TEST(ShopTips, ItsButtonClosesTheHintAndOpensTheShop) {
  platform::Scene scene{1};
  auto* pm = scene.CreateObject("PopupManager")->AddComponent<ui::PopupManager>();
  pm->PopupShopScript = MakePopup<shop::PopupShop>(scene, "Shop");
  auto* tips = MakePopup<shop::PopupShopTips>(scene, "ShopTips");
  pm->PopupShopTipsScript = tips;
  // Child 0 is the Main that MakePopup created, so the button sits where the game's own path
  // Popups/PopupShopTips/Main/ButtonShop has it.
  tips->ButtonShop = scene.CreateObject("ButtonShop", tips->gameObject().GetChild(0));
  scene.Step(0);
  tips->ShowShopTips();
  EXPECT_TRUE(tips->IsShow());
  scene.Click(tips->ButtonShop);
  EXPECT_FALSE(tips->IsShow());
  EXPECT_TRUE(pm->PopupShopScript->IsShow());
}

TEST(NewShopTip, ShowsItsIconAtStartAndEverySecondButNeverHidesIt) {
  platform::Scene scene{1};
  auto* icon = scene.CreateObject("Icon");
  // Switched off first, so that an active icon can only be the work of the tip.
  icon->SetActive(false);
  auto* tip = scene.CreateObject("Tip")->AddComponent<shop::NewShopTip>();
  tip->TipIcon = icon;
  scene.Step(0);
  EXPECT_TRUE(icon->activeSelf());
  icon->SetActive(false);
  // Half a second is too short for the next showing; the 0.6 that follows brings the sum to 1.1,
  // past the full second.
  scene.Step(0.5f);
  EXPECT_FALSE(icon->activeSelf());
  scene.Step(0.6f);
  EXPECT_TRUE(icon->activeSelf());
  scene.Destroy(&tip->gameObject());
  scene.Step(0);
  icon->SetActive(false);
  // Two seconds would be enough for a live tip to show the icon again, so staying hidden proves
  // that its timer died with it.
  scene.Step(2);
  EXPECT_FALSE(icon->activeSelf());
}

// The game's own scene: the shop is laid out, its rows reachable by path, and the hint leads
// into it.
TEST(ShopInTheGame, RowsAndControlsAreReachableByPath) {
  // Tables and progress go in before Create, so the scene starts from them. With MaxLevel 6, rows
  // 0 and 1 sell for gold and row 2 is the first diamond offer, the one looked up below.
  configtest::InstallFixtureTables();
  PlayerPrefsManager::SetIsFinishTutorial(true);
  PlayerPrefsManager::SetMaxLevel(6);
  auto game = app::GameScene::Create();
  auto& scene = game->scene();
  scene.Step(0);
  auto* shop = shop::PopupShop::Instance();
  ASSERT_NE(shop, nullptr);
  // 44 rows make Row_43 the last one, which the path list uses.
  ASSERT_EQ(shop->ShopElementList.size(), 44u);
  for (const char* path : {"Popups/PopupShop/Main/ButtonClose", "Popups/PopupShop/Main/Scroll/Content/Gift/ButtonGift",
                           "Popups/PopupShop/Main/Scroll/Content/Gift/ButtonSpeedUp",
                           "Popups/PopupShop/Main/Scroll/Content/Row_0/ButtonBuy",
                           "Popups/PopupShop/Main/Scroll/Content/Row_43/ButtonBuy",
                           "Popups/PopupShop/Main/Scroll/Content/Row_2/DiamondsButton",
                           "Popups/PopupShopTips/Main/ButtonShop"})
    EXPECT_NE(scene.Find(path), nullptr) << path;
  // Here the game scene itself has to connect the wallet canvas; no test code assigns it.
  EXPECT_NE(shop->CanvasMoneyGroup, nullptr);

  game->Popups()->ShowPopupShopTips();
  scene.Click(scene.Find("Popups/PopupShopTips/Main/ButtonShop"));
  EXPECT_TRUE(shop->IsShow());
  scene.Click(scene.Find("Popups/PopupShop/Main/ButtonClose"));
  EXPECT_FALSE(shop->IsShow());
}

}  // namespace
