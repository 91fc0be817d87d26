// The pet shop played from a driver script by the real executable: pets bought for gold and
// for diamonds, the free gift taken, a purchase refused for want of diamonds and one for want
// of a free stand, and the prices as the next start rebuilds them from the purchase counts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/Resources.h"
#include "platform/Services.h"
#include "support/BuiltTables.h"
#include "support/ExeScriptFixture.h"
#include "state/SavedText.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr double kStartGold = 100000;
constexpr int kStartDiamonds = 4;
constexpr int kMaxPetLevel = 5;  // opens the shop: pet level 2 for gold, 3 and 4 for diamonds
const std::string kContent = "Popups/PopupShop/Main/Scroll/Content/";
const std::string kGift = kContent + "Gift/ButtonGift";
std::string Row(int i) { return kContent + "Row_" + std::to_string(i) + "/"; }

// Rows unlocked for gold by a highest pet level: one per level from 5 up, 7 and 11 skipped.
int UnlockedRows(int maxLevel) {
  int n = 0;
  for (int i = 5; i <= std::min(maxLevel, 50); ++i)
    if (i != 7 && i != 11) ++n;
  return n;
}

std::vector<int> BuyTimes(const Json& store) {
  return Json::parse(store.at("Stage1BuyTimes").at("value").get<std::string>())["BuyTimes"].get<std::vector<int>>();
}

class ShopScript : public testsupport::ExeScriptFixture {
 protected:
  ShopScript() : ExeScriptFixture("tindlers-shop-script") {}
};

}  // namespace

