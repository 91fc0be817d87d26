// How large amounts are written, chosen in the options: every amount on screen follows it at
// once (the heads-up gold, the shop's prices, a float-up), the saved amounts never do, and the
// choice is kept for the next start.
#include <gtest/gtest.h>

#include <string>

#include "support/ScriptFixture.h"

namespace {

constexpr const char* kGold = "HUD/TopCenterMoneyGroup/TextMoney";
constexpr const char* kNotation = "Popups/PopupOption/Main/ButtonNotation";

class Notation : public testsupport::ScriptFixture {
 protected:
  std::string Shown(const std::string& path) { return Dump()["ui"][path]["text"].get<std::string>(); }
  std::string Saved(const std::string& key) { return Dump()["store"][key]["value"].dump(); }
};

TEST_F(Notation, TheChoiceReachesEveryAmountOnScreenAndIsKeptButNeverSaved) {
  Do("clock 2026-01-01T00:00:00Z\n"
     "set IsFinishTutorial int 1\n"
     "set Stage1Money string 123450000000000\n"
     "set Stage1MaxLevel int 6\n"
     "start\nseconds 1\n");
  EXPECT_EQ(Shown(kGold), "123.45T");
  const std::string saved = Saved("Stage1Money");

  struct Step {
    const char* button;  // what the options' button shows after the click
    const char* gold;
  };
  for (const Step& s : {Step{"1.23e14", "1.23e14"}, Step{"123.45e12", "123.45e12"}}) {
    Do(std::string("click HUD/ButtonOptions\nclick ") + kNotation + "\nframes 1\n");
    EXPECT_EQ(Shown(std::string(kNotation) + "/Value"), s.button);
    Do("click Popups/PopupOption/Main/ButtonClose\nseconds 1\n");
    EXPECT_EQ(Shown(kGold), s.gold);
  }
  EXPECT_EQ(Saved("Stage1Money"), saved);
  EXPECT_EQ(Dump()["store"]["NumberNotation"]["value"], 2);

  // The next start writes the same way, in the shop too.
  Do("start\nseconds 1\nclick HUD/ButtonShop\nframes 2\n");
  EXPECT_EQ(Shown(kGold), "123.45e12");
  const auto ui = Dump()["ui"];
  int prices = 0;
  for (const auto& [path, o] : ui.items())
    if (path.find("/TextCost") != std::string::npos && o.value("active", false)) {
      const std::string text = o["text"];
      EXPECT_EQ(text.find_first_of("KMBT"), std::string::npos) << path << ": " << text;
      ++prices;
    }
  EXPECT_GT(prices, 0);

  // And back to the letters.
  Do(std::string("click Popups/PopupShop/Main/ButtonClose\nclick HUD/ButtonOptions\nclick ") + kNotation +
     "\nclick Popups/PopupOption/Main/ButtonClose\nseconds 1\n");
  EXPECT_EQ(Shown(kGold), "123.45T");
}

}  // namespace
