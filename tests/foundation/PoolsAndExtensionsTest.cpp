/*
 * Exercises the object pool, the action queue and the list and vector helpers through their static
 * calls. The pool and the queue hold state outside any object, so a test that fills them also
 * empties them: the pool test ends in a process reset, and the queue test reports actions done
 * until none is left. The vector checks use exact equality where the arithmetic is exact and a
 * small tolerance where sines and cosines are involved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/ActionQueue.h"
#include "foundation/Orv_Extensions_List.h"
#include "foundation/Orv_Extensions_Vector3.h"
#include "foundation/TObjectPool.h"
#include "platform/Services.h"

using namespace foundation;
using platform::Vector3;

namespace {

struct Bullet {
  int hits = 0;
};
struct Spark {
  int life = 0;
};

TEST(TObjectPool, ReusesReturnedObjectsPerType) {
  auto a = TObjectPool<Bullet>::New();
  auto b = TObjectPool<Bullet>::New();
  EXPECT_NE(a.get(), b.get());
  a->hits = 3;
  Bullet* raw = a.get();
  TObjectPool<Bullet>::Delete(std::move(a));
  TObjectPool<Bullet>::Delete(nullptr);  // ignored: New() must never hand out null
  // Only a was returned: b is still held here and the null was dropped, so one Bullet idles. Spark
  // stays at 0 because the pools are kept apart by type.
  EXPECT_EQ(TObjectPool<Bullet>::IdleCount(), 1u);
  EXPECT_EQ(TObjectPool<Spark>::IdleCount(), 0u);

  auto again = TObjectPool<Bullet>::New();
  EXPECT_EQ(again.get(), raw);
  EXPECT_EQ(again->hits, 3);  // handed back as it was left
  // The single idle Bullet has just been taken, so the pool is empty and has to build one. A null
  // stored by the earlier Delete would surface here.
  ASSERT_NE(TObjectPool<Bullet>::New(), nullptr);

  TObjectPool<Bullet>::Delete(std::move(again));
  // The count is back at 1 before this call. The reset clears it, so pooled objects don't leak
  // from one test into the next.
  platform::ProcessState::ResetAll();
  EXPECT_EQ(TObjectPool<Bullet>::IdleCount(), 0u);
}

TEST(ActionQueue, HeadRunsOnlyAfterThePreviousOneReportsDone) {
  std::vector<std::string> ran;
  ActionQueue::OnActionExecuted();  // empty: nothing happens
  ActionQueue::Enqueue(nullptr);
  EXPECT_TRUE(ActionQueue::_ActionQueue().empty());

  // Enqueue only stores the action, even when the queue is empty. OnActionExecuted drops the head
  // and then runs the new head, which is why a is dropped below without ever having run.
  ActionQueue::Enqueue([&] { ran.push_back("a"); });
  ActionQueue::Enqueue([&] { ran.push_back("b"); });
  ActionQueue::Enqueue([&] {
    ran.push_back("c");
    ActionQueue::OnActionExecuted();  // finishes at once: the next one starts
  });
  ActionQueue::Enqueue([&] { ran.push_back("d"); });
  EXPECT_TRUE(ran.empty());

  ActionQueue::OnActionExecuted();  // drops a, runs b
  EXPECT_EQ(ran, (std::vector<std::string>{"b"}));
  // b has run but still counts, since an action stays at the head until it is reported done: b, c
  // and d make three.
  EXPECT_EQ(ActionQueue::_ActionQueue().size(), 3u);
  // The call inside c is nested in the one that started c, so the queue changes while one of its
  // own actions is still running.
  ActionQueue::OnActionExecuted();  // drops b, runs c, which drops itself and runs d
  EXPECT_EQ(ran, (std::vector<std::string>{"b", "c", "d"}));
  ActionQueue::OnActionExecuted();  // drops d
  EXPECT_TRUE(ActionQueue::_ActionQueue().empty());
  EXPECT_EQ(ran.size(), 3u);
}

TEST(ListResize, ShrinksAndGrowsWithTheFill) {
  std::vector<int> v{1, 2, 3, 4};
  Orv_Extensions_List::Resize(v, 2);
  EXPECT_EQ(v, (std::vector<int>{1, 2}));
  Orv_Extensions_List::Resize(v, 5, 9);
  EXPECT_EQ(v, (std::vector<int>{1, 2, 9, 9, 9}));
  // Without a fill value the new sixth element is value-initialised to 0; the 9 of the previous
  // call isn't remembered.
  Orv_Extensions_List::Resize(v, 6);
  EXPECT_EQ(v.back(), 0);
  // A negative size counts as zero instead of turning into a huge unsigned one.
  Orv_Extensions_List::Resize(v, -1);
  EXPECT_TRUE(v.empty());
}

// Compares by component, because sines and cosines of right angles don't come out as exact zeros
// in float.
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Vector3Extensions, AngleRanges) {
  // 190 wraps to 190 - 360 = -170, while 180 stays: the upper end belongs to the range.
  EXPECT_EQ(Orv_Extensions_Vector3::AngleBetween180({190, 180, -10}), (Vector3{-170, 180, -10}));
  EXPECT_EQ(Orv_Extensions_Vector3::AngleTo360({-90, 10, -0.5f}), (Vector3{270, 10, 359.5f}));
}

TEST(Vector3Extensions, ForwardAndAnglesFollowTheEngineConvention) {
  // Yaw about +y turns +z towards +x; positive pitch about +x tips it down.
  ExpectNear(Orv_Extensions_Vector3::AngleToForward({0, 0, 0}), {0, 0, 1});
  ExpectNear(Orv_Extensions_Vector3::AngleToForward({0, 90, 0}), {1, 0, 0});
  ExpectNear(Orv_Extensions_Vector3::AngleToForward({90, 0, 0}), {0, -1, 0});
  ExpectNear(Orv_Extensions_Vector3::AngleToForward({0, 0, 90}), {0, 0, 1});  // roll keeps forward

  // The length of 5 has no influence, only the direction counts.
  ExpectNear(Orv_Extensions_Vector3::ForwardToAngle({5, 0, 0}), {0, 90, 0});
  ExpectNear(Orv_Extensions_Vector3::ForwardToAngle({0, 0, -1}), {0, 180, 0});
  // Looking straight up is a pitch of -90, reported as 270 because the angles come back in the 0
  // to 360 range.
  ExpectNear(Orv_Extensions_Vector3::ForwardToAngle({0, 1, 0}), {270, 0, 0});
  ExpectNear(Orv_Extensions_Vector3::ForwardToAngle({-1, 0, 0}), {0, 270, 0});
  // A zero vector has no direction, and the result is zero angles rather than NaN.
  EXPECT_EQ(Orv_Extensions_Vector3::ForwardToAngle({0, 0, 0}), (Vector3{0, 0, 0}));

  // The angles keep no length, so the way back yields a unit vector and is compared with the
  // normalized input.
  for (Vector3 d : {Vector3{1, 2, 3}, Vector3{-3, -1, 0.5f}, Vector3{0.2f, -5, -1}})
    ExpectNear(Orv_Extensions_Vector3::AngleToForward(Orv_Extensions_Vector3::ForwardToAngle(d)), d.Normalized());

  // The axis has length 2: it needn't be a unit vector. The next line turns the other way, from +x
  // back to +z.
  ExpectNear(Orv_Extensions_Vector3::ForwardRotateAngle({0, 0, 1}, 90, {0, 2, 0}), {1, 0, 0});
  ExpectNear(Orv_Extensions_Vector3::ForwardRotateAngle({1, 0, 0}, -90, {0, 1, 0}), {0, 0, 1});
}

}  // namespace
