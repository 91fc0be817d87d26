/*
 * Plays the tutorial through script lines on the real scene and checks where it leaves the player.
 * One run goes from the first lesson to the finished flag and on through a restart, and another
 * breaks off early and starts over. The remaining tests measure positions on the screen: the
 * pointing hand against its targets, the lesson's words against the picture and frame around them.
 * The lessons build on each other, since the drag needs the two pets the earlier clicks uncover,
 * so the script lines must keep their order.
 */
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
#include "services/analytics/OrvAnalytics.h"
#include "state/PlayerPrefsManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupNewCat.h"
#include "ui/PopupTutorial.h"
#include "ui/kit/TutorialHand.h"
#include "board/CatObjectGroup.h"
#include "board/CatStand.h"
#include "board/Box.h"
#include "board/Cat.h"
#include "platform/Collider2D.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"

namespace {

class TutorialScript : public testsupport::ScriptFixture {
 protected:
  // Looked up afresh at each call, because a "start" line ends the running scene and a pointer
  // kept across it would belong to the old one.
  ui::PopupTutorial* Tutorial() { return Game().Popups()->PopupTutorialScript; }
};

}  // namespace

TEST_F(TutorialScript, ANewPlayerIsLedThroughTheFiveSteps) {
  Do("clock 2026-01-01T00:00:00Z\nseed 3\nstart\nseconds 1\n");
  EXPECT_EQ(Tutorial()->Step, 1);
  EXPECT_TRUE(Game().Popups()->HasOtherPageShow());
  EXPECT_FALSE(Game().scene().Find("HUD/TopCenterMoneyGroup")->activeSelf());

  // Three frames stop inside the change of step, while the block on touches still holds; the full
  // second further down lets it finish.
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

  // Both pets have the same level, so dropping one on the other merges them on stand 5, and the
  // popup for the new pet opens before the tutorial goes on.
  Do("drag 4 5\nseconds 1\n");
  EXPECT_TRUE(Game().Popups()->PopupNewCatScript->IsShow());
  Do("click Popups/PopupNewCat/Main/ButtonClose\nseconds 1\n");
  EXPECT_EQ(Tutorial()->Step, 5);
  // Reaching the last step is not enough: the flag is set only by the click that follows.
  EXPECT_FALSE(state::PlayerPrefsManager::IsFinishTutorial());
  Do("click Popups/PopupTutorial/Main/ImageClickStep5\nseconds 1\n");
  EXPECT_TRUE(state::PlayerPrefsManager::IsFinishTutorial());
  const auto& hit = services::OrvAnalytics::Recent().back();
  // The label is empty, so the joined text has two slashes in a row before the value -1.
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
  // The step reached is not resumed: step 2 before the quit becomes step 1 after the start.
  Do("quit\nstart\nseconds 1\n");
  EXPECT_EQ(Tutorial()->Step, 1);
  EXPECT_TRUE(Tutorial()->IsShow());
}

