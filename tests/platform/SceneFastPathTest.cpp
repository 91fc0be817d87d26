// The scene only walks the components that can still start or that have frame hooks, and the
// services keep the store and clocks at hand; both must behave as the full walk and the lookup
// by type did.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/MemoryStore.h"
#include "platform/Scene.h"
#include "platform/Services.h"

using namespace platform;

namespace {

std::vector<std::string> g_log;

class Recorder : public Component {
 public:
  std::string tag;
  std::function<void()> onUpdate;
  void Start() override { g_log.push_back(tag + ".Start"); }
  void Update() override {
    g_log.push_back(tag + ".Update");
    if (onUpdate) onUpdate();
  }
};

// Only reacts to events: the scene stops calling its (empty) frame hooks after the first frame.
class Quiet : public Component {
 public:
  void Start() override { g_log.push_back("quiet.Start"); }
};

Recorder* Add(Scene& scene, const std::string& tag, GameObject* parent = nullptr) {
  auto* r = scene.CreateObject(tag, parent)->AddComponent<Recorder>();
  r->tag = tag;
  return r;
}

std::vector<std::string> Frame(Scene& scene) {
  g_log.clear();
  scene.Step(1.0f / 60);
  return g_log;
}

using Log = std::vector<std::string>;

}  // namespace

TEST(SceneFastPath, LateStartersStartWhenActiveAndUpdateInCreationOrder) {
  Scene scene(1);
  Add(scene, "a");
  auto* hiddenRoot = scene.CreateObject("hidden");
  Add(scene, "b", hiddenRoot);  // awoken, then its parent goes inactive before any frame
  hiddenRoot->SetActive(false);
  auto* c = Add(scene, "c");
  c->SetEnabled(false);
  auto* bounce = Add(scene, "bounce");  // off and on again before the frame: starts once
  bounce->gameObject().SetActive(false);
  bounce->gameObject().SetActive(true);
  scene.CreateObject("q")->AddComponent<Quiet>();
  Add(scene, "d");

  EXPECT_EQ(Frame(scene), (Log{"a.Start", "bounce.Start", "quiet.Start", "d.Start", "a.Update", "bounce.Update",
                               "d.Update"}));
  EXPECT_EQ(Frame(scene), (Log{"a.Update", "bounce.Update", "d.Update"}));

  hiddenRoot->SetActive(true);
  c->SetEnabled(true);
  // The late starters take their places by creation, not by when they started.
  EXPECT_EQ(Frame(scene), (Log{"b.Start", "c.Start", "a.Update", "b.Update", "c.Update", "bounce.Update", "d.Update"}));

  // Deactivated and re-activated after starting: no second Start.
  hiddenRoot->SetActive(false);
  EXPECT_EQ(Frame(scene), (Log{"a.Update", "c.Update", "bounce.Update", "d.Update"}));
  hiddenRoot->SetActive(true);
  EXPECT_EQ(Frame(scene), (Log{"a.Update", "b.Update", "c.Update", "bounce.Update", "d.Update"}));
}

TEST(SceneFastPath, ComponentsMadeOrDestroyedDuringAFrame) {
  Scene scene(1);
  auto* a = Add(scene, "a");
  auto* b = Add(scene, "b");
  Frame(scene);

  // Made during an Update: starts and updates from the next frame on. Destroyed during an
  // Update: a later component of the same frame no longer runs, and is freed at the frame's end.
  Recorder* made = nullptr;
  a->onUpdate = [&] {
    if (!made) made = Add(scene, "made");
    scene.Destroy(&b->gameObject());
    a->onUpdate = nullptr;
  };
  EXPECT_EQ(Frame(scene), (Log{"a.Update"}));
  EXPECT_EQ(Frame(scene), (Log{"made.Start", "a.Update", "made.Update"}));

  // A component destroyed before it ever started never starts.
  auto* doomed = Add(scene, "doomed");
  scene.Destroy(doomed);
  EXPECT_EQ(Frame(scene), (Log{"a.Update", "made.Update"}));
}

TEST(SceneFastPath, ServicesFollowWhatIsInstalled) {
  auto first = std::make_shared<MemoryStore>();
  Services::SetStore(first);
  Services::Store().SetInt("k", 1);
  EXPECT_EQ(first->GetInt("k", 0), 1);
  auto second = std::make_shared<MemoryStore>();
  Services::SetStore(second);
  EXPECT_EQ(Services::Store().GetInt("k", 0), 0);

  auto clock = std::make_shared<GameClock>();
  Services::Install(clock);
  EXPECT_EQ(&Services::GameTime(), clock.get());
  Services::Remove<GameClock>();
  EXPECT_NE(&Services::GameTime(), clock.get());  // a fresh one is made on demand

  auto rng = std::make_shared<Random>(7);
  Services::Install(rng);
  EXPECT_EQ(&Services::Rng(), rng.get());
  Services::Reset();
  EXPECT_NE(&Services::Rng(), rng.get());
  EXPECT_EQ(Services::Store().GetInt("k", 0), 0);
}
