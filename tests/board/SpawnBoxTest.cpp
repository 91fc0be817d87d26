/*
 * Exercises the spawner that drops boxes on free stands: its countdown, taps, lock, full board,
 * special box types and the boxes owed for time away. The tests write stands and preferences first
 * and call Build afterwards, because the board and the countdown start from the saved values. Time
 * then passes through the runner, and many changes made by a tap or a preference show up only on
 * the next frame, which is why single frames are run between steps. Tests that need a second board
 * drop the scene before building again.
 */
#include "platform/Image.h"
#include "platform/Text.h"
#include "support/BoardFixture.h"

using namespace boardtest;
using board::EBoxType;

namespace {

// The tutorial is marked finished for all these tests, since a break during the tutorial earns no
// boxes. The test of breaks overrides the flag per case.
class SpawnBoxTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    FinishTutorial();
  }
  void Tap() { scene->Click(&spawner->gameObject()); }
  bool Shown(platform::GameObject* o) const { return o->activeSelf(); }
  bool TimerShown() const { return Shown(spawner->TimerRectTransform); }
  // Moves the clock between pause and resume, so the break lasts the given number of seconds.
  // CatchUp then turns that break into boxes.
  void Away(double seconds) {
    scene->SendApplicationPause(true);
    platform::Services::Clock().Advance(platform::TimeSpan::FromSeconds(seconds));
    scene->SendApplicationPause(false);
    run->Seconds(0.2);
    // The game's pay for the break drops the boxes (no GameSystem on this board).
    spawner->CatchUp();
  }
};

// One pet for each of the six stands of a new board, which leaves no room for a box.
const std::vector<StandStateStruct> kFull{Pet(1), Pet(2), Pet(3), Pet(4), Pet(5), Pet(6)};

}  // namespace

TEST_F(SpawnBoxTest, ABoxDropsWhenTheCountdownRunsOut) {
  Build(10);
  EXPECT_EQ(spawner->TextSpawnTimer->text, "10");
  run->Seconds(2.5);
  EXPECT_EQ(spawner->TextSpawnTimer->text, "8");
  // The fill is the share of time still to go: after 2.5 of 10 seconds, 7.5 / 10 = 0.75.
  EXPECT_NEAR(spawner->ImageSpawnBox->fillAmount, 0.75f, 0.02f);
  // Now at 9.7 seconds, just short of the drop; the next half second crosses 10 and the countdown
  // starts over.
  run->Seconds(7.2);
  EXPECT_EQ(BoxCount(), 0);
  run->Seconds(0.5);
  EXPECT_EQ(BoxCount(), 1);
  EXPECT_GT(spawner->SpawnTimer(), 9);
  // The new box is saved with the board.
  int savedBoxes = 0;
  // State 1 in the save marks a stand that holds a box.
  for (auto& s : Saved()) savedBoxes += s.State == 1;
  EXPECT_EQ(savedBoxes, 1);
}

TEST_F(SpawnBoxTest, TenTapsDropABoxAtOnce) {
  Build();
  // A tap takes one second off, so ten taps use up the whole countdown. They don't drop anything
  // themselves: the box falls on the next frame, when the spawner sees the empty countdown and
  // sets it back to 10.
  for (int i = 0; i < 10; ++i) Tap();
  EXPECT_EQ(PlayerPrefsManager::TapBox(), 10);
  EXPECT_EQ(BoxCount(), 0);
  run->Frames(1);
  EXPECT_EQ(BoxCount(), 1);
  EXPECT_FLOAT_EQ(spawner->SpawnTimer(), 10);
}

TEST_F(SpawnBoxTest, APressShrinksTheButtonUntilRelease) {
  Build();
  auto& ring = spawner->ImageSpawnBoxRectTransform->transform();
  scene->PointerDown(&spawner->gameObject(), {});
  // No frame runs between press and check, so the size has to change in the pointer handler
  // itself.
  EXPECT_FLOAT_EQ(ring.localScale().x, board::SpawnBox::PressedScale);
  scene->PointerUp({}, nullptr);
  EXPECT_FLOAT_EQ(ring.localScale().x, 1);
}

TEST_F(SpawnBoxTest, AFullBoardWaitsAtTheStartAndFreeingAStandResumes) {
  SaveStands(kFull);
  Build(10);
  run->Seconds(5);
  EXPECT_TRUE(spawner->IsFull);
  EXPECT_TRUE(Shown(spawner->FullRectTransform));
  EXPECT_FALSE(TimerShown());
  EXPECT_FLOAT_EQ(spawner->SpawnTimer(), 10);
  // On a full board a tap is neither counted nor taken off the time; otherwise the countdown would
  // be shorter once a stand comes free.
  Tap();
  EXPECT_EQ(PlayerPrefsManager::TapBox(), 0);
  EXPECT_FLOAT_EQ(spawner->SpawnTimer(), 10);

  ASSERT_TRUE(group->CostCat(3, 1));
  // The spawner notices the free stand on its next frame and counts on from the full 10 seconds.
  run->Frames(1);
  EXPECT_FALSE(spawner->IsFull);
  EXPECT_FALSE(Shown(spawner->FullRectTransform));
  EXPECT_TRUE(TimerShown());
  run->Seconds(1);
  EXPECT_NEAR(spawner->SpawnTimer(), 9, 0.15f);
}