namespace {

// Whether a screen point lies on a world object's touch area.
bool OnTouchArea(platform::GameObject* obj, platform::Vector2 p) {
  // A missing object or one without a collider counts as not touched.
  auto* touch = obj ? obj->GetComponent<platform::Collider2D>() : nullptr;
  if (!touch) return false;
  auto& cam = obj->scene().mainCamera();
  auto c = obj->transform().position().XY() + touch->offset;
  // The area's opposite corners are turned into screen points, so the comparison is made in the
  // finger's units; a centre at x 3 with width 2 spans world x 2 to 4. Points on the edge count as
  // inside.
  auto lo = cam.WorldToScreenPoint({c.x - touch->size.x / 2, c.y - touch->size.y / 2, 0});
  auto hi = cam.WorldToScreenPoint({c.x + touch->size.x / 2, c.y + touch->size.y / 2, 0});
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

bool OnRect(platform::GameObject* obj, platform::Vector2 p) {
  auto* r = platform::RectTransform::Of(obj);
  return r && r->WorldRect().Contains(p);
}

}  // namespace

TEST_F(TutorialScript, TheHandPointsAtEachLessonsTargetAndCarriesTheDrag) {
  Do("clock 2026-01-01T00:00:00Z\nseed 3\nstart\nseconds 1\nclick Popups/PopupTutorial/Main/ButtonNext\nseconds 1.5\n");
  auto* hand = Tutorial()->Hand;
  ASSERT_NE(hand, nullptr);
  auto stand = [&](int i) { return Game().Board()->CatStandList[static_cast<std::size_t>(i)]; };
  // Finds the box at the moment of the call, so the stand must still hold one; the same goes for
  // the pet below.
  auto boxOn = [&](int i) { return &board::CatObjectGroup::BoxOn(stand(i))->gameObject(); };
  auto petOn = [&](int i) { return &board::CatObjectGroup::CatOn(stand(i))->gameObject(); };
  EXPECT_EQ(Tutorial()->ImageHandAnimator->CurrentState(), "Beat");
  EXPECT_TRUE(OnTouchArea(boxOn(4), hand->Fingertip())) << "step 2: the first box";

  Do("click Popups/PopupTutorial/Main/ImageClickStep2\nseconds 1.5\n");
  EXPECT_TRUE(OnTouchArea(boxOn(5), hand->Fingertip())) << "step 3: the second box";

  Do("click Popups/PopupTutorial/Main/ImageClickStep3\nseconds 1\n");
  ASSERT_EQ(Tutorial()->Step, 4);
  EXPECT_EQ(Tutorial()->ImageHandAnimator->CurrentState(), "Move");
  // In a cycle the finger starts on the first pet, travels, and rests on the second.
  bool onFirst = false, between = false, onSecond = false;
  for (int f = 0; f < 200; ++f) {  // over two cycles, from wherever the first began
    Do("frames 1\n");
    auto p = hand->Fingertip();
    bool a = OnTouchArea(petOn(4), p), b = OnTouchArea(petOn(5), p);
    onFirst |= a;
    // The second pet counts only once the first has been seen. A loop that begins halfway through
    // a cycle thus ignores that arrival and waits for the next full trip.
    onSecond |= b && onFirst;
    between |= !a && !b && onFirst && !onSecond;
  }
  // The message prints the flags as digits: 101 means that the finger was never seen between the
  // pets.
  EXPECT_TRUE(onFirst && between && onSecond) << onFirst << between << onSecond;

  Do("drag 4 5\nseconds 1\nclick Popups/PopupNewCat/Main/ButtonClose\nseconds 1\n");
  ASSERT_EQ(Tutorial()->Step, 5);
  EXPECT_TRUE(OnRect(Game().scene().Find("HUD/ButtonSpawnBox"), hand->Fingertip())) << "step 5: the spawner";
  // Guards against a finger that also lies on the shop button.
  EXPECT_FALSE(OnRect(Game().scene().Find("HUD/ButtonShop"), hand->Fingertip()));
}

// The lesson's words keep off the picture beside them and inside the panel's painted frame
// (its border is about 40 of the panel's 900 units wide).
TEST_F(TutorialScript, TheLessonTextKeepsClearOfThePictureAndThePanelsFrame) {
  Do("clock 2026-01-01T00:00:00Z\nstart\nseconds 1\n");
  auto box = [&](const char* name) {
    auto* rect = platform::RectTransform::Of(Game().scene().Find(std::string("Popups/PopupTutorial/Main/") + name));
    // EXPECT rather than ASSERT, as the lambda returns a value; the empty box below lets the test
    // run on after a missing object.
    EXPECT_NE(rect, nullptr) << name;
    return rect ? rect->WorldRect() : platform::RectTransform::Box{0, 0, 0, 0};
  };
  const auto panel = box("ImageInfoBack"), text = box("TextInfo"), picture = box("ImageTutorialBack");
  // Scales the border to the panel's width on screen: a panel 450 wide gives 20.
  const float frame = 40 * panel.w / 900;
  EXPECT_GE(text.x, panel.x + frame);
  EXPECT_LE(text.x + text.w, panel.x + panel.w - frame);
  EXPECT_GE(text.y, panel.y + frame);
  EXPECT_LE(text.y + text.h, panel.y + panel.h - frame);
  EXPECT_GE(text.x, picture.x + picture.w);
}
