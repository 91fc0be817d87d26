/*
 * Runs the scene helpers against small scenes built in each test: pooled prefabs, pausing, rect
 * placement, child search, particle scaling and bounding size. Objects are created through a
 * Scene, given components, handed to a static helper and then read back. Pooling goes through a
 * registered template, and pausing takes effect on the scene's next step, so those two tests
 * depend on the order of their calls.
 */
#include <gtest/gtest.h>

#include "foundation/OrvToolScene.h"
#include "foundation/PauseAnimationBehaviour.h"
#include "foundation/PauseController.h"
#include "foundation/PrefabObjectPool.h"
#include "foundation/RectTransformUtil.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/Scene.h"
#include "platform/Templates.h"

using namespace foundation;
using platform::LogLevel;
using platform::Vector2;
using platform::Vector3;

TEST(PrefabObjectPool, ReusesReturnedInstancesWhereTheyWereParked) {
  platform::Scene scene(1);
  int built = 0;
  // The factory has to be registered before the pool can build from this path. It counts its runs,
  // which tells a fresh instance from a reused one.
  platform::Templates::Register("Prefabs/UI/MoneyEarn", [&](platform::Scene& s, platform::GameObject* parent) {
    ++built;
    return s.CreateObject("MoneyEarn", parent);
  });
  auto* hud = scene.CreateObject("HUD");
  auto* a = PrefabObjectPool::CreateFromPrefab("Prefabs/UI/MoneyEarn", hud);
  ASSERT_NE(a, nullptr);
  // Returning an object doesn't destroy it: it is moved off screen and kept idle under the given
  // path. The caller has to name the same path it was created from, since that is the key for
  // reuse.
  PrefabObjectPool::Destroy(a, "Prefabs/UI/MoneyEarn");
  EXPECT_EQ(a->transform().position(), PrefabObjectPool::OutOfScreenPos);
  auto* b = PrefabObjectPool::CreateFromPrefab("Prefabs/UI/MoneyEarn", nullptr);
  EXPECT_EQ(b, a);
  EXPECT_EQ(b->parent(), hud);  // not re-parented: the caller places it
  // Still 1: the second request was served by the parked instance, and the factory didn't run
  // again.
  EXPECT_EQ(built, 1);
}

TEST(PrefabObjectPool, ReturningToAnUnknownPathLogsAndParks) {
  platform::Scene scene(1);
  auto* o = scene.CreateObject("Stray");
  // No pool exists for this path, so the error names the object and nothing is kept for reuse. The
  // object is still moved away, so it doesn't stay visible.
  PrefabObjectPool::Destroy(o, "Prefabs/UI/Nothing");
  EXPECT_TRUE(platform::Log::Contains(LogLevel::Error, "Object prefab not found:Stray"));
  EXPECT_EQ(o->transform().position(), PrefabObjectPool::OutOfScreenPos);
  EXPECT_EQ(PrefabObjectPool::IdleCount("Prefabs/UI/Nothing"), 0u);
}

namespace {
// Counts the callbacks a pausable component receives. The flag passed to OnPaused is ignored, so a
// pause and a resume each add one.
class Counting : public PauseBehaviour {
 public:
  int updates = 0, pauses = 0;
  void OnPauseableUpdate() override { ++updates; }
  void OnPaused(bool) override { ++pauses; }
};
}  // namespace

TEST(PauseController, PausedComponentsSkipTheirFrameWorkAndAnimationsStop) {
  platform::Scene scene(1);
  auto* obj = scene.CreateObject("Pet");
  auto* c = obj->AddComponent<Counting>();
  auto* anim = obj->AddComponent<platform::Animator>();
  obj->AddComponent<PauseAnimationBehaviour>();
  scene.Step(0.1f);
  PauseController::SetPauseGame(true);
  scene.Step(0.1f);
  // One update from the step before the pause; the step made while paused added none.
  EXPECT_EQ(c->updates, 1);
  EXPECT_EQ(c->pauses, 1);
  // The animator is stopped by setting its speed to 0, and the resume below puts it back to 1.
  EXPECT_EQ(anim->speed, 0.0f);
  PauseController::SetPauseGame(false);
  scene.Step(0.1f);
  EXPECT_EQ(c->updates, 2);
  EXPECT_EQ(anim->speed, 1.0f);
  scene.Destroy(obj);
  PauseController::SetPauseGame(true);  // the destroyed one has left the list
  // One pause plus one resume make 2. A third would mean the controller had still called the
  // destroyed component.
  EXPECT_EQ(c->pauses, 2);
}

