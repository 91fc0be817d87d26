/*
 * Checks how shop rows are counted, priced, unlocked and drawn. Row i sells pet level i + 2, at a
 * price made from the level's base price and its saved number of purchases. CheckLevelUnlcok turns
 * the highest pet level into UnlcokIndex, the number of rows open for gold, and puts up to two
 * diamond offers right behind them. While the shop is shown, a frame then moves gold rows between
 * CanBuy and MoneyNotEnough according to the wallet. Tests therefore change the saved value or the
 * wallet first and run the pass or the frame afterwards.
 */
#include <gtest/gtest.h>

#include "economy/GameConst.h"
#include "foundation/OrvTool.h"
#include "platform/Log.h"
#include "support/ShopFixture.h"

using shop::ShopElementState;
using shoptest::PlayerPrefsManager;
using shoptest::ShopFixture;

namespace {

using S = ShopElementState;

TEST_F(ShopFixture, TheGameSceneSells44LevelsAndOtherScenes24) {
  // Both heights fit 382 for each row plus 796 for the rest: 44 * 382 + 796 = 17604 and 24 * 382 +
  // 796 = 9964.
  struct Case {
    int stage;
    std::size_t rows;
    float height;
  } cases[] = {{1, 44, 17604}, {2, 24, 9964}};
  for (auto& c : cases) {
    Start(c.stage);
    ASSERT_EQ(shop->ShopElementList.size(), c.rows) << c.stage;
    EXPECT_FLOAT_EQ(shop->ScrollViewContent->size().y, c.height) << c.stage;
    for (std::size_t i = 0; i < c.rows; ++i) EXPECT_EQ(shop->ShopElementList[i]->Level, static_cast<int>(i) + 2);
    // The path must lead to the very button the row script holds, or presses by path would miss
    // the row.
    EXPECT_EQ(Find(RowPath(static_cast<int>(c.rows) - 1, "ButtonBuy")), &Row(static_cast<int>(c.rows) - 1)->ButtonBuy->gameObject());
    EXPECT_EQ(PlayerPrefsManager::BuyTimes().size(), c.rows);
    EndScene();
  }
}

TEST_F(ShopFixture, PricesGrowWithEveryPurchaseOfTheLevel) {
  // The index is the level minus 2, so level 30 sits at 28 and level 45 at 43.
  std::vector<std::int32_t> times(44, 0);
  times[0] = 1;   // level 2
  times[28] = 2;  // level 30
  times[30] = 2;  // level 32
  times[43] = 3;  // level 45
  PlayerPrefsManager::SetBuyTimes(times);
  Start();
  // Widened from a float, so the expected prices carry the same small error as the real ones.
  const double rate = static_cast<double>(economy::GameConst::BuyCostUpgradeRate);
  EXPECT_EQ(rate, 1.1299999952316284);
  EXPECT_DOUBLE_EQ(Row(0)->Cost(), Base(2) * rate);
  EXPECT_DOUBLE_EQ(Row(1)->Cost(), Base(3));
  EXPECT_DOUBLE_EQ(Row(28)->Cost(), Base(30) * rate * rate);
  // At level 32 each purchase multiplies by 2 * rate and at level 45 by 5 * rate, whereas level 30
  // still grows by the rate alone.
  EXPECT_DOUBLE_EQ(Row(30)->Cost(), Base(32) * 2 * rate * 2 * rate);
  EXPECT_DOUBLE_EQ(Row(43)->Cost(), Base(45) * 5 * rate * 5 * rate * 5 * rate);
  EXPECT_EQ(Row(0)->SpriteCat, "3");  // pet atlas: level L is picture 2L - 1
  EXPECT_EQ(Row(43)->SpriteCat, "89");
}

TEST_F(ShopFixture, AShortPurchaseListIsReplacedByZeros) {
  // Three counts cannot serve 44 rows. The whole list is dropped, the fives included, so row 0 is
  // back at its base price.
  PlayerPrefsManager::SetBuyTimes({5, 5, 5});
  Start();
  EXPECT_EQ(PlayerPrefsManager::BuyTimes(), std::vector<std::int32_t>(44, 0));
  EXPECT_DOUBLE_EQ(Row(0)->Cost(), Base(2));
}

// Rows unlocked for gold, and the diamond offers behind them, by the highest pet level.
TEST_F(ShopFixture, UnlockPassFollowsTheHighestPetLevel) {
  // Rows do not open one per level: 6 and 7 both give 2. At 49 only row 43 is left, so there is a
  // first offer and no second; from 50 on all 44 rows are open and the count stops there.
  struct Case {
    int maxLevel;
    int unlocked;
    int firstDiamonds, secondDiamonds;  // -1: no such offer
  } cases[] = {
      {5, 1, 1, 2},   {6, 2, 3, 5},  {7, 2, 3, 5},  {8, 3, 5, 8},
      {10, 5, 8, 12}, {12, 6, 10, 15}, {49, 43, 75, -1}, {50, 44, -1, -1},
      {60, 44, -1, -1},
  };
  // One shop goes through all cases, so each pass must clear what the last one set: row 1 is an
  // offer at level 5 and sells for gold at level 6.
  Start();
  for (auto& c : cases) {
    PlayerPrefsManager::SetMaxLevel(c.maxLevel);
    shop->CheckLevelUnlcok();
    EXPECT_EQ(shop->UnlcokIndex, c.unlocked) << c.maxLevel;
    for (int i = 0; i < 44; ++i) {
      // At level 8, for example, rows 0 to 2 sell for gold, rows 3 and 4 are offers and the rest
      // are locked. No frame runs between the pass and this check, so gold rows are CanBuy
      // whatever the wallet holds.
      S want = i < c.unlocked                                          ? S::CanBuy
               : (i == c.unlocked && c.firstDiamonds >= 0) ||
                         (i == c.unlocked + 1 && c.secondDiamonds >= 0) ? S::UseDiamondsBuy
                                                                       : S::Lock;
      EXPECT_EQ(Row(i)->State(), want) << "MaxLevel " << c.maxLevel << " row " << i;
    }
    if (c.firstDiamonds >= 0) {
      EXPECT_EQ(Row(c.unlocked)->CostDiamondsButton->DiamondCost, c.firstDiamonds);
    }
    if (c.secondDiamonds >= 0) {
      EXPECT_EQ(Row(c.unlocked + 1)->CostDiamondsButton->DiamondCost, c.secondDiamonds);
    }
  }
  EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Log, "Unlock Shop Element:43"));
}