TEST_F(SpawnBoxTest, LockingFreezesTheCountdownOrResetsIt) {
  Build(10);
  auto* toggle = scene->Find("HUD/ButtonLockSpawnBox");
  ASSERT_NE(toggle, nullptr);
  // While counting down: frozen where it is.
  run->Seconds(3);
  float at = spawner->SpawnTimer();
  scene->Click(toggle);
  EXPECT_TRUE(spawner->IsLocked);
  EXPECT_TRUE(Shown(spawner->LockIcon));
  // Twenty seconds would be two whole countdowns, so a lock that merely hid the timer would show
  // up as boxes here.
  run->Seconds(20);
  EXPECT_FLOAT_EQ(spawner->SpawnTimer(), at);
  EXPECT_EQ(BoxCount(), 0);
  scene->Click(toggle);
  EXPECT_FALSE(Shown(spawner->LockIcon));
  run->Seconds(1);
  EXPECT_NEAR(spawner->SpawnTimer(), at - 1, 0.15f);
  scene.reset();

  // While full: the lock shows with the countdown reset and hidden.
  SaveStands(kFull);
  Build(10);
  run->Seconds(1);
  // On a full board the lock takes the place of the full sign, so the two are not shown together.
  spawner->OnToggleLock();
  run->Frames(1);
  EXPECT_TRUE(Shown(spawner->LockIcon));
  EXPECT_FALSE(Shown(spawner->FullRectTransform));
  EXPECT_FALSE(TimerShown());
  EXPECT_FLOAT_EQ(spawner->SpawnTimer(), 10);
  // Taps still count down while locked, once a stand is free.
  ASSERT_TRUE(group->CostCat(2, 1));
  Tap();
  // The lock stops the passing of time, not the taps: one tap brings 10 down to 9.
  EXPECT_FLOAT_EQ(spawner->SpawnTimer(), 9);
  spawner->OnToggleLock();
  run->Frames(1);
  EXPECT_TRUE(TimerShown());
  EXPECT_FALSE(Shown(spawner->LockIcon));
}

TEST_F(SpawnBoxTest, ALoweredSpawnTimeCutsTheCountdownOnTheNextFrame) {
  Build(10);
  run->Seconds(2);
  ASSERT_NEAR(spawner->SpawnTimer(), 8, 0.15f);
  // With 8 seconds left and a new spawn time of 5, the rest is capped at 5. A countdown already
  // below the new time would have nothing to cut.
  PlayerPrefsManager::SetSpawnTime(5);
  run->Frames(1);
  EXPECT_FLOAT_EQ(spawner->SpawnTimer(), 5);
}

TEST_F(SpawnBoxTest, GoldenGiftsGoIntoTheNextDrops) {
  // The gifts are stored before Build. Three drops against two gifts show that gifts are used
  // first and the drop after them is a normal box.
  platform::Services::Store().SetInt("GoldenGiftCount", 2);
  Build();
  for (int i = 0; i < 3; ++i) spawner->CloneBox();
  std::vector<EBoxType> types;
  for (int i = 0; i < 6; ++i)
    if (auto* b = BoxAt(i)) types.push_back(b->BoxType());
  // Sorted so that the stands the boxes landed on don't matter.
  std::sort(types.begin(), types.end());
  EXPECT_EQ(types, (std::vector<EBoxType>{EBoxType::Normal, EBoxType::GoldenGift, EBoxType::GoldenGift}));
  EXPECT_EQ(PlayerPrefsManager::GoldenGiftCount(), 0);
}

TEST_F(SpawnBoxTest, LowRewardBoxesOnlyOnceAPetOfLevelFiveWasReached) {
  struct Case {
    int maxLevel;
    bool someLowReward;
  };
  Build();
  PlayerPrefsManager::SetMinLevel(2);
  for (const Case c : {Case{4, false}, Case{5, true}}) {
    PlayerPrefsManager::SetMaxLevel(c.maxLevel);
    int low = 0;
    // At seven in a hundred, 300 draws without a low-reward box have a chance of about 0.93^300,
    // less than one in a billion, so an empty result at level 5 means the rule is broken.
    for (int i = 0; i < 300; ++i) {
      spawner->CloneBox();
      for (int s = 0; s < 6; ++s) {
        auto* b = BoxAt(s);
        if (!b) continue;
        if (b->BoxType() == EBoxType::LowReward) {
          ++low;
          EXPECT_GE(b->SpawnLevel, 3);
          EXPECT_LE(b->SpawnLevel, 6);
        } else {
          EXPECT_EQ(b->BoxType(), EBoxType::Normal);
          EXPECT_EQ(b->SpawnLevel, 2);
        }
        // Frees the stand again; without this, six boxes would fill the board and the later draws
        // would have nowhere to land.
        scene->Destroy(&b->gameObject());
      }
    }
    EXPECT_EQ(low > 0, c.someLowReward) << c.maxLevel;
  }
}

