/*
 * Pins down how the singleton bases differ when an instance is missing, duplicated or destroyed,
 * using probe types that add almost nothing of their own. The component kinds live in a
 * platform::Scene that each of their tests builds for itself. The plain-object kind has no scene:
 * its state belongs to the process and lasts until ProcessState::ResetAll.
 */
#include <gtest/gtest.h>

#include "foundation/Singleton.h"
#include "foundation/SingletonMono.h"
#include "foundation/TSingleton.h"
#include "foundation/TSingletonNoInit.h"
#include "foundation/TSingletonPhonenix.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace probe {
class Lazy : public foundation::SingletonMono<Lazy> {};
class Kept : public foundation::TSingleton<Kept> {
 public:
  void SingletonAwake() override { ++awakes; }
  int awakes = 0;
};
class Newest : public foundation::TSingletonPhonenix<Newest> {};
class Optional : public foundation::TSingletonNoInit<Optional> {};
struct Plain {
  int value = 7;
};
}  // namespace probe

using namespace probe;

TEST(Singletons, SingletonMonoFindsTheLiveOneAndNeverMakesOne) {
  platform::Scene scene(1);
  // None in the scene: a fault of the assembly, said once, and nothing made in its place.
  EXPECT_EQ(Lazy::Instance(), nullptr);
  // A repeated miss is deliberate: the error count below must still be exactly 1.
  EXPECT_EQ(Lazy::Instance(), nullptr);
  EXPECT_EQ(Lazy::InstanceIfExists(), nullptr);
  EXPECT_EQ(scene.FindObjectOfType<Lazy>(), nullptr);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error, "No probe::Lazy in the scene"), 1);

  Lazy* a = Lazy::Create(scene);
  EXPECT_EQ(a->gameObject().name(), "probe::Lazy");
  EXPECT_EQ(Lazy::Instance(), a);
  scene.Destroy(&a->gameObject());
  // A frame passes before the lookup, so nothing is claimed about a lookup within the frame of the
  // destruction.
  scene.Step(0.016f);
  EXPECT_EQ(Lazy::Instance(), nullptr);  // the destroyed one is never handed out again
  Lazy* b = scene.CreateObject("Mine")->AddComponent<Lazy>();
  EXPECT_EQ(Lazy::Instance(), b);  // found wherever the scene holds it
}

TEST(Singletons, SecondTSingletonDestroysItselfAndTheFirstStays) {
  platform::Scene scene(1);
  auto* first = scene.CreateObject("One")->AddComponent<Kept>();
  auto* secondObj = scene.CreateObject("Two");
  secondObj->AddComponent<Kept>();
  // Read without stepping the scene, so the duplicate has to mark its object during AddComponent.
  EXPECT_TRUE(secondObj->IsDestroyed());
  EXPECT_EQ(Kept::Instance(), first);
  EXPECT_EQ(first->awakes, 1);
  EXPECT_TRUE(Kept::IsSingletonCreated());
}

TEST(Singletons, PhonenixLetsTheNewestWinAndNoInitNeverCreates) {
  platform::Scene scene(1);
  scene.CreateObject("A")->AddComponent<Newest>();
  auto* b = scene.CreateObject("B")->AddComponent<Newest>();
  EXPECT_EQ(Newest::Instance(), b);
  EXPECT_EQ(Optional::Instance(), nullptr);
  EXPECT_FALSE(Optional::IsSingletonCreated());
  // Counted before Kept::Instance() below, which makes an object of its own.
  EXPECT_EQ(scene.Roots().size(), 2u);  // nothing was created for Optional
  auto* k = Kept::Instance();           // TSingleton creates under its short name
  EXPECT_EQ(k->gameObject().name(), "Kept");
}

TEST(Singletons, ResetGivesEachTestAFreshWorld) {
  // 9 differs from the default 7, so reading 7 afterwards proves that the value was rebuilt.
  foundation::Singleton<Plain>::Instance().value = 9;
  platform::ProcessState::ResetAll();
  EXPECT_EQ(foundation::Singleton<Plain>::Instance().value, 7);
}
