/*
 * Drives the shop's free gift, the adverts around it and the wallet canvas, inside a scene that
 * ShopFixture builds. A test prepares the saved values, calls Start, opens the shop and then
 * presses a control by its path or calls the shop's handler directly. The gift cooldown lives in
 * two places, a saved value in PlayerPrefsManager and a running one in system, so a test that
 * needs an exact time may have to write both. Outcomes are read from widget fields, analytics
 * hits, board stands and the log.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/SystemTools.h"
#include "monetization/AdShowResult.h"
#include "platform/Canvas.h"
#include "platform/Log.h"
#include "services/analytics/OrvAnalytics.h"
#include "support/ShopFixture.h"
#include "ui/PageClick.h"
#include "ui/kit/LocaliztionManager.h"

using monetization::AdShowResult;
using shoptest::PlayerPrefsManager;
using shoptest::ShopFixture;

namespace {

// Matches on all four fields and also demands that trackLevelName is off. Position and age of the
// hit are not looked at, so a hit from an earlier step of the same history counts too.
bool Sent(const std::string& action, const std::string& label, long value) {
  for (auto& h : services::OrvAnalytics::Recent())
    if (h.category == "Game" && h.action == action && h.label == label && h.value == value && !h.trackLevelName)
      return true;
  return false;
}

TEST_F(ShopFixture, TheGiftButtonShowsReadyOrTheTimeLeft) {
  // Zero and negative times both mean ready. 125 seconds are 2 * 60 + 5, hence 0:02:05, and 3725
  // adds one hour of 3600 to that.
  struct Case {
    int time;
    bool ready;
    std::string text;
  } cases[] = {
      {0, true, ui::LocaliztionManager::Text(1000009)},
      {-5, true, ui::LocaliztionManager::Text(1000009)},
      {125, false, "0:02:05"},
      {3725, false, "1:02:05"},
  };
  Start();
  // One shop is redrawn for all cases, so each redraw must also undo the one before: 125 comes
  // right after -5 and has to turn a ready button grey again.
  for (auto& c : cases) {
    shop->CheckButtonState(c.time);
    EXPECT_EQ(shop->TextTime->text, c.text) << c.time;
    EXPECT_EQ(shop->ImageButtonGift->sprite, c.ready ? "btn_gift" : "btn_gift_grey") << c.time;
    EXPECT_EQ(shop->ImageButtonGift->raycastTarget, c.ready) << c.time;
    EXPECT_EQ(shop->ButtonGiftScript->interactable, c.ready) << c.time;
    EXPECT_EQ(shop->RectTransformLight->anchoredPosition().x, c.ready ? 0.0f : 10000.0f) << c.time;
  }
}

TEST_F(ShopFixture, OpeningTheShopDrawsTheGiftFromTheCooldown) {
  PlayerPrefsManager::SetFreeGiftTime(90);
  Start();
  // Set again after Start, so that the 0:01:30 expected below does not depend on what Start did
  // with the running time.
  system->SetFreeGiftTime(90);
  shop->ShowShop();
  EXPECT_EQ(shop->TextTime->text, "0:01:30");
  EXPECT_FALSE(shop->ButtonGiftScript->interactable);
}

TEST_F(ShopFixture, AReadyGiftIsAClosedGiftBoxOnTheBoard) {
  PlayerPrefsManager::SetFreeGiftTime(0);
  Start();
  shop->ShowShop();
  Click(kGift);
  // The first gift lands on stand 0, which is why the last check looks for an unwanted second one
  // on stand 1.
  auto gift = On(0);
  EXPECT_TRUE(gift.box);
  EXPECT_FALSE(gift.pet);
  EXPECT_EQ(gift.type, board::EBoxType::Gift);
  EXPECT_EQ(gift.level, 1);
  EXPECT_TRUE(Sent("Click.FreeGift", "Value", 1));
  EXPECT_TRUE(shop->IsShow());
  // The ten-minute cooldown starts (its first tick may already have run), and the button shows it.
  EXPECT_GE(system->FreeGiftTime(), 599);
  EXPECT_LE(system->FreeGiftTime(), 600);
  EXPECT_EQ(PlayerPrefsManager::FreeGiftTime(), system->FreeGiftTime());
  // The text is worked out from the running time, not written as a constant, because that time may
  // be 600 or 599 here.
  EXPECT_EQ(shop->TextTime->text, foundation::SystemTools::TimeString(system->FreeGiftTime()));
  EXPECT_FALSE(shop->ButtonGiftScript->interactable);
  Click(kGift);  // no second gift
  EXPECT_EQ(On(1).box, false);
}

// The gift can be taken from player level 3, and only once the cooldown is over; the HUD's
// shop marker goes whenever the gift is not to be had.
TEST_F(ShopFixture, TheGiftWaitsForPlayerLevelThreeAndTheCooldown) {
  // {2, 0} fails on the level alone and {3, 40} on the cooldown alone, so each condition is seen
  // to refuse the gift by itself.
  struct Case {
    int playerLevel;
    int cooldown;
    bool taken;
    bool markerStays;
  } cases[] = {{1, 0, false, false}, {2, 0, false, false}, {3, 0, true, true}, {3, 40, false, false}};
  for (auto& c : cases) {
    PlayerPrefsManager::SetLevel(c.playerLevel);
    PlayerPrefsManager::SetFreeGiftTime(c.cooldown);
    Start();
    auto* page = scene->CreateObject("PageClick")->AddComponent<ui::PageClick>();
    page->ImageExclamationShop = scene->CreateObject("ImageExclamationShop");
    system->SetFreeGiftTime(c.cooldown);
    Frame();
    page->ShowExclamationShop();
    shop->ShowShop();
    // Read only after both ShowExclamationShop and ShowShop, so it covers the joint result of the
    // two calls.
    EXPECT_EQ(page->ImageExclamationShop->activeSelf(), c.markerStays) << c.playerLevel << "/" << c.cooldown;
    // Called directly instead of through Click, so the refusal has to come from the handler and
    // cannot rest on a disabled button.
    shop->OnClickEvent(shop->ButtonGift);
    EXPECT_EQ(On(0).box, c.taken) << c.playerLevel << "/" << c.cooldown;
    EndScene();
  }
}

TEST_F(ShopFixture, OnlyAFinishedAdvertTakesFiveMinutesOffTheGift) {
  // A finished advert takes 300 seconds: 400 becomes 100, while 200 stops at 0 instead of going to
  // -100.
  struct Case {
    int before;
    AdShowResult result;
    int after;
  } cases[] = {
      {400, AdShowResult::Finished, 100}, {200, AdShowResult::Finished, 0}, {0, AdShowResult::Finished, 0},
      {400, AdShowResult::Skipped, 400},  {400, AdShowResult::Failed, 400},
  };
  Start();
  for (auto& c : cases) {
    system->SetFreeGiftTime(c.before);
    shop->AfterSpeedUpWithVideoAds(c.result);
    EXPECT_EQ(system->FreeGiftTime(), c.after) << c.before << " " << static_cast<int>(c.result);
  }
}

TEST_F(ShopFixture, TheSpeedUpButtonAsksForAnAdvert) {
  Start();
  system->SetFreeGiftTime(400);
  shop->ShowShop();
  Click(kSpeedUp);  // no advert network is ready: Failed
  // The press is reported even though the advert fails; only the cooldown stays as it was.
  EXPECT_TRUE(Sent("Click.SpeedUpFreeGift", "Value", 5));
  EXPECT_EQ(system->FreeGiftTime(), 400);
}

// Closing the shop shows an interstitial advert when something was bought since it opened,
// unless a finished rewarded advert came after the last purchase.
TEST_F(ShopFixture, AnInterstitialFollowsAShoppingTripWithAPurchase) {
  // In "obac" the advert cancels the purchase before it, so closing shows nothing; in "obabc" the
  // second purchase counts again. In "obcoc" the second visit buys nothing, so the total stays at
  // 1.
  struct Case {
    const char* steps;  // b: buy a pet, a: a finished rewarded advert, c: close, o: open
    int interstitials;
  } cases[] = {
      {"oc", 0}, {"obc", 1}, {"obbc", 1}, {"obac", 0}, {"obabc", 1}, {"obcoc", 1}, {"obcobc", 2},
  };
  for (auto& c : cases) {
    PlayerPrefsManager::SetMaxLevel(5);
    Start();
    SetMoney(1e15);
    // The log keeps growing from case to case, so requests are counted as a difference from this
    // value.
    const int before = platform::Log::Count(platform::LogLevel::Log, "Interstitial requested");
    for (const char* step = c.steps; *step; ++step) {
      switch (*step) {
        // The frame lets the rows be redrawn for the full wallet before a purchase is pressed.
        case 'o': shop->ShowShop(); Frame(); break;
        case 'b': Click(RowPath(0, "ButtonBuy")); break;
        case 'a': shop->AfterSpeedUpWithVideoAds(AdShowResult::Finished); break;
        case 'c': Click(kClose); break;
      }
    }
    EXPECT_FALSE(shop->IsShow()) << c.steps;
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Log, "Interstitial requested") - before, c.interstitials)
        << c.steps;
    EndScene();
  }
}

TEST_F(ShopFixture, TheWalletDrawsAboveTheShopWhileItIsOpen) {
  Start();
  auto* canvas = scene->CreateObject("TopCenterMoneyGroup")->AddComponent<platform::Canvas>();
  shop->CanvasMoneyGroup = canvas;
  shop->ShowShop();
  EXPECT_TRUE(canvas->overrideSorting);
  EXPECT_EQ(canvas->sortingLayerName, "Popup");
  EXPECT_EQ(canvas->sortingOrder, 1);
  Click(kClose);
  EXPECT_FALSE(shop->IsShow());
  // Closing has to undo all three settings that opening made, not just the override.
  EXPECT_FALSE(canvas->overrideSorting);
  EXPECT_EQ(canvas->sortingLayerName, "UI");
  EXPECT_EQ(canvas->sortingOrder, -1);
}

}  // namespace
