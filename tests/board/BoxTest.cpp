/*
 * Tests a box from its set-up through its drop and pulse to the tap that opens it. NewBox puts a
 * box on a chosen stand of a board already built, so Build has to come first. A tap on a normal
 * box replaces it with a pet and saves, while the golden gift box hands itself and its stand to
 * the slot popup and stays where it is.
 */
#include "support/BoardFixture.h"

using namespace boardtest;
using board::EBoxType;

namespace {

class BoxTest : public BoardFixture {
 protected:
  // Taps are ignored while the tutorial runs, so it is finished before each test here.
  void SetUp() override {
    BoardFixture::SetUp();
    FinishTutorial();
  }
  // The box is created without a parent; SetBoxData hangs it under the stand's BoxSit. The stand
  // index must exist on the current board.
  board::Box* NewBox(EBoxType type, int level, int stand) {
    auto* box = platform::Templates::Instantiate("Prefabs/Box", nullptr)->GetComponent<board::Box>();
    box->SetBoxData(type, level, Stand(stand)->BoxSit, Stand(stand)->CatSit);
    return box;
  }
};

}  // namespace

TEST_F(BoxTest, SetUpClampsTheLevelAndPicksThePictureOfTheType) {
  struct Case {
    int type, level, minLevel;
    EBoxType wantType;
    int wantLevel;
    const char* sprite;
  };
  // Level 0 is raised to the minimum level 3 and 60 is cut to 50. Types 7 and -1 lie outside the
  // enum and fall back to Normal.
  const Case cases[] = {
      {0, 0, 3, EBoxType::Normal, 3, "box_normal"},        {1, 60, 1, EBoxType::LowReward, 50, "box_lowreward"},
      {2, 2, 1, EBoxType::Gift, 2, "box_gift"},            {3, 5, 1, EBoxType::GoldenGift, 5, "box_goldengift"},
      {7, 4, 1, EBoxType::Normal, 4, "box_normal"},        {-1, 4, 1, EBoxType::Normal, 4, "box_normal"},
  };
  Build();
  for (const auto& c : cases) {
    // Must be set before NewBox, because the level is clamped against it while the box is set up.
    PlayerPrefsManager::SetMinLevel(c.minLevel);
    auto* box = NewBox(static_cast<EBoxType>(c.type), c.level, 2);
    EXPECT_EQ(box->BoxType(), c.wantType) << c.type;
    EXPECT_EQ(box->SpawnLevel, c.wantLevel) << c.type;
    EXPECT_EQ(box->BoxSpriteRenderer->sprite, c.sprite) << c.type;
    EXPECT_EQ(box->gameObject().parent(), Stand(2)->BoxSit);
    EXPECT_EQ(box->CatSit, Stand(2)->CatSit);
    // Frees stand 2 for the next case, so that two boxes never share it.
    scene->Destroy(&box->gameObject());
  }
  PlayerPrefsManager::SetMinLevel(6);
  auto* box = NewBox(EBoxType::Normal, 2, 2);
  box->IAPUpgradeLevel();
  EXPECT_EQ(box->SpawnLevel, 6);
}

TEST_F(BoxTest, BoxesDropInWithABounceAndPulseEveryThreeSeconds) {
  // A hundred frames per second, which the peak helper below relies on when it turns seconds into
  // frames.
  Build(100);
  auto* box = NewBox(EBoxType::Normal, 1, 0);
  auto& moving = box->BoxTransform->transform();
  EXPECT_FLOAT_EQ(moving.localPosition().y, board::Box::DropHeight);
  run->Seconds(0.2);
  EXPECT_GT(moving.localPosition().y, 0);  // bouncing up again
  run->Seconds(0.3);
  EXPECT_EQ(moving.localPosition(), Vector3(0, 0, 0));
  // The largest scale in each window: still for three seconds, then one short pulse.
  auto peak = [&](double seconds) {
    float most = 0;
    for (int f = 0; f < static_cast<int>(seconds * 100); ++f) {
      run->Frames(1);
      most = std::max(most, moving.localScale().x);
    }
    return most;
  };
  // Half a second has passed already, so the windows end at 3.3, 3.8, 6.5 and 7.0 seconds. The
  // pulses must fall in the second and fourth, about three seconds apart, and the first and third
  // must stay still.
  EXPECT_FLOAT_EQ(peak(2.8), 1);
  EXPECT_FLOAT_EQ(peak(0.5), 1.2f);
  EXPECT_FLOAT_EQ(moving.localScale().x, 1);
  EXPECT_FLOAT_EQ(peak(2.7), 1);
  EXPECT_FLOAT_EQ(peak(0.5), 1.2f);
}

