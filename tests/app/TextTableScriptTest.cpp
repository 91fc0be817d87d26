// Every text the scene shows comes from the text table: a table text, a table format with
// numbers filled in, a pet name, or an amount. A label typed into the scene shows up here.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/ScriptFixture.h"

#include "platform/RichText.h"
#include "state/FileModel.h"
#include "state/Localiztion.h"
#include "ui/PopupManager.h"

namespace {

// Numbers as the game writes them: amounts in unit notation ("1.57K", "3.2aa"), times
// ("09:59", "1d 02:03:04"), rates ("43.38gg/s  (1x)"), counts, percentages, and the question
// marks of a locked shop row.
bool IsNumberish(const std::string& s) {
  static const std::regex number(
      R"(^[\s()+\-x×%/:.,]*(\d[\d.,:]*(?:[A-Za-z]{1,2})?(?:/s)?[\s()+\-x×%/:.,]*)+$)");
  // Marks without a letter (the question marks of a locked row, an arrow), and a version.
  static const std::regex marks(R"(^[^A-Za-z\d]+$)");
  static const std::regex version(R"(^V?\d+(\.\d+)*(_\d+)?$)");
  return std::regex_match(s, number) || std::regex_match(s, marks) || std::regex_match(s, version);
}

std::string Escaped(const std::string& s) {
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  return std::regex_replace(s, special, R"(\$&)");
}

class TextTable : public testsupport::ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    auto table = state::FileModel::LoadJsonConfig<state::AllLocaliztion>("Config/LocalizationData");
    ASSERT_TRUE(table);
    for (const auto& row : table->LocaliztionData) {
      const std::string text = state::Localiztion::WithLineBreaks(row.EN);
      if (text.find('{') == std::string::npos) {
        texts_.insert(text);
        continue;
      }
      // A format: its placeholders take numbers (or any text for a name).
      std::string pattern = Escaped(text);
      pattern = std::regex_replace(pattern, std::regex(R"(\\\{\d+\\\})"), "(.*)");
      formats_.push_back({std::regex("^" + pattern + "$"), text});
    }
  }

  bool FromTheTable(const std::string& shown) const {
    // Coloured parts are the table's text with colour marks around a filled-in value.
    const std::string s = platform::PlainText(shown);
    if (s.empty() || texts_.count(s) || IsNumberish(s)) return true;
    for (const auto& [re, source] : formats_) {
      std::smatch m;
      if (!std::regex_match(s, m, re)) continue;
      bool ok = true;
      for (std::size_t i = 1; i < m.size(); ++i) ok = ok && (m[i].length() == 0 || IsNumberish(m[i]) || texts_.count(m[i]));
      if (ok) return true;
    }
    return false;
  }

  // Every text of the dump that is not a table text, with its path.
  std::vector<std::string> Strangers(const std::string& when) {
    std::vector<std::string> out;
    const auto dump = Dump();
    for (auto& [path, e] : dump["ui"].items())
      if (e.contains("text") && !FromTheTable(e["text"].get<std::string>()))
        out.push_back(when + ": " + path + " = \"" + e["text"].get<std::string>() + "\"");
    return out;
  }

  std::set<std::string> texts_;
  std::vector<std::pair<std::regex, std::string>> formats_;
};

TEST_F(TextTable, TheNumberRuleKnowsAmountsFromWords) {
  for (const char* s : {"0", "1.57K", "43.38gg/s  (1x)", "09:59", "10", "3/5", "?????", "x2", "+1", "→", "V0.1.0_1"})
    EXPECT_TRUE(IsNumberish(s)) << s;
  for (const char* s : {"OK", "Shop", "New stand!", "Lv.5", "Upload", "MAX"}) EXPECT_FALSE(IsNumberish(s)) << s;
  EXPECT_TRUE(FromTheTable("Lv.5"));
  EXPECT_TRUE(FromTheTable("New Land!"));
  EXPECT_TRUE(FromTheTable("Two pets of the same level!\nDrag one onto the other to merge them."));
  EXPECT_FALSE(FromTheTable("New stand!"));
  EXPECT_FALSE(FromTheTable("Lv.five"));
}

TEST_F(TextTable, EveryTextOnEveryScreenComesFromTheTable) {
  std::vector<std::string> strangers;
  auto look = [&](const std::string& when) {
    auto s = Strangers(when);
    strangers.insert(strangers.end(), s.begin(), s.end());
  };
  // The tutorial, step by step, up to the new-pet popup.
  Do("clock 2026-01-01T00:00:00Z\nseed 3\nstart\nseconds 1\n");
  look("tutorial step 1");
  Do("click Popups/PopupTutorial/Main/ButtonNext\nseconds 1\n");
  look("tutorial step 2");
  Do("click Popups/PopupTutorial/Main/ImageClickStep2\nseconds 1\nclick Popups/PopupTutorial/Main/ImageClickStep3\n"
     "seconds 1\ndrag 4 5\nseconds 1\n");
  look("the new-pet popup");
  Do("click Popups/PopupNewCat/Main/ButtonClose\nseconds 1\n");
  look("tutorial step 5");

  // A later game with the shop open, at the top of the player levels.
  Do("set IsFinishTutorial int 1\nset Stage1MaxLevel int 50\nset Stage1Level int 50\n"
     "set Stage1Money string 1e30\nset Stage1BuyPetDiscountLevel int 5\nstart\nseconds 1\n");
  look("the board");
  Do("click HUD/ButtonShop\nseconds 1\n");
  look("the shop");
  // The popups the HUD's buttons open, and the notices.
  auto* pm = Game().Popups();
  for (const char* button : {"HUD/BottomLeftGroup/ButtonAchievement", "HUD/ButtonOptions", "HUD/ButtonUpgrade",
                             "HUD/BottomRightGroup/ButtonDoubleMoney", "HUD/BottomRightGroup/ButtonAlbum",
                             "HUD/TopCenterMoneyGroup/ButtonAddDiamonds"}) {
    pm->CloseAllPage();
    Do(std::string("click ") + button + "\nseconds 1\n");
    look(std::string("after ") + button);
  }
  pm->CloseAllPage();
  pm->ShowPopupNoMoreMove();
  Do("seconds 0.5\n");
  look("the no-more-moves notice");
  pm->CloseAllPage();
  pm->ShowPopupNotEnoughLand();
  Do("seconds 0.5\n");
  look("the no-free-stand notice");

  std::string all;
  for (auto& s : strangers) all += "\n  " + s;
  EXPECT_TRUE(strangers.empty()) << strangers.size() << " texts are not from the text table:" << all;
}

}  // namespace