TEST_F(ShopFixture, BelowLevelFiveNothingIsResetAndTheOffersSitAtTheTop) {
  // Opens rows 0 to 2 first, so that row 2 has a state to lose if a later pass did reset it.
  PlayerPrefsManager::SetMaxLevel(8);
  Start();
  for (int maxLevel : {0, 1, 4}) {
    PlayerPrefsManager::SetMaxLevel(maxLevel);
    shop->CheckLevelUnlcok();
    EXPECT_EQ(shop->UnlcokIndex, 0);
    EXPECT_EQ(Row(0)->State(), S::UseDiamondsBuy);
    EXPECT_EQ(Row(0)->CostDiamondsButton->DiamondCost, 0);
    EXPECT_EQ(Row(1)->State(), S::UseDiamondsBuy);
    EXPECT_EQ(Row(1)->CostDiamondsButton->DiamondCost, 0);
    EXPECT_EQ(Row(2)->State(), S::CanBuy);  // left from MaxLevel 8
  }
}

TEST_F(ShopFixture, DiamondOfferPricesFollowTheFirstLockedRow) {
  // The first prices fit 1.75 * u cut down to a whole number: 10 gives 17.5 and so 17. The second
  // ones fit 2.5 * u with halves going to the even neighbour: 2.5 becomes 2, 7.5 becomes 8 and
  // 12.5 becomes 12.
  struct Case {
    int u, first, second;
  } cases[] = {{0, 0, 0}, {1, 1, 2}, {2, 3, 5}, {3, 5, 8}, {5, 8, 12}, {10, 17, 25}, {20, 35, 50}, {42, 73, 105}};
  Start();
  for (auto& c : cases) {
    // Set by hand, so the prices are tested apart from the unlock rule.
    shop->UnlcokIndex = c.u;
    shop->UnlockDiamondBuyShopElement();
    EXPECT_EQ(Row(c.u)->CostDiamondsButton->DiamondCost, c.first) << c.u;
    EXPECT_EQ(Row(c.u + 1)->CostDiamondsButton->DiamondCost, c.second) << c.u;
    EXPECT_EQ(Row(c.u + 1)->State(), S::UseDiamondsBuy);
  }
  // Past the last rows nothing is offered, and nothing breaks.
  shop->UnlcokIndex = 43;
  shop->UnlockDiamondBuyShopElement();
  // Row 43 still takes a first offer, 1.75 * 43 = 75.25 and so 75. A second one would need row 44,
  // past the end of the list.
  EXPECT_EQ(Row(43)->CostDiamondsButton->DiamondCost, 75);
  shop->UnlcokIndex = 44;
  shop->UnlockDiamondBuyShopElement();
}

