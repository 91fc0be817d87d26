// What the game reports when the player does something, as the analytics services and the
// events file receive it: the values come from the moment of the action (the level bought,
// the choice taken), and one action is one report.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/sim/SimAdNetworks.h"
#include "state/PlayerPrefsManager.h"
#include "support/ReportedEvents.h"
#include "support/ScriptFixture.h"

namespace {

using platform::TrackerCall;
using testsupport::OfferEvent;
using testsupport::RichEvent;
using testsupport::Stands;

// Plays scripted sessions through the game and compares what the trackers heard with what the
// events file recorded. A test saves its starting values, performs one player action by script,
// then checks the resulting call on both sides. The helpers turn an action into the calls expected
// of two services, and both read one recorder that lives as long as the test. Nothing here resets
// that recorder between loop cases, so each case must expect a different call for a count of one
// to hold.
class Reported : public testsupport::ScriptFixture {
 protected:
  // Each call heard once by its tracker and written once to the events file.
  void ExpectOnce(const std::string& service, const TrackerCall& call) {
    // Exactly one is required, so a repeated report fails just as a missing one does.
    EXPECT_EQ(events.Heard(call), 1) << service << " " << call.name;
    EXPECT_EQ(events.Written(service, call), 1) << service << " " << call.name;
  }
  void ExpectHit(const std::string& category, const std::string& action, const std::string& label, long value) {
    ExpectOnce("attribution", RichEvent(category, action, label, value));
    ExpectOnce("tapjoy", OfferEvent(category, action, label, value));
  }
  testsupport::ReportedEvents events;
};

TEST_F(Reported, AnUpgradeBoughtNamesTheLevelItReached) {
  struct Case {
    const char* row;
    const char* key;
    int saved;
    const char* action;
    // With 4 steps saved, buying the fifth needs three level-13 pets, so the board is set up with
    // exactly those.
    int petLevel;  // the next step's price: three pets of this level
  };
  const Case cases[] = {
      {"RowBuyPetDiscount", "Stage1BuyPetDiscountLevel", 0, "BuyPetDiscount", 4},
      {"RowGlobalMoneyEarn", "Stage1GlobalMoneyEarnLevel", 4, "GlobalMoneyEarn", 13},
      {"RowOfflineAdd", "Stage1OfflineAddLevel", 9, "OfflineAdd", 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    // The saved values go in before "start", so the scene begins with them already in place.
    Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1MaxLevel int 30\nset " + std::string(c.key) +
       " int " + std::to_string(c.saved) + "\nset Stage1StandState string " +
       Stands({{2, c.petLevel}, {2, c.petLevel}, {2, c.petLevel}}) + "\nstart\nseconds 0.5\n");
    Do("click HUD/BottomRightGroup/ButtonDoubleMoney\nclick Popups/PopupUpgradeBoosts/Main/ButtonPetUpgrades\n"
       "click Popups/PopupBoosts/Main/" +
       std::string(c.row) + "/ButtonUpgrade\n");
    // Stops here if the purchase failed, since the report check would then say nothing about the
    // level.
    ASSERT_EQ(platform::Services::Store().GetInt(c.key, 0), c.saved + 1) << "the step was bought";
    // The label is the level reached, not the one left: a saved 9 must be reported as "10".
    ExpectHit("Booster", c.action, std::to_string(c.saved + 1), -1);
    Do("quit\n");
  }
}

TEST_F(Reported, EachWelcomeBackChoiceIsReportedOnceAsTaken) {
  platform::SimAdNetworks::Install();
  struct Case {
    const char* button;
    const char* outcome;
    const char* action;
    long value;
  };
  // The ad's result decides the action, not the button alone: ButtonWatch gives X2 with value 5
  // when finished, but X1 with value 1 when skipped.
  const Case cases[] = {
      {"Button3X", "finished", "Click.BackEarnX3", 5},
      {"ButtonWatch", "finished", "Click.BackEarnX2", 5},
      {"ButtonWatch", "skipped", "Click.BackEarnX1", 1},
  };
  Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1Diamond int 100\nstart\nseconds 3\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    Do("pause\nclock +3600\n");
    // Set between pause and resume, so the amount is already there when the game comes back.
    state::PlayerPrefsManager::SetMoneyEarn(10);
    Do(std::string("resume\nseconds 2\nads outcome ") + c.outcome + "\nclick Popups/PopupBackEarn/Main/" + c.button +
       "\nseconds 8\nclick Popups/PopupBackEarnDoubleTips/Main/ButtonOK\n");
    ExpectHit("Game", c.action, "Value", c.value);
  }
}

TEST_F(Reported, TheFinishedTutorialIsReportedOnceToEveryService) {
  Do("clock 2026-01-01T00:00:00Z\nstart\nseconds 1\nclick Popups/PopupTutorial/Main/ButtonNext\nseconds 1\n"
     "click Popups/PopupTutorial/Main/ImageClickStep2\nseconds 1\nclick Popups/PopupTutorial/Main/ImageClickStep3\n"
     "seconds 1\ndrag 4 5\nseconds 1\nclick Popups/PopupNewCat/Main/ButtonClose\nseconds 1\n");
  // Proves the count of one found later comes from the last step and not an earlier one.
  EXPECT_EQ(events.Heard({"TrackRichEvent", "af_tutorial_completion", {}}), 0) << "not before its last step";
  Do("click Popups/PopupTutorial/Main/ImageClickStep5\nseconds 1\n");
  ASSERT_TRUE(state::PlayerPrefsManager::IsFinishTutorial());
  // And no more at the next start, which shows no tutorial.
  Do("quit\nstart\nseconds 2\n");
  // Counted after the restart, so a second report from the new session would make two and fail.
  ExpectHit("Tutorial", "Completed", "", -1);
  ExpectOnce("attribution", {"TrackRichEvent", "af_tutorial_completion", {}});
  ExpectOnce("applovin", {"TrackEvent", "tutorial", {}});
}

}  // namespace