TEST_F(ShopScript, BuysForGoldAndDiamondsTakesTheGiftAndRefusesWhatItCannotSell) {
  const std::string buyGold = "click " + Row(0) + "ButtonBuy";
  Run("shop", "clock 2026-01-01T00:00:00Z\nseed 3\n"
              "set IsFinishTutorial int 1\n"
              "set Stage1MaxLevel int " + std::to_string(kMaxPetLevel) + "\n"
              "set Stage1Level int 3\n"  // eight stands, and the free gift may be taken
              "set Stage1Money string 100000\n"
              "set Stage1Diamond int " + std::to_string(kStartDiamonds) + "\n"
              "start\nframes 2\nclick HUD/ButtonShop\nframes 1\nDUMP opened\n" +
              buyGold + "\n" + buyGold + "\n"
              "click " + Row(1) + "DiamondsButton\n"
              "click " + Row(2) + "DiamondsButton\n"
              "click " + kGift + "\nDUMP bought\n"
              // One diamond left: the level-4 pet costs two.
              "click " + Row(2) + "DiamondsButton\nDUMP poor\n"
              "click Popups/PopupDiamondShop/Main/ButtonClose\n" +
              buyGold + "\n" + buyGold + "\n" + buyGold + "\nDUMP full\n" +
              buyGold + "\nDUMP refused\n"
              "seconds 1\nDUMP later\nquit\n");
  ASSERT_FALSE(HasFatalFailure());

  const int unlocked = UnlockedRows(kMaxPetLevel);
  ASSERT_EQ(unlocked, 1);
  // The two rows after the last one sold for gold are offered for diamonds.
  const int diamondsFirst = unlocked + 3 * unlocked / 4;
  const int diamondsSecond = diamondsFirst + 3 * (unlocked + 1) / 4;

  // Gold prices of the level-2 row, one purchase after another: 1570 in the shipped table, then
  // each 1.13 (a float) times the one before; and the wallet after the first n of them.
  const double price[] = {1570, 1774.0999925136566, 2004.732983080864, 2265.3482613220644, 2559.8435244919106,
                          2892.623170469574};
  const double goldAfter[] = {kStartGold,        98430,             96655.90000748634, 94651.16702440548,
                              92385.81876308341, 89825.9752385915};
  auto costText = [&](const Json& d) { return d["ui"][Row(0) + "ButtonBuy/TextCost"]["text"]; };

  Json opened = Dump("opened");
  EXPECT_TRUE(opened["ui"]["Popups/PopupShop"]["shown"]);
  EXPECT_EQ(costText(opened), "1.57K");
  EXPECT_TRUE(opened["ui"][Row(0) + "ButtonBuy"]["interactable"]);
  EXPECT_EQ(opened["ui"][Row(1) + "DiamondsButton/TextDiamondCost"]["text"], std::to_string(diamondsFirst));
  EXPECT_EQ(opened["ui"][Row(2) + "DiamondsButton/TextDiamondCost"]["text"], std::to_string(diamondsSecond));
  EXPECT_FALSE(opened["ui"][Row(3) + "ButtonBuy"]["interactable"]);
  EXPECT_EQ(opened["ui"][kGift]["interactable"], true);

  {
    SCOPED_TRACE("two pets for gold, two for diamonds, the gift");
    Json d = Dump("bought");
    EXPECT_EQ(d["wallet"]["gold"].get<double>(), goldAfter[2]);
    EXPECT_EQ(d["wallet"]["diamonds"], kStartDiamonds - diamondsFirst - diamondsSecond);
    EXPECT_EQ(d["store"]["Stage1Diamond"]["value"], kStartDiamonds - diamondsFirst - diamondsSecond);
    auto times = BuyTimes(d["store"]);
    ASSERT_EQ(times.size(), 44u);
    EXPECT_EQ((std::vector<int>{times[0], times[1], times[2], times[3]}), (std::vector<int>{2, 1, 1, 0}));
    EXPECT_EQ(d["store"]["Stage1BuyCatsTimes"]["value"], 4);
    // Bought pets open at once on the first free stands; the gift stays a closed box.
    const std::vector<std::pair<std::string, int>> want{{"pet", 2}, {"pet", 2}, {"pet", 3}, {"pet", 4},
                                                        {"box", 1},  {"empty", 0}, {"empty", 0}, {"empty", 0}};
    ASSERT_EQ(d["board"].size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(d["board"][i]["content"], want[i].first) << "stand " << i;
      EXPECT_EQ(d["board"][i]["level"], want[i].second) << "stand " << i;
    }
    EXPECT_EQ(d["board"][4]["boxType"], 2);
    // The cooldown starts at 600 s; its first step may already have run.
    const int gift = d["store"]["Stage1FreeGiftTime"]["value"].get<int>();
    EXPECT_TRUE(gift == 600 || gift == 599) << gift;
    EXPECT_EQ(d["ui"][kGift]["interactable"], false);
    EXPECT_EQ(costText(d), "2.00K");
  }
  {
    SCOPED_TRACE("too few diamonds opens the diamond shop and buys nothing");
    Json bought = Dump("bought");
    Json d = Dump("poor");
    EXPECT_TRUE(d["ui"]["Popups/PopupDiamondShop"]["shown"]);
    EXPECT_EQ(d["board"], bought["board"]);
    EXPECT_EQ(d["wallet"]["diamonds"], bought["wallet"]["diamonds"]);
    EXPECT_EQ(BuyTimes(d["store"]), BuyTimes(bought["store"]));
  }
  {
    SCOPED_TRACE("the last three free stands, then no room");
    Json full = Dump("full");
    for (auto& s : full["board"]) EXPECT_NE(s["content"], "empty");
    EXPECT_EQ(full["wallet"]["gold"].get<double>(), goldAfter[5]);
    EXPECT_EQ(costText(full), "2.89K");
    Json d = Dump("refused");
    EXPECT_TRUE(d["ui"]["Popups/PopupNotEnoughLand"]["shown"]);
    EXPECT_FALSE(d["ui"]["Popups/PopupShop"]["shown"]);
    EXPECT_EQ(d["wallet"]["gold"], full["wallet"]["gold"]);
    EXPECT_EQ(BuyTimes(d["store"])[0], 5);
    EXPECT_EQ(d["board"], full["board"]);
  }
  {
    SCOPED_TRACE("a second later");
    Json d = Dump("later");
    const double gold = d["wallet"]["gold"].get<double>();
    EXPECT_EQ(state::SavedText::ParseDouble(d["store"]["Stage1Money"]["value"].get<std::string>()), gold);
    const int gift = d["store"]["Stage1FreeGiftTime"]["value"].get<int>();
    EXPECT_GE(gift, 598);
    EXPECT_LE(gift, 599);
  }

  // The next start rebuilds the row's price from the purchase count alone: a merge frees a
  // stand and the sixth pet costs what the sixth purchase costs.
  Run("again", "clock 2026-01-01T00:00:10Z\nstart\nframes 2\ndrag 0 1\nclick HUD/ButtonShop\nframes 1\n"
               "DUMP before\n" + buyGold + "\nDUMP after\n");
  ASSERT_FALSE(HasFatalFailure());
  Json before = Dump("before");
  Json after = Dump("after");
  EXPECT_EQ(costText(before), "2.89K");
  EXPECT_EQ(after["wallet"]["gold"].get<double>(), before["wallet"]["gold"].get<double>() - price[5]);
  EXPECT_EQ(after["board"][0]["content"], "pet");
  EXPECT_EQ(after["board"][0]["level"], 2);
  EXPECT_EQ(BuyTimes(after["store"])[0], 6);
}
