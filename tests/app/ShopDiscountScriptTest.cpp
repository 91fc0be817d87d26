// The pet discount as a player meets it: a saved discount level prices the shop from the very
// first frame, a change of the level while the game runs reprices it, and a purchase takes
// exactly the price the row shows.
#include <gtest/gtest.h>

#include <string>

#include "support/ScriptFixture.h"

#include "economy/GameConst.h"
#include "foundation/OrvTool.h"
#include "state/FileModel.h"
#include "state/CostInfo.h"
#include "state/PetManager.h"

namespace {

const std::string kRow0 = "Popups/PopupShop/Main/Scroll/Content/Row_0/";

// The discount of an upgrade level, straight from the table the game ships.
double DiscountAt(int level) {
  auto t = state::FileModel::LoadJsonConfig<state::AllCostInfo>("Config/BuyPetDiscount");
  if (!t || level >= static_cast<int>(t->CostInfos.size())) return 0;
  return static_cast<double>(t->CostInfos[static_cast<std::size_t>(level)].VarValue);
}

// What the table says a level-2 pet costs with a discount and a number of earlier purchases.
double Price(double discount, int purchases) {
  auto t = state::FileModel::LoadJsonConfig<state::AllPetData>("Config/PetData");
  double c = t->PetData[1].Cost;
  double p = c + c * std::min(0.5, discount);
  for (int i = 0; i < purchases; ++i) p = economy::GameConst::GetCostUpgrade(p, 2);
  return p;
}

class ShopDiscount : public testsupport::ScriptFixture {
 protected:
  void StartWithDiscountLevel(int level) {
    Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1MaxLevel int 5\n"
       "set Stage1Level int 3\nset Stage1Money string 10000000\n"
       "set Stage1BuyPetDiscountLevel int " + std::to_string(level) + "\nstart\n");
  }
  std::string CostText() { return Dump()["ui"][kRow0 + "ButtonBuy/TextCost"]["text"]; }
  double GoldTakenByABuy() {
    const double before = Dump()["wallet"]["gold"].get<double>();
    Do("click " + kRow0 + "ButtonBuy\n");
    return before - Dump()["wallet"]["gold"].get<double>();
  }
  std::string OffText() { return Dump()["ui"][kRow0 + "TextDiscount"]["text"]; }
};

TEST_F(ShopDiscount, ASavedDiscountPricesTheShopFromTheFirstFrameAndABuyTakesThatPrice) {
  const int level = 5;
  const double d = DiscountAt(level);
  ASSERT_LT(d, 0) << "the table has no discount at level " << level;
  StartWithDiscountLevel(level);
  Do("click HUD/ButtonShop\nframes 1\n");
  EXPECT_EQ(OffText(), std::to_string(static_cast<int>(-d * 100 + 1e-6)) + "% Off!");
  EXPECT_EQ(CostText(), foundation::OrvTool::ShowDoubleInShortString(Price(d, 0)));
  ASSERT_NE(CostText(), foundation::OrvTool::ShowDoubleInShortString(Price(0, 0)));

  EXPECT_NEAR(GoldTakenByABuy(), Price(d, 0), 1e-6);  // gold of 1e7 keeps about 1e-9 of a coin
  EXPECT_EQ(CostText(), foundation::OrvTool::ShowDoubleInShortString(Price(d, 1)));
}

TEST_F(ShopDiscount, AChangedDiscountRepricesTheRowsBeforeTheNextPurchase) {
  StartWithDiscountLevel(0);
  Do("click HUD/ButtonShop\nframes 1\nclick " + kRow0 + "ButtonBuy\n");
  EXPECT_EQ(OffText(), "");
  EXPECT_EQ(CostText(), foundation::OrvTool::ShowDoubleInShortString(Price(0, 1)));

  // The upgrade, a restored cloud save or the debug panel all end in the saved level.
  const double d = DiscountAt(10);
  Do("set Stage1BuyPetDiscountLevel int 10\nframes 1\n");
  EXPECT_EQ(CostText(), foundation::OrvTool::ShowDoubleInShortString(Price(d, 1)));
  EXPECT_NEAR(GoldTakenByABuy(), Price(d, 1), 1e-6);  // gold of 1e7 keeps about 1e-9 of a coin

  // And back: the price follows the level down as well as up.
  Do("set Stage1BuyPetDiscountLevel int 0\nframes 1\n");
  EXPECT_EQ(CostText(), foundation::OrvTool::ShowDoubleInShortString(Price(0, 2)));
  EXPECT_EQ(OffText(), "");
}

}  // namespace
