// The next goal on the HUD, on the real scene: which goal it names for a given game, that it
// follows the game as it changes, stays out of the first lesson, pops only without reduced
// motion, and sits on a solid card in high contrast.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Scene.h"
#include "support/ScriptFixture.h"

namespace {

using testsupport::Stands;

constexpr const char* kText = "HUD/GoalLine/Text";

// The six achievements with a tier to claim on the first (or none), the rest all claimed.
std::string Achievements(bool oneReady) {
  std::string list = R"({"GetStateList":[)";
  for (int i = 0; i < 6; ++i)
    list += std::string(i ? "," : "") + R"({"Get1":)" + (i == 0 && oneReady ? "1" : "2") +
            R"(,"Get2":2,"Get3":2,"Get4":2})";
  // A tier is claimable only once its count is there: a hundred taps for the first.
  return "set Stage1AchievementGetState string " + list + "]}\n" + (oneReady ? "set Stage1TapBox int 100\n" : "");
}

class GoalLine : public testsupport::ScriptFixture {
 protected:
  std::string Shown() {
    const auto d = Dump();
    const auto& o = d["ui"][kText];
    return o["active"].get<bool>() ? o["text"].get<std::string>() : std::string("(hidden)");
  }
};

TEST_F(GoalLine, NamesTheNearestGoal) {
  struct Case {
    const char* what;
    std::string save;
    const char* shown;
  };
  const std::string done = "set IsFinishTutorial int 1\n" + Achievements(false);
  const std::vector<Case> cases = {
      {"the first lesson", "", "(hidden)"},
      {"two of the best pet: a new pet",
       done + "set Stage1MaxLevel int 3\nset Stage1StandState string " + Stands({{2, 3}, {2, 3}, {2, 1}}) + "\n",
       "Next: merge two Lv 3 for a new pet"},
      {"the shop still closed",
       done + "set Stage1MaxLevel int 3\nset Stage1StandState string " + Stands({{2, 3}, {2, 2}}) + "\n",
       "Next: a Lv 5 pet opens the shop (best now: Lv 3)"},
      {"the next stand", done + "set Stage1MaxLevel int 8\nset Stage1Level int 8\nset Stage1Exp int 100\n",
       "Next: a new stand at player level 9, 40 XP to go"},
      {"an achievement to claim",
       done + Achievements(true) + "set Stage1MaxLevel int 3\nset Stage1StandState string " + Stands({{2, 3}, {2, 3}}) +
           "\n",
       "Next: an achievement is ready to claim"},
      {"every stand there: the next pet", done + "set Stage1MaxLevel int 30\nset Stage1Level int 50\n",
       "Next: merge two Lv 30 for a new pet"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A driver of its own for each game, on a save of its own.
    driver.~Driver();
    new (&driver) app::Driver(out, err);
    Do("clock 2026-01-01T00:00:00Z\n" + c.save + "start\nseconds 1\n");
    EXPECT_EQ(Shown(), c.shown);
  }
}

TEST_F(GoalLine, FollowsTheGameAndPopsOnlyWithoutReducedMotion) {
  Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\n" + Achievements(false) +
     "set Stage1MaxLevel int 3\nset Stage1StandState string " + Stands({{2, 3}, {2, 3}, {2, 1}}) +
     "\nstart\nseconds 1\n");
  EXPECT_EQ(Shown(), "Next: merge two Lv 3 for a new pet");
  auto* card = Game().scene().Find("HUD/GoalLine");
  Do("tap 0\ntap 1\nseconds 0.2\nclick Popups/PopupNewCat/Main/ButtonClose\nframes 32\n");
  EXPECT_EQ(Shown(), "Next: a Lv 5 pet opens the shop (best now: Lv 4)");
  // Caught mid-pop at the change of goal: larger than at rest, then back.
  Do(Achievements(true));
  for (int frame = 0; frame < 40 && Shown() != "Next: an achievement is ready to claim"; ++frame) Do("frames 1\n");
  EXPECT_EQ(Shown(), "Next: an achievement is ready to claim");
  EXPECT_GT(card->transform().localScale().x, 1.0f);
  Do("seconds 1\n");
  EXPECT_FLOAT_EQ(card->transform().localScale().x, 1.0f);
  // With reduced motion the change shows at once, at rest.
  Do("click HUD/ButtonOptions\nclick Popups/PopupOption/Main/ButtonReducedMotion\n"
     "click Popups/PopupOption/Main/ButtonClose\n" +
     Achievements(false) + "frames 31\n");
  EXPECT_FLOAT_EQ(card->transform().localScale().x, 1.0f);
  EXPECT_EQ(Shown(), "Next: a Lv 5 pet opens the shop (best now: Lv 4)");
  // High contrast: the card goes solid behind the black-and-white text.
  auto* back = Game().scene().Find("HUD/GoalLine/Back")->GetComponent<platform::Image>();
  EXPECT_LT(back->color.a, 1.0f);
  Do("click HUD/ButtonOptions\nclick Popups/PopupOption/Main/ButtonHighContrast\n"
     "click Popups/PopupOption/Main/ButtonClose\nseconds 1\n");
  EXPECT_EQ(back->color.a, 1.0f);
  EXPECT_EQ(back->color.r, 0.0f);
}

}  // namespace
