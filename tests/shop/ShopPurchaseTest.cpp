/*
 * Follows a purchase from the press on a row to everything it changes: the board, the wallet, the
 * saved counts, the next price and the analytics. Open prepares two gold rows and two diamond
 * offers and shows the shop. Gold tests then fill the wallet and run a frame before pressing,
 * because the frame is what redraws a row as buyable. Refusals are proved by finding all of this
 * unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "services/analytics/OrvAnalytics.h"
#include "support/ShopFixture.h"

using shop::ShopElementState;
using shoptest::PlayerPrefsManager;
using shoptest::ShopFixture;

namespace {

using S = ShopElementState;
using Hit = services::OrvAnalytics::Hit;

// Searches from the newest hit backwards and gives null when there is none. The pointer leads into
// the history itself, so read it before another press adds a hit.
const Hit* LastHit(const std::string& action) {
  const auto& hits = services::OrvAnalytics::Recent();
  auto it = std::find_if(hits.rbegin(), hits.rend(), [&](const Hit& h) { return h.action == action; });
  return it == hits.rend() ? nullptr : &*it;
}

class ShopPurchase : public ShopFixture {
 protected:
  // Levels 2 and 3 for gold, 4 and 5 offered for 3 and 5 diamonds.
  void Open() {
    // Saved before Start, so the unlock pass already finds it.
    PlayerPrefsManager::SetMaxLevel(6);
    Start();
    shop->ShowShop();
  }
};

TEST_F(ShopPurchase, GoldBuysAnOpenedBoxOnTheFirstEmptyStandAndRaisesThePrice) {
  // With one price in the wallet nothing is left for the raised price. With ten, 3000 - 300 = 2700
  // still covers it.
  struct Case {
    double walletInPrices;
    S after;
  } cases[] = {{1, S::MoneyNotEnough}, {10, S::CanBuy}};
  for (auto& c : cases) {
    Open();
    // The fixture table's level-2 pet costs 300; each purchase raises it 1.13 (a float) times.
    const double price = 300;
    ASSERT_EQ(Row(0)->Cost(), price);
    SetMoney(price * c.walletInPrices);
    Frame();
    Click(RowPath(0, "ButtonBuy"));

    auto placed = On(0);
    // The box may already have opened into its pet, so either one counts, and the box type is
    // checked only while there is a box.
    EXPECT_TRUE(placed.box || placed.pet);
    EXPECT_EQ(placed.level, 2);
    if (placed.box) {
      EXPECT_EQ(placed.type, board::EBoxType::Normal);
    }
    EXPECT_DOUBLE_EQ(wallet->Money(), price * c.walletInPrices - price);
    EXPECT_EQ(PlayerPrefsManager::BuyTimes()[0], 1);
    EXPECT_EQ(PlayerPrefsManager::BuyCatsTimes(), 1);
    // The float nearest to 1.13 is 1.1299999952316284 as a double, and 300 times that falls just
    // short of 339. The exact comparison would catch a rate held as a double.
    EXPECT_EQ(Row(0)->Cost(), 338.9999985694885);
    EXPECT_EQ(Row(0)->State(), c.after);
    const Hit* hit = LastHit("Click.BuyDog");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->category, "Game");
    // The label is the row index, not the pet level, which is 2 here.
    EXPECT_EQ(hit->label, "0");
    EXPECT_EQ(hit->value, 1);
    EXPECT_FALSE(hit->trackLevelName);

    // The price in memory is the one the next start works out from the saved count.
    const double raised = Row(0)->Cost();
    shop->SetShpElementData();
    EXPECT_EQ(Row(0)->Cost(), raised);
    EndScene();
    // Saved counts outlive the scene. Without this reset the second case would start from the
    // raised price and fail at the 300 check.
    PlayerPrefsManager::SetBuyTimes({});
    PlayerPrefsManager::SetBuyCatsTimes(0);
  }
}

TEST_F(ShopPurchase, TheNextPurchaseGoesToTheNextEmptyStandAndCountsOn) {
  Open();
  SetMoney(1e12);
  Frame();
  Click(RowPath(1, "ButtonBuy"));
  Click(RowPath(1, "ButtonBuy"));
  // Row 1 sells level 3, as a row's level is its index plus 2.
  EXPECT_EQ(On(0).level, 3);
  EXPECT_EQ(On(1).level, 3);
  EXPECT_EQ(PlayerPrefsManager::BuyTimes()[1], 2);
  EXPECT_EQ(PlayerPrefsManager::BuyCatsTimes(), 2);
  EXPECT_EQ(LastHit("Click.BuyDog")->value, 2);
  EXPECT_DOUBLE_EQ(Row(1)->Cost(), 1149.2099903011322);  // 900 raised twice
}

TEST_F(ShopPurchase, ARowThatCannotSellForGoldIgnoresThePress) {
  Open();
  SetMoney(Row(0)->Cost() - 1);
  Frame();
  EXPECT_EQ(Row(0)->State(), S::MoneyNotEnough);
  // ClickBuy is called on the row itself, past its disabled or hidden button, so the row must do
  // the refusing.
  Row(0)->ClickBuy();
  Row(5)->ClickBuy();  // locked
  Row(2)->ClickBuy();  // a diamond offer
  // Unlocked in this very frame, before any refresh has seen the short wallet: still no sale.
  shop->CheckLevelUnlcok();
  // The unlock pass marks the row CanBuy without looking at the wallet, so the press has to
  // compare money and cost once more.
  EXPECT_EQ(Row(0)->State(), S::CanBuy);
  Row(0)->ClickBuy();
  EXPECT_TRUE(BoardEmpty());
  EXPECT_DOUBLE_EQ(wallet->Money(), Row(0)->Cost() - 1);
  EXPECT_EQ(PlayerPrefsManager::BuyCatsTimes(), 0);
  EXPECT_EQ(LastHit("Click.BuyDog"), nullptr);
}

TEST_F(ShopPurchase, DiamondOffersSellForTheirDiamondsAgainAndAgain) {
  Open();
  // Covers both offers in turn: 10 - 3 = 7, then 7 - 5 = 2.
  SetDiamonds(10);
  const double goldPrice = Row(2)->Cost();
  Click(RowPath(2, "DiamondsButton"));
  EXPECT_EQ(On(0).level, 4);
  EXPECT_EQ(wallet->Diamond(), 7);
  EXPECT_EQ(PlayerPrefsManager::BuyTimes()[2], 1);
  EXPECT_EQ(PlayerPrefsManager::BuyCatsTimes(), 1);
  EXPECT_EQ(Row(2)->State(), S::UseDiamondsBuy);
  EXPECT_EQ(Row(2)->Cost(), goldPrice);  // counted in at the next pricing
  EXPECT_EQ(Row(2)->CostDiamondsButton->DiamondCost, 3);
  const Hit* hit = LastHit("Click.BuyDog.UseDiamonds");
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->category, "Game");
  EXPECT_EQ(hit->label, "2");
  EXPECT_EQ(hit->value, 1);
  // One sale leaves two hits, one for the pet bought and this one for the diamonds spent.
  const Hit* spent = LastHit("BuyPet");
  ASSERT_NE(spent, nullptr);
  EXPECT_EQ(spent->category, "CostDiamonds");
  EXPECT_EQ(spent->label, "2");
  EXPECT_EQ(spent->value, 3);

  Click(RowPath(3, "DiamondsButton"));
  EXPECT_EQ(On(1).level, 5);
  EXPECT_EQ(wallet->Diamond(), 2);
  EXPECT_EQ(LastHit("BuyPet")->value, 5);
  EXPECT_FALSE(Find("Popups/PopupDiamondShop/Main")->activeSelf());
}

TEST_F(ShopPurchase, TooFewDiamondsOpenTheDiamondShopInstead) {
  Open();
  // 4 would pay for row 2 at 3 diamonds, but not for row 3 at 5.
  SetDiamonds(4);
  Click(RowPath(3, "DiamondsButton"));  // costs 5
  EXPECT_TRUE(pm->PopupDiamondShopScript->IsShow());
  // The shop stays open here, unlike after a refusal for a full board.
  EXPECT_TRUE(shop->IsShow());
  EXPECT_TRUE(BoardEmpty());
  EXPECT_EQ(wallet->Diamond(), 4);
  EXPECT_EQ(PlayerPrefsManager::BuyCatsTimes(), 0);
}

// A full board refuses all three ways of getting a pet, says so and leaves the shop.
TEST_F(ShopPurchase, AFullBoardRefusesEveryPurchaseAndTheGift) {
  const char* actions[] = {"gold", "diamonds", "gift"};
  for (std::string action : actions) {
    Open();
    SetMoney(1e12);
    SetDiamonds(100);
    PlayerPrefsManager::SetFreeGiftTime(0);
    Frame();
    // Gold and diamonds are plentiful and the cooldown is over, so neither can be what stops the
    // action.
    FillBoard();
    if (action == "gold") Click(RowPath(0, "ButtonBuy"));
    if (action == "diamonds") Click(RowPath(2, "DiamondsButton"));
    if (action == "gift") Click(kGift);
    EXPECT_TRUE(pm->PopupNotEnoughLandScript->IsShow()) << action;
    EXPECT_FALSE(shop->IsShow()) << action;
    EXPECT_DOUBLE_EQ(wallet->Money(), 1e12) << action;
    EXPECT_EQ(wallet->Diamond(), 100) << action;
    EXPECT_EQ(PlayerPrefsManager::BuyTimes(), std::vector<std::int32_t>(44, 0)) << action;
    EXPECT_EQ(PlayerPrefsManager::BuyCatsTimes(), 0) << action;
    EXPECT_EQ(system->FreeGiftTime(), 0) << action;
    // The stands were filled without boxes, so a box here could only come from the refused action.
    for (int i = 0; i < kStands; ++i) EXPECT_FALSE(On(i).box) << action;
    EndScene();
  }
}

TEST_F(ShopPurchase, ABoxTemplateThatMakesNoBoxSellsNothing) {
  Open();
  // Taken away once the shop is open: money and a free stand are there, yet no box can be made.
  // Payment must therefore depend on the box having been created.
  board->BoxPrefab = nullptr;
  SetMoney(1e12);
  Frame();
  Click(RowPath(0, "ButtonBuy"));
  EXPECT_DOUBLE_EQ(wallet->Money(), 1e12);
  EXPECT_EQ(PlayerPrefsManager::BuyCatsTimes(), 0);
  EXPECT_TRUE(shop->IsShow());
}

}  // namespace