TEST_F(BoxTest, TappingANormalBoxOpensItIntoAPet) {
  // Levels 1 to 5 with one stand free: the level 6 box then completes a full board with no pair.
  SaveStands({Pet(1), Pet(2), Pet(3), Pet(4), Pet(5), Empty()});
  Build();
  AddPopups();
  run->Frames(1);
  auto* box = NewBox(EBoxType::Normal, 6, 5);
  scene->Click(&box->gameObject());
  EXPECT_TRUE(box->IsDestroyed());
  ASSERT_NE(CatAt(5), nullptr);
  EXPECT_EQ(CatAt(5)->Level(), 6);
  EXPECT_EQ(BoxAt(5), nullptr);
  // No frame has run since the tap, so opening a box saves at once.
  EXPECT_EQ(Saved()[5], Pet(6));
  EXPECT_EQ(PlayerPrefsManager::OpenBoxTimes(), 1);
  EXPECT_DOUBLE_EQ(PlayerPrefsManager::MoneyEarn(), TableEarn(1) + TableEarn(2) + TableEarn(3) + TableEarn(4) +
                                                        TableEarn(5) + TableEarn(6));
  // Six different levels on six stands: a dead end.
  EXPECT_TRUE(popups->PopupNoMoreMoveScript->IsShow());
}

TEST_F(BoxTest, TappingASpecialBoxOpensTheSlotMachineAndKeepsTheBox) {
  Build();
  AddPopups();
  run->Frames(1);
  auto* box = NewBox(EBoxType::GoldenGift, 3, 1);
  scene->Click(&box->gameObject());
  auto* slot = popups->PopupSlotBoxScript;
  ASSERT_TRUE(slot->IsShow());
  EXPECT_EQ(slot->BoxType, EBoxType::GoldenGift);
  EXPECT_EQ(slot->TargetCatSit, Stand(1)->CatSit);
  EXPECT_EQ(slot->TargetBoxSit, Stand(1)->BoxSit);
  // The popup gets the box as well as both seats of its stand, and until it is done the box stays
  // and no pet appears.
  EXPECT_EQ(slot->ReadyBox, box);
  EXPECT_EQ(BoxAt(1), box);
  EXPECT_EQ(CatAt(1), nullptr);
}

TEST_F(BoxTest, TapsAreIgnoredWhileAPageIsOpenOrTheTutorialRuns) {
  Build();
  AddPopups();
  run->Frames(1);
  auto* box = NewBox(EBoxType::Normal, 1, 0);
  popups->Popup2XMoneyActiveScript->MoveInScreen();
  scene->Click(&box->gameObject());
  EXPECT_EQ(BoxAt(0), box);
  // Closes the page before the tutorial flag is set, so each of the two conditions is tested
  // alone.
  popups->CloseAllPage();
  PlayerPrefsManager::SetIsRunTutorial(true);
  scene->Click(&box->gameObject());
  EXPECT_EQ(BoxAt(0), box);
  PlayerPrefsManager::SetIsRunTutorial(false);
  // The same box now opens, which shows that the earlier taps were held back by the page and the
  // tutorial and not by the box.
  scene->Click(&box->gameObject());
  EXPECT_NE(CatAt(0), nullptr);
}
