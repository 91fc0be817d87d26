/*
 * Drives the tap-to-merge and open-all-boxes boosts in a scripted game and checks what they leave
 * on the stands. Each test goes through Start, which writes the save values before the scene
 * starts, so the board is loaded from them. The boost is then set off by a direct call or a
 * scripted click, and Board reads the outcome from a new dump.
 */
#include <gtest/gtest.h>

#include "support/ScriptFixture.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/Driver.h"
#include "app/GameScene.h"
#include "boosts/AutoComposePet.h"
#include "boosts/PerksManager.h"
#include "platform/Audio.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/sim/SilentAudio.h"
#include "ui/PageClick.h"

namespace {

using testsupport::Stands;

class TapBoosts : public testsupport::ScriptFixture {
 protected:
  // `extra` is pasted between the stands and "start", so each line in it must end with a newline,
  // or "start" would run into it.
  void Start(const std::string& stands, const std::string& extra = "") {
    Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1MaxLevel int 50\n"
       "set Stage1StandState string " + stands + "\n" + extra + "start\nseconds 1\n");
  }
  nlohmann::json Board() { return Dump()["board"]; }
};

}  // namespace

TEST_F(TapBoosts, TapToMergeJoinsTheFirstEqualPairInStandOrder) {
  // Stands 0 and 2 share level 3, stands 1 and 3 level 5. One call empties stand 0 and raises
  // stand 2 to 4; the level 5 pair stays.
  Start(Stands({{2, 3}, {2, 5}, {2, 3}, {2, 5}, {2, 9}, {2, 10}}));
  boosts::AutoComposePet::Instance()->DoAutoCompose();
  auto b = Board();
  EXPECT_EQ(b[0]["content"], "empty");
  EXPECT_EQ(b[2]["level"], 4);
  EXPECT_EQ(b[1]["level"], 5);
  EXPECT_EQ(b[3]["level"], 5);
}

TEST_F(TapBoosts, TopLevelPairsAreNeverMerged) {
  // The two 50s are the only equal pair, so no other merge can take their place.
  Start(Stands({{2, 50}, {2, 50}, {2, 7}, {2, 8}, {2, 9}, {2, 10}}));
  boosts::AutoComposePet::Instance()->DoAutoCompose();
  auto b = Board();
  EXPECT_EQ(b[0]["level"], 50);
  EXPECT_EQ(b[1]["level"], 50);
}

TEST_F(TapBoosts, OpenAllOpensOnlyNormalBoxesAndTheButtonsFollowTheirTimers) {
  std::string stands = R"({"StandStateList":[{"State":1,"BoxType":0,"Level":1},{"State":1,"BoxType":2,"Level":1},)"
                       R"({"State":1,"BoxType":0,"Level":1},{"State":0,"BoxType":0,"Level":0}]})";
  Start(stands, "set TapOpenAllBoxTimer int 30\n");
  auto* page = ui::PageClick::Instance();
  EXPECT_TRUE(page->OpenAllBoxButton->activeSelf());
  int shown = std::stoi(page->OpenAllBoxTimerText->text);  // seconds left, as a plain number
  // Start plays one second after loading the 30, so either value can be showing.
  EXPECT_TRUE(shown == 29 || shown == 30) << shown;
  EXPECT_FALSE(page->TapToMergePetButton->activeSelf());
  Do("click HUD/OpenAllBoxButton\n");
  auto b = Board();
  EXPECT_EQ(b[0]["content"], "pet");
  EXPECT_EQ(b[1]["content"], "box");  // a gift box stays closed
  EXPECT_EQ(b[2]["content"], "pet");
  EXPECT_LE(b[0]["level"].get<int>(), 2);
}
