#include <gtest/gtest.h>

#include "support/ScriptFixture.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/Driver.h"
#include "app/GameScene.h"
#include "platform/Audio.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/sim/SilentAudio.h"
#include "services/OrvAnalytics.h"
#include "state/PlayerPrefsManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupNewCat.h"
#include "ui/PopupTutorial.h"

namespace {

class TutorialScript : public testsupport::ScriptFixture {
 protected:
  ui::PopupTutorial* Tutorial() { return Game().Popups()->PopupTutorialScript; }
};

}  // namespace

TEST_F(TutorialScript, ANewPlayerIsLedThroughTheFiveSteps) {
  Do("clock 2026-01-01T00:00:00Z\nseed 3\nstart\nseconds 1\n");
  EXPECT_EQ(Tutorial()->Step, 1);
  EXPECT_TRUE(Game().Popups()->HasOtherPageShow());
  EXPECT_FALSE(Game().scene().Find("HUD/TopCenterMoneyGroup")->activeSelf());

  Do("click Popups/PopupTutorial/Main/ButtonNext\nframes 3\n");
  // Between steps the board ignores touches.
  EXPECT_TRUE(state::PlayerPrefsManager::IsRunTutorial());
  Do("seconds 1\n");
  EXPECT_EQ(Tutorial()->Step, 2);
  EXPECT_FALSE(state::PlayerPrefsManager::IsRunTutorial());
  EXPECT_EQ(Dump()["board"][4]["content"], "box");

  Do("click Popups/PopupTutorial/Main/ImageClickStep2\nseconds 1\n"
     "click Popups/PopupTutorial/Main/ImageClickStep3\nseconds 1\n");
  EXPECT_EQ(Tutorial()->Step, 4);
  // Step 4 is on screen but not an open page: the drag reaches the board.
  EXPECT_FALSE(Game().Popups()->HasOtherPageShow());
  auto board = Dump()["board"];
  EXPECT_EQ(board[4]["content"], "pet");
  EXPECT_EQ(board[5]["content"], "pet");

  Do("drag 4 5\nseconds 1\n");
  EXPECT_TRUE(Game().Popups()->PopupNewCatScript->IsShow());
  Do("click Popups/PopupNewCat/Main/ButtonClose\nseconds 1\n");
  EXPECT_EQ(Tutorial()->Step, 5);
  EXPECT_FALSE(state::PlayerPrefsManager::IsFinishTutorial());
  Do("click Popups/PopupTutorial/Main/ImageClickStep5\nseconds 1\n");
  EXPECT_TRUE(state::PlayerPrefsManager::IsFinishTutorial());
  const auto& hit = services::OrvAnalytics::Recent().back();
  EXPECT_EQ(hit.category + "/" + hit.action + "/" + hit.label + "/" + std::to_string(hit.value), "Tutorial/Completed//-1");
  EXPECT_TRUE(Game().scene().Find("HUD/TopCenterMoneyGroup")->activeSelf());
  auto saved = Dump()["store"]["Stage1StandState"]["value"].get<std::string>();
  EXPECT_NE(saved.find(R"({"State":2,"BoxType":0,"Level":2})"), std::string::npos);

  // A restart shows no tutorial and finds the merged pet again.
  Do("quit\nstart\nseconds 1\n");
  EXPECT_FALSE(Tutorial()->IsShow());
  EXPECT_EQ(Dump()["board"][5]["level"], 2);
}

TEST_F(TutorialScript, ARestartBeforeTheEndBeginsAgainAtStepOne) {
  Do("clock 2026-01-01T00:00:00Z\nstart\nseconds 1\nclick Popups/PopupTutorial/Main/ButtonNext\nseconds 1\n");
  EXPECT_EQ(Tutorial()->Step, 2);
  Do("quit\nstart\nseconds 1\n");
  EXPECT_EQ(Tutorial()->Step, 1);
  EXPECT_TRUE(Tutorial()->IsShow());
}