TEST_F(SpawnBoxTest, SevenBoxesInAHundredAreLowRewardBoxes) {
  PlayerPrefsManager::SetMinLevel(1);
  PlayerPrefsManager::SetMaxLevel(5);
  // The roll is called directly, with no board, and the fixed seed makes the count repeatable. The
  // limits lie about four standard deviations from 1400, while the wrong rates would give 700 or
  // 2800.
  platform::Services::Rng().Seed(20240611);
  // 20000 draws: 1400 expected, give or take 36; a rate of 3.5 or 14 in 100 lands far outside.
  constexpr int kDraws = 20000;
  int low = 0;
  for (int i = 0; i < kDraws; ++i) {
    int level = 0;
    EBoxType type = EBoxType::Normal;
    board::CatObjectGroup::RollSpawnedBox(level, type);
    low += type == EBoxType::LowReward;
  }
  EXPECT_GE(low, 1250);
  EXPECT_LE(low, 1550);
}

TEST_F(SpawnBoxTest, ComingBackDropsOneBoxPerSpawnTimeAway) {
  struct Case {
    double away;
    int spawnTime;
    bool tutorialDone;
    int boxes;
    double playedBefore = 0;  // the break counts from the pause, not from the start
  };
  // Boxes are whole spawn times, limited by the free stands: 95 / 10 gives nine, but three stands
  // are free, so three drop. The cases with 100 seconds of play would pay more if the break were
  // counted from the start: 105 seconds instead of 5.
  const Case cases[] = {{95, 10, true, 3}, {9, 10, true, 0},      {95, 10, false, 0},    {25, 10, true, 2},
                        {1, 0, true, 1},   {5, 10, true, 0, 100}, {25, 10, true, 2, 100}};
  for (const auto& c : cases) {
    platform::Services::Store().SetInt("IsFinishTutorial", c.tutorialDone ? 1 : 0);
    PlayerPrefsManager::SetSpawnTime(c.spawnTime);
    SaveStands({Pet(1), Empty(), Pet(2), Empty(), Pet(3), Empty()});
    Build();
    // With no countdown the state machine drops boxes by itself; keep it out of the count.
    spawner->SetEnabled(false);
    run->Seconds(c.playedBefore);
    // With a spawn time of 0 a box can already lie on the board after Build, so the difference is
    // compared and not the total.
    int before = BoxCount();
    Away(c.away);
    EXPECT_EQ(BoxCount() - before, c.boxes)
        << c.away << " s away after " << c.playedBefore << " s of play, spawn time " << c.spawnTime;
    scene.reset();
  }
}

TEST_F(SpawnBoxTest, WithNoCountdownBoxesDropWithoutWaitingUntilTheBoardIsFull) {
  PlayerPrefsManager::SetSpawnTime(0);
  Build();
  EXPECT_EQ(BoxCount(), 1);
  EXPECT_FLOAT_EQ(spawner->ImageSpawnBox->fillAmount, 0);
  // Drop, back to counting, drop: a box every other frame.
  run->Frames(9);
  EXPECT_EQ(BoxCount(), 5);
  EXPECT_FALSE(spawner->IsFull);
  run->Frames(1);
  EXPECT_EQ(BoxCount(), 6);
  EXPECT_TRUE(spawner->IsFull);
}

TEST_F(SpawnBoxTest, AHandInvitesATapAfterSevenQuietSeconds) {
  SaveStands({Pet(1)});
  Build(10);
  auto* hand = spawner->TipsHandRectTransform;
  // The two checks at 6.8 and 7.2 seconds enclose the limit of seven. The countdown of 10 keeps a
  // drop from happening in between.
  run->Seconds(6.8);
  EXPECT_FALSE(hand->activeSelf());
  run->Seconds(0.4);
  EXPECT_TRUE(hand->activeSelf());
  Tap();
  run->Frames(1);
  EXPECT_FALSE(hand->activeSelf());
}

TEST_F(SpawnBoxTest, TheSpawnerStandsStillWhileSwitchedOff) {
  Build(10);
  spawner->SetEnabled(false);
  float at = spawner->SpawnTimer();
  // Thirty seconds would be worth three boxes if the countdown were still running.
  run->Seconds(30);
  EXPECT_EQ(BoxCount(), 0);
  EXPECT_FLOAT_EQ(spawner->SpawnTimer(), at);
}
