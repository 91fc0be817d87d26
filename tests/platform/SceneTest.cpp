/*
 * Drives small scenes frame by frame and checks what components, timers, tweens, clicks, layout
 * rectangles and the active-scene lookup do. The fixture gives each of its tests a fresh scene and
 * a runner stepping it at 60 frames a second, with the wall clock pinned, so results depend on the
 * time a test asks for. Lifecycle callbacks append to one shared list that is compared as a whole,
 * so the order of the calls counts as much as their presence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Presentation.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "platform/headless/HeadlessRunner.h"

using namespace platform;

namespace {

// Shared by the probes of one test and emptied in SetUp, so whatever a probe logs while its
// fixture is torn down never reaches the next test.
std::vector<std::string> g_calls;

class Probe : public Component {
 public:
  std::string tag;
  void Awake() override { g_calls.push_back(tag + ".Awake"); }
  void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
  void Start() override { g_calls.push_back(tag + ".Start"); }
  // Counted instead of logged, so the expected call list does not depend on how many frames a test
  // runs.
  void Update() override { ++updates; }
  void OnApplicationPause(bool p) override { g_calls.push_back(tag + (p ? ".Pause" : ".Resume")); }
  void OnApplicationQuit() override { g_calls.push_back(tag + ".Quit"); }
  void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
  int updates = 0;
};

// Logs the "add" line before adding the component, so callbacks made inside AddComponent show up
// after it. On an inactive object nothing runs until activation, by which time the tag is set.
Probe* AddProbe(GameObject* o, const std::string& tag) {
  g_calls.push_back("add " + tag);
  auto* p = o->AddComponent<Probe>();
  // Awake already ran inside AddComponent for an active object, before the tag was set.
  p->tag = tag;
  return p;
}

class SceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    Services::Clock().SetFixed(DateTime(2026, 12, 23, 8, 0, 0));
  }
  Scene scene{1};
  // Declared after the scene because it is built from it; members are destroyed in reverse, so the
  // runner goes first.
  HeadlessRunner run{scene, 60};
};

}  // namespace

TEST_F(SceneFixture, LifecycleRunsInItsDocumentedOrder) {
  auto* a = scene.CreateObject("A");
  auto* pa = AddProbe(a, "a");
  auto* hidden = scene.CreateObject("Hidden");
  hidden->SetActive(false);
  auto* ph = AddProbe(hidden, "h");
  run.Frames(1);
  EXPECT_EQ(pa->updates, 1);
  EXPECT_EQ(ph->updates, 0);
  hidden->SetActive(true);  // Awake and OnEnable arrive on first activation
  run.Frames(1);
  scene.SendApplicationPause(true);
  scene.SendApplicationPause(false);
  scene.SendApplicationQuit();
  pa->SetEnabled(false);
  scene.Destroy(a);
  scene.End();
  // Probe a logs its first two calls without a tag, from inside AddComponent, and h logs nothing
  // until it is activated. Disabling a already gave a.OnDisable, so destroying it adds only
  // a.OnDestroy, while End gives h both calls.
  std::vector<std::string> want{"add a", ".Awake", ".OnEnable", "add h", "a.Start", "h.Awake", "h.OnEnable", "h.Start",
                                "a.Pause", "h.Pause", "a.Resume", "h.Resume", "a.Quit", "h.Quit", "a.OnDisable",
                                "a.OnDestroy", "h.OnDisable", "h.OnDestroy"};
  EXPECT_EQ(g_calls, want);
}

TEST_F(SceneFixture, WaitsRepeatsAndSequencesRunOnTheGameClock) {
  auto* p = scene.CreateObject("P")->AddComponent<Probe>();
  int once = 0, ticks = 0;
  std::vector<double> steps;
  p->After(0.5f, [&] { ++once; });
  p->Repeat(0, 0.2f, [&] { ++ticks; });  // immediately, then every 0.2 s
  p->Run(Routine()
             .Then([&] { steps.push_back(Services::GameTime().Time()); })
             .Wait(0.25f)
             .Then([&] { steps.push_back(Services::GameTime().Time()); })
             .Wait(0.25f)
             .Then([&] { steps.push_back(Services::GameTime().Time()); }));
  // No frame has run yet: the zero-delay repeat has fired, and the routine has gone as far as its
  // first Wait.
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(steps.size(), 1u);
  run.Seconds(1.0);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(ticks, 6);  // 0, 0.2, 0.4, 0.6, 0.8, 1.0
  ASSERT_EQ(steps.size(), 3u);
  // A wait can end only on a frame, so it may be up to 1/60 s late. The second wait starts where
  // the first ended, so its lateness can add up to two frames.
  EXPECT_NEAR(steps[1], 0.25, 1.0 / 60 + 1e-6);
  EXPECT_NEAR(steps[2], 0.5, 2.0 / 60 + 1e-6);
}

TEST_F(SceneFixture, TweensCompleteExactlyAndKillStopsThem) {
  auto* o = scene.CreateObject("Mover");
  bool done = false;
  scene.tweens().MoveLocal(o->transform(), {3, 0, 0}, 0.5f)->SetEase(Ease::Linear).OnComplete([&] { done = true; });
  run.Seconds(0.25);
  // Half of 0.5 s takes the linear move to 3 * 0.5 = 1.5. One frame moves it 3 / 0.5 / 60 = 0.1,
  // so 0.11 allows for one frame more or less.
  EXPECT_NEAR(o->transform().localPosition().x, 1.5f, 0.11f);
  run.Seconds(0.3);
  EXPECT_TRUE(done);
  // Compared without a tolerance: the last step must land on the end value itself although the
  // frames run past 0.5 s.
  EXPECT_EQ(o->transform().localPosition().x, 3.0f);

  bool killedDone = false;
  auto t = scene.tweens().Scale(o->transform(), {2, 2, 2}, 1.0f);
  t->SetDelay(0.5f).OnComplete([&] { killedDone = true; });
  // The 0.5 s delay has passed and 0.25 s of the 1 s growth has run, so Kill catches the scale
  // strictly between 1 and 2. Only then does an unchanged value afterwards prove anything.
  run.Seconds(0.75);
  t->Kill();
  float at = o->transform().localScale().x;
  run.Seconds(1);
  EXPECT_FALSE(killedDone);
  EXPECT_EQ(o->transform().localScale().x, at);
  EXPECT_GT(at, 1.0f);
  EXPECT_LT(at, 2.0f);
}

// With reduced motion a move, a growth or a zoom lands on its end at the next frame, delay or
// not, and still reports completion; a fade and a move marked to keep its time run as usual.
TEST_F(SceneFixture, ReducedMotionLandsMovesAtOnceButKeepsFadesAndChasedMoves) {
  Presentation::SetReducedMotion(true);
  auto* o = scene.CreateObject("Mover");
  auto* chased = scene.CreateObject("Balloon");
  auto* picture = o->AddComponent<Image>();
  bool moved = false;
  scene.tweens().MoveLocal(o->transform(), {3, 0, 0}, 2.0f)->SetDelay(1).OnComplete([&] { moved = true; });
  scene.tweens().Scale(o->transform(), {2, 2, 1}, 2.0f);
  scene.tweens().Fade(*picture, 0, 1.0f)->SetEase(Ease::Linear);
  scene.tweens().MoveLocal(chased->transform(), {4, 0, 0}, 1.0f)->SetEase(Ease::Linear).KeepTime();
  run.Frames(1);
  EXPECT_TRUE(moved);
  EXPECT_EQ(o->transform().localPosition().x, 3.0f);
  EXPECT_EQ(o->transform().localScale().x, 2.0f);
  run.Seconds(0.5);
  // One frame plus 0.5 s is about 0.517 s of two linear 1 s tweens: alpha falls from 1 to about
  // 0.483, and x rises from 0 to about 2.07.
  EXPECT_NEAR(picture->color.a, 0.5f, 0.05f);
  EXPECT_NEAR(chased->transform().localPosition().x, 2.0f, 0.2f);
  // The setting is static and outlives the fixture, so it must be put back for later tests. The
  // checks above are EXPECTs, which let the test run on to this line when one fails.
  Presentation::Reset();
}

TEST_F(SceneFixture, DestroyCancelsTheOwnersWaitsAndTweensAndDetachesAtOnce) {
  auto* parent = scene.CreateObject("Parent");
  auto* child = scene.CreateObject("Child", parent);
  auto* p = child->AddComponent<Probe>();
  int fired = 0;
  bool tweenDone = false;
  p->Repeat(0.1f, 0.1f, [&] { ++fired; });
  scene.tweens().MoveLocal(child->transform(), {1, 1, 0}, 1)->OnComplete([&] { tweenDone = true; });
  run.Seconds(0.35);
  int before = fired;
  scene.Destroy(child);
  // No frame runs between Destroy and these two checks, so the parent must lose the child within
  // the call itself.
  EXPECT_EQ(parent->childCount(), 0);
  EXPECT_EQ(parent->Find("Child"), nullptr);
  run.Seconds(2);
  EXPECT_EQ(fired, before);
  EXPECT_FALSE(tweenDone);
  // The repeat must be gone from the scheduler, not merely skipped when it falls due.
  EXPECT_EQ(scene.scheduler().Count(), 0u);
}

TEST_F(SceneFixture, DeactivatingAnObjectEndsItsWaits) {
  auto* o = scene.CreateObject("O");
  auto* p = o->AddComponent<Probe>();
  int fired = 0;
  p->Repeat(0.1f, 0.1f, [&] { ++fired; });
  run.Seconds(0.25);
  o->SetActive(false);
  int at = fired;
  run.Seconds(1);
  EXPECT_EQ(fired, at);
}

TEST_F(SceneFixture, ClicksReachInteractableButtonsByPath) {
  auto* hud = scene.CreateObject("HUD");
  auto* b = scene.CreateObject("ButtonShop", hud)->AddComponent<Button>();
  int clicks = 0;
  b->onClick.Subscribe([&] { ++clicks; });
  // An ASSERT, because the click below goes through the same lookup and needs the object to be
  // there.
  ASSERT_EQ(scene.Find("HUD/ButtonShop"), &b->gameObject());
  scene.Click(scene.Find("HUD/ButtonShop"));
  b->interactable = false;
  scene.Click(&b->gameObject());
  EXPECT_EQ(clicks, 1);
}

TEST_F(SceneFixture, RectTransformKeepsPositionAndOffsetsConsistent) {
  auto* root = scene.CreateObject("Canvas");
  auto* rr = root->AddComponent<RectTransform>();
  rr->sizeDelta = {1080, 1920};
  auto* o = scene.CreateObject("Panel", root);
  auto* r = o->AddComponent<RectTransform>();
  r->sizeDelta = {200, 100};
  r->pivot = {0, 0};
  r->SetAnchoredPosition({10, 20});
  EXPECT_EQ(r->anchoredPosition(), Vector2(10, 20));
  // With the pivot at the lower-left corner the panel spans (10, 20) to (210, 120). Raising the
  // top to 170 makes it 200 by 150 and must leave the lower-left corner where it was.
  r->SetOffsetMax({r->offsetMax().x, r->offsetMax().y + 50});  // grow upwards by 50
  EXPECT_EQ(r->size(), Vector2(200, 150));
  EXPECT_EQ(r->offsetMin(), Vector2(10, 20));
}

// A plain TEST, because the fixture's own scene would still be alive, and so active, after scenes
// 2, 3 and 4 have ended.
TEST(SceneActive, IsTheNewestSceneThatHasNotEndedWhateverOrderScenesEndIn) {
  // Each case makes scenes 2, 3 and 4 (in that order), then ends them in the order given,
  // naming the active scene's build index after each end (0: none).
  struct Case {
    std::vector<int> endOrder;
    // For the order 2, 4, 3: ending 2 leaves 4 active, ending 4 falls back to 3, and ending 3
    // leaves none, written as 0.
    std::vector<int> activeAfter;
  } cases[] = {
      {{4, 3, 2}, {3, 2, 0}},
      {{2, 3, 4}, {4, 4, 0}},
      {{3, 2, 4}, {4, 4, 0}},
      {{2, 4, 3}, {4, 3, 0}},
  };
  for (const auto& c : cases) {
    std::vector<std::unique_ptr<Scene>> scenes;
    for (int index : {2, 3, 4}) scenes.push_back(std::make_unique<Scene>(index));
    ASSERT_EQ(Scene::Active(), scenes.back().get());
    for (std::size_t i = 0; i < c.endOrder.size(); ++i) {
      // Build index 2 sits in slot 0, so the slot is the index less 2. Destroying the scene is
      // what ends it here; the emptied slot stays, so the other positions hold.
      scenes[static_cast<std::size_t>(c.endOrder[i] - 2)].reset();
      Scene* active = Scene::Active();
      EXPECT_EQ(active ? active->buildIndex() : 0, c.activeAfter[i]) << "case ending " << c.endOrder[0] << " first, step " << i;
      if (active) {
        EXPECT_EQ(SceneManager::ActiveBuildIndex(), active->buildIndex());
      }
    }
  }
}