TEST_F(ShopFixture, AMergeToANewRecordOpensTheNextRowAndMovesTheOffers) {
  PlayerPrefsManager::SetMaxLevel(9);
  Start();
  // What a merge into level 10 does: the HUD's pass with the new record, then the merge's own.
  PlayerPrefsManager::SetMaxLevel(10);
  shop->CheckLevelUnlcok();
  shop->UnlockShopElement(10);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Row(i)->State(), S::CanBuy) << i;
  EXPECT_EQ(Row(5)->State(), S::UseDiamondsBuy);
  EXPECT_EQ(Row(5)->CostDiamondsButton->DiamondCost, 8);
  EXPECT_EQ(Row(6)->CostDiamondsButton->DiamondCost, 12);
  EXPECT_EQ(Row(7)->State(), S::Lock);
  // A merge to a lower level re-opens only its own rows; the offers stay where they are.
  Row(0)->SetShopState(S::MoneyNotEnough);
  shop->UnlockShopElement(5);
  EXPECT_EQ(Row(0)->State(), S::CanBuy);
  EXPECT_EQ(Row(5)->State(), S::UseDiamondsBuy);
}

TEST_F(ShopFixture, RowsDrawWhatTheyOffer) {
  // Gives one gold row, offers on rows 1 and 2, and locks from row 3 on, so rows 0, 1 and 5 cover
  // the three kinds.
  PlayerPrefsManager::SetMaxLevel(5);
  Start();
  shop->ShowShop();
  EXPECT_EQ(Row(0)->State(), S::MoneyNotEnough);  // drawn for the empty wallet from the first frame on
  auto* locked = Row(5);
  EXPECT_EQ(locked->TextName->text, "?????");
  EXPECT_EQ(locked->TextCost->text, "???");
  EXPECT_EQ(locked->TextLevel->text, "??");
  EXPECT_EQ(locked->ImageCat->sprite, "question");
  EXPECT_EQ(locked->ImageButtonBuy->sprite, "btn_grey");
  EXPECT_FALSE(locked->ButtonBuy->interactable);

  // Exactly the price is enough, and one less, further down, is not: the two sides of the limit.
  SetMoney(Base(2));
  Frame();
  auto* buyable = Row(0);
  EXPECT_EQ(buyable->State(), S::CanBuy);
  EXPECT_EQ(buyable->TextName->text, state::PetManager::Instance().Name(2, 1));
  EXPECT_EQ(buyable->TextLevel->text, "Lv.2");
  EXPECT_EQ(buyable->TextCost->text, foundation::OrvTool::ShowDoubleInShortString(Base(2)));
  EXPECT_EQ(buyable->ImageCat->sprite, "3");
  EXPECT_EQ(buyable->ImageButtonBuy->sprite, "btn_green");
  EXPECT_TRUE(buyable->ButtonBuy->interactable);
  EXPECT_FALSE(buyable->TextEarn->gameObject().activeSelf());

  SetMoney(Base(2) - 1);
  Frame();
  EXPECT_EQ(buyable->State(), S::MoneyNotEnough);
  EXPECT_EQ(buyable->ImageButtonBuy->sprite, "btn_grey");
  EXPECT_FALSE(buyable->ButtonBuy->interactable);

  auto* offer = Row(1);
  EXPECT_FALSE(offer->ButtonBuy->gameObject().activeSelf());
  EXPECT_TRUE(offer->DiamondsButton->activeSelf());
  EXPECT_EQ(offer->CostDiamondsButton->DiamondCostText->text, "1");
  Frame();
  EXPECT_EQ(offer->State(), S::UseDiamondsBuy);  // the refresh leaves offers and locked rows alone
  EXPECT_EQ(locked->State(), S::Lock);
}

TEST_F(ShopFixture, TheDiscountLowersTheBasePriceAndSaysBy) {
  // The factor is 1 + discount, held at 1.5: 0.8 would give 1.8. Only a lowered price gets a text.
  // In doubles 0.29 * 100 comes out just below 29, so simply cutting off the fraction would print
  // 28%.
  struct Case {
    double discount;
    double factor;
    const char* text;
  } cases[] = {
      {-0.05, 0.95, "5% Off!"}, {-0.29, 0.71, "29% Off!"}, {0, 1, ""}, {0.2, 1.2, ""}, {0.8, 1.5, ""},
  };
  struct FixedDiscount : state::IPetPriceDiscount {
    double value = 0;
    double PetPriceDiscount() const override { return value; }
  } discount;
  PlayerPrefsManager::SetMaxLevel(6);
  Start();
  state::PetManager::SetDiscount(&discount);
  for (auto& c : cases) {
    discount.value = c.discount;
    shop->SetShpElementData();
    shop->CheckLevelUnlcok();
    // Nothing has been bought, so the row's price is the pet manager's discounted price with no
    // raise on top.
    EXPECT_DOUBLE_EQ(Row(0)->Cost(), state::PetManager::Instance().Cost(2, 1));
    EXPECT_NEAR(Row(0)->Cost(), 300 * c.factor, 1e-9) << c.discount;
    EXPECT_EQ(Row(0)->TextDiscount->text, c.text) << c.discount;
  }
}

}  // namespace