TEST(RectTransformUtil, CornersAndSizeFollowThePivot) {
  platform::Scene scene(1);
  auto* root = scene.CreateObject("Canvas")->AddComponent<platform::RectTransform>();
  root->sizeDelta = {1080, 1920};
  auto* r = scene.CreateObject("Content", &root->gameObject())->AddComponent<platform::RectTransform>();
  r->sizeDelta = {200, 100};
  // The pivot sits at the middle of the top edge, and localPosition is where that pivot lies. The
  // numbers below follow from it.
  r->pivot = {0.5f, 1.0f};
  RectTransformUtil::SetLeftBottomPosition(*r, {0, 0});
  // The left bottom corner is at 0,0, so the pivot is half the width to the right (0.5 * 200 =
  // 100) and the full height up (1 * 100 = 100).
  EXPECT_EQ(r->transform().localPosition(), Vector3(100, 100, 0));
  RectTransformUtil::SetRightTopPosition(*r, {0, 0});
  // With the right top corner at 0,0 the pivot is half the width to the left, -100, and already on
  // the top edge, so y is 0.
  EXPECT_EQ(r->transform().localPosition(), Vector3(-100, 0, 0));
  Vector3 top = r->transform().localPosition();
  RectTransformUtil::SetHeight(*r, 17604);  // the shop list grows downwards from its top pivot
  EXPECT_EQ(RectTransformUtil::GetHeight(*r), 17604);
  // Height grows away from the pivot. With the pivot on the top edge, only the bottom edge moves
  // and the position stays.
  EXPECT_EQ(r->transform().localPosition(), top);
}

TEST(OrvToolScene, FindsChildrenDepthFirstAndScalesParticles) {
  platform::Scene scene(1);
  auto* root = scene.CreateObject("Root");
  auto* a = scene.CreateObject("A", root);
  auto* deep = scene.CreateObject("Target", a);
  scene.CreateObject("Target", root);
  // The Target below A wins over the one directly under the root, because A's whole branch is
  // searched before its sibling. The search starts with the given object itself, as the next line
  // shows.
  EXPECT_EQ(OrvToolScene::FindChild(root, "Target"), deep);
  EXPECT_EQ(OrvToolScene::FindChild(root, "Root"), root);
  EXPECT_EQ(OrvToolScene::FindChild(root, "None"), nullptr);

  auto* own = root->AddComponent<platform::ParticleSystem>();
  auto* child = deep->AddComponent<platform::ParticleSystem>();
  child->startSpeed = 0.005f;
  // Local offsets below the root are scaled along with the particles, so the parts of an effect
  // keep their proportions.
  deep->transform().SetLocalPosition({1, 2, 0});
  OrvToolScene::ScaleParticleValues(root, 2);
  // The component was left at its defaults, so 2 and 10 are the doubled 1 and 5.
  EXPECT_EQ(own->startSize, 2);
  EXPECT_EQ(own->startSpeed, 10);
  EXPECT_EQ(child->startSpeed, 0.005f);  // too slow to scale
  EXPECT_EQ(deep->transform().localPosition(), Vector3(2, 4, 0));
  EXPECT_EQ(root->transform().localPosition(), Vector3(0, 0, 0));
}

TEST(OrvToolScene, BoundingSizeCountsTheOwnBoxTwice) {
  platform::Scene scene(1);
  auto* root = scene.CreateObject("Root");
  root->AddComponent<platform::BoxCollider>()->size = {1, 2, 3};
  auto* child = scene.CreateObject("Child", root);
  child->AddComponent<platform::BoxCollider>()->size = {1, 1, 1};
  root->transform().SetLocalScale({2, 2, 2});
  Vector3 s = OrvToolScene::GetBoundingSize(root);
  // Own box at its local scale 2, twice, plus the child's at scale 1; then times the root's scale.
  EXPECT_FLOAT_EQ(s.x, ((1 * 2) * 2 + 1) * 2);
  // Worked out, x is (4 + 1) * 2 = 10 and y is (8 + 1) * 2 = 18.
  EXPECT_FLOAT_EQ(s.y, ((2 * 2) * 2 + 1) * 2);
}
