/*
 * Tests how the board is restored from saved preferences and how it then changes, is viewed and is
 * saved. A test writes its level, stands or leave time first and only then calls Build, because
 * the restore reads them and the assertions look at what came out. Cases that share a loop drop
 * the scene before the next Build, while the preferences live on outside it. Contents gives the
 * live board and Saved the stored list, and comparing both shows when a change reaches storage as
 * well as whether it is right.
 */
#include "support/BoardFixture.h"

#include <algorithm>
#include <map>

#include "board/CatStand.h"
#include "board/PlaceManager.h"
#include "platform/RectTransform.h"
#include "platform/SpriteRenderer.h"
#include "services/analytics/OrvAnalytics.h"

using namespace boardtest;

namespace {

class BoardTest : public BoardFixture {};

// Keeps the order of CatStandList, since the callers check names by index as well as the first and
// last.
std::vector<std::string> StandNames(board::CatObjectGroup* g) {
  std::vector<std::string> out;
  for (auto* s : g->CatStandList) out.push_back(s->gameObject().name());
  return out;
}

}  // namespace

TEST_F(BoardTest, RestoreClampsTheSavedLevelAndBuildsOneStandPerLevel) {
  struct Case {
    int saved, stored;
    std::size_t stands;
  };
  // Six default stands are there at level 1, and each level from 2 up adds one. Level 7 gives 6 +
  // 6 = 12 stands; 57 is first clamped to 50 and gives 6 + 49 = 55; 0 and -3 are raised to 1 and
  // give 6.
  for (const Case c : {Case{0, 1, 6}, Case{-3, 1, 6}, Case{1, 1, 6}, Case{7, 7, 12}, Case{57, 50, 55}}) {
    PlayerPrefsManager::SetLevel(c.saved);
    Build();
    EXPECT_EQ(PlayerPrefsManager::Level(), c.stored) << c.saved;
    EXPECT_EQ(group->NowLevel, c.stored);
    ASSERT_EQ(group->CatStandList.size(), c.stands) << c.saved;
    auto names = StandNames(group);
    EXPECT_EQ(names.front(), "CatStand_Default_1");
    EXPECT_EQ(names[5], "CatStand_Default_6");
    // At level 1 the list ends with the default stands, so index 6 would be past its end.
    if (c.stands > 6) {
      EXPECT_EQ(names[6], "CatStand_Level_2");
      EXPECT_EQ(names.back(), "CatStand_Level_" + std::to_string(c.stored));
    }
    scene.reset();
  }
}

TEST_F(BoardTest, StandsSitAtTheirPlacesWithTheirArtAndToys) {
  PlayerPrefsManager::SetLevel(3);
  Build();
  auto& places = board::PlaceManager::Instance();
  // The default stands take indexes 0 to 5 and Level_2 takes 6, so the stand of level 3 is at 7.
  auto* level3 = Stand(7);
  EXPECT_EQ(level3->transform().localPosition().XY(), places.SetPosition("Level_3"));
  EXPECT_EQ(level3->StandSprite->sprite, "stand_" + std::to_string(places.Type("Level_3")));
  EXPECT_EQ(level3->StandFrontSprite->sprite, "stand_" + std::to_string(places.Type("Level_3")) + "_front");
  // Drawing order by height: 4.39 up draws at 439, the mask just above.
  EXPECT_EQ(level3->StandSprite->sortingOrder, 439);
  EXPECT_EQ(level3->MaskSprite->sortingOrder, 440);
  EXPECT_FALSE(level3->Mask->activeSelf());
  // Only the wools follow the table; the other toys never show.
  EXPECT_TRUE(Stand(1)->WoolGreen->activeSelf());
  EXPECT_FALSE(Stand(0)->WoolGreen->activeSelf());
  for (auto* toy : {Stand(1)->BallBlue, Stand(1)->BallYellow, Stand(1)->Bell, Stand(1)->StairL, Stand(1)->StairR})
    EXPECT_FALSE(toy->activeSelf());
}

TEST_F(BoardTest, DrawingOrderRoundsHalvesToTheEvenNeighbour) {
  Build();
  // These heights are exact in binary, so a hundred times each is a true half: 12.5 goes to 12,
  // 37.5 to 38 and -12.5 to -12. Rounding halves away from zero would give 13 and -13, and
  // rounding them up would give 13 for the first.
  for (auto [y, order] : {std::pair{0.125f, 12}, std::pair{0.375f, 38}, std::pair{-0.125f, -12}}) {
    auto* obj = platform::Templates::Instantiate("Prefabs/CatStand_0", nullptr);
    obj->transform().SetLocalPosition({0, y, 0});
    // The height is changed after the stand is created, so a frame has to run before its drawing
    // order is compared.
    run->Frames(1);
    EXPECT_EQ(obj->GetComponent<board::CatStand>()->StandSprite->sortingOrder, order) << y;
  }
}

// Where the stands cover on the screen: every stand, around its position, as far as a stand and
// its pet reach.
platform::RectTransform::Box StandsOnScreen(board::CatObjectGroup* g, platform::Camera& cam) {
  // The bounds start inside out so that the first stand replaces all four. With no stands the box
  // would come back with a negative width and height.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (auto* s : g->CatStandList) {
    const Vector3 p = s->transform().position();
    const Vector3 lo =
        cam.WorldToScreenPoint({p.x - board::CatStand::CoverHalfWidth, p.y - board::CatStand::CoverBelow, 0});
    const Vector3 hi =
        cam.WorldToScreenPoint({p.x + board::CatStand::CoverHalfWidth, p.y + board::CatStand::CoverAbove, 0});
    x0 = std::min(x0, lo.x), y0 = std::min(y0, lo.y), x1 = std::max(x1, hi.x), y1 = std::max(y1, hi.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

TEST_F(BoardTest, TheViewFitsEveryStandCentredInTheRoomItIsGiven) {
  // The room the HUD leaves: a band of the screen, off its middle.
  const platform::RectTransform::Box room{60, 500, 1000, 900};
  // Captures by reference, so each call looks at the scene and group of the latest Build and not
  // at those that existed when the lambda was made.
  auto check = [&](const std::string& when) {
    auto& cam = scene->mainCamera();
    EXPECT_GE(cam.orthographicSize, board::CatObjectGroup::MinRestoredCameraSize) << when;
    const auto b = StandsOnScreen(group, cam);
    // Half a pixel of slack absorbs float error in the projection to the screen.
    EXPECT_GE(b.x, room.x - 0.5f) << when;
    EXPECT_LE(b.x + b.w, room.x + room.w + 0.5f) << when;
    EXPECT_GE(b.y, room.y - 0.5f) << when;
    EXPECT_LE(b.y + b.h, room.y + room.h + 0.5f) << when;
    // The room's centre is at x = 60 + 1000 / 2 = 560 and y = 500 + 900 / 2 = 950. Fitting inside
    // the room is not enough; the stands must also be centred there.
    EXPECT_NEAR(b.x + b.w / 2, room.x + room.w / 2, 0.5f) << when;
    EXPECT_NEAR(b.y + b.h / 2, room.y + room.h / 2, 0.5f) << when;
    // The meadow stays under the whole view.
    EXPECT_EQ(group->BoardTransform->transform().position().XY(), cam.position.XY()) << when;
    EXPECT_GE(group->BoardSpriteRenderer->size.x, 2 * cam.HalfWidth()) << when;
  };
  std::map<int, float> restoredSize;
  for (int level : {1, 6, 7, 50}) {
    PlayerPrefsManager::SetLevel(level);
    // The room is set through Build's callback because check looks at the camera as soon as Build
    // returns, with no frame in between to correct the view.
    Build([&](board::CatObjectGroup* g) { g->BoardArea = [room] { return room; }; });
    check("restored at level " + std::to_string(level));
    restoredSize[level] = scene->mainCamera().orthographicSize;
    scene.reset();
  }
  // A board that fills the room takes the camera out past the closest view.
  EXPECT_GT(restoredSize[50], board::CatObjectGroup::MinRestoredCameraSize);

  // Reached live from level 6 (the seventh level's stand widens the board): the view glides
  // there over a second, and only once, to where a restart at level 7 puts it.
  ASSERT_NE(restoredSize[6], restoredSize[7]);
  PlayerPrefsManager::SetLevel(6);
  Build([&](board::CatObjectGroup* g) { g->BoardArea = [room] { return room; }; });
  AddPopups();
  run->Frames(1);
  // Level 6 has 11 stands. The repeated call for level 7 must add nothing, so the count below is
  // 12 and not 13.
  group->AddNewCatStand(7);
  group->AddNewCatStand(7);
  EXPECT_EQ(group->CatStandList.size(), 12u);
  EXPECT_TRUE(popups->PopupNewLandScript->IsShow());
  // Halfway through the glide the size must lie strictly between the two restored sizes, which
  // rules out both a jump and a view that has not moved.
  run->Seconds(0.5);
  EXPECT_GT(scene->mainCamera().orthographicSize, restoredSize[6]);
  EXPECT_LT(scene->mainCamera().orthographicSize, restoredSize[7]);
  // Brings the total to 1.1 seconds, just past the end of the glide, so the size can be compared
  // with the restored one.
  run->Seconds(0.6);
  EXPECT_FLOAT_EQ(scene->mainCamera().orthographicSize, restoredSize[7]);
  check("after the level-up to 7");
  // Reads the newest hit only, so an analytics event sent after the level-up would make these
  // checks fail.
  const auto& hit = services::OrvAnalytics::Recent().back();
  EXPECT_EQ(hit.category, "Game.Progress");
  EXPECT_EQ(hit.action, "LevelUp");
  EXPECT_EQ(hit.label, "7");
}

TEST_F(BoardTest, RestorePutsBackPetsAndBoxesAndSavesTheSameList) {
  FinishTutorial();
  PlayerPrefsManager::SetLevel(2);
  // Shorter than the board: the last stands stay empty.
  std::vector<StandStateStruct> saved{Pet(3), BoxOf(1, 4), Empty(), Pet(60), BoxOf(9, 0)};
  SaveStands(saved);
  Build();
  // Level 2 has seven stands, so the five saved entries are followed by two empty ones. Pet level
  // 60 comes down to 50, the unknown box type 9 becomes 0 and box level 0 becomes 1.
  std::vector<StandStateStruct> want{Pet(3), BoxOf(1, 4), Empty(), Pet(50), BoxOf(0, 1), Empty(), Empty()};
  EXPECT_EQ(Contents(), want);
  // The corrected list is written back during the restore, so storage now has seven entries
  // instead of the five it was given.
  EXPECT_EQ(Saved(), want);
  EXPECT_EQ(CatAt(0)->CatSit, Stand(0)->CatSit);
  EXPECT_EQ(BoxAt(1)->BoxSit, Stand(1)->BoxSit);
  // Only the two pets count towards earnings; the boxes add nothing, whatever level they hold.
  EXPECT_DOUBLE_EQ(PlayerPrefsManager::MoneyEarn(), TableEarn(3) + TableEarn(50));
}

TEST_F(BoardTest, BoxesForTimeAwayGoOnTheFirstEmptyStands) {
  struct Case {
    int secondsAway;
    std::vector<StandStateStruct> want;
  };
  const std::vector<StandStateStruct> saved{Pet(1), Empty(), Empty(), Pet(2), Empty(), Empty()};
  // The counts fit one box per full ten seconds: 25 seconds give two, and 9 give none. 95 seconds
  // would give nine, but only four stands are empty and the rest are dropped. A leave time in the
  // future, as with -600, gives none.
  const Case cases[] = {
      {95, {Pet(1), BoxOf(0, 1), BoxOf(0, 1), Pet(2), BoxOf(0, 1), BoxOf(0, 1)}},
      {25, {Pet(1), BoxOf(0, 1), BoxOf(0, 1), Pet(2), Empty(), Empty()}},
      {9, saved},
      {-600, saved},
  };
  FinishTutorial();
  for (const auto& c : cases) {
    SaveStands(saved);
    PlayerPrefsManager::SetLeaveTime(kNow - platform::TimeSpan::FromSeconds(c.secondsAway));
    Build();
    EXPECT_EQ(Contents(), c.want) << c.secondsAway;
    EXPECT_EQ(Saved(), c.want) << c.secondsAway;
    scene.reset();
  }
}

TEST_F(BoardTest, NothingIsSavedOrDroppedBeforeTheTutorialIsDone) {
  std::vector<StandStateStruct> saved{Pet(1), Empty()};
  SaveStands(saved);
  // An hour away would fill the empty stands if the tutorial were done, so a box count of zero
  // shows that the tutorial holds them back.
  PlayerPrefsManager::SetLeaveTime(kNow - platform::TimeSpan::FromSeconds(3600));
  Build();
  EXPECT_EQ(BoxCount(), 0);
  // The stored list has two entries and the board six stands, so a save that went through would
  // show up as a longer list.
  group->SaveGroupState();
  EXPECT_EQ(Saved(), saved);
}

TEST_F(BoardTest, NoMoreMoveOnlyWhenEveryStandHoldsAPetOfItsOwnLevel) {
  struct Case {
    const char* what;
    std::vector<StandStateStruct> stands;
    bool noMoreMove;
  };
  // Each false case differs from the first in one stand, and that stand leaves a move: a pair to
  // merge, a box to open or a place to move to.
  const Case cases[] = {
      {"all levels differ", {Pet(1), Pet(2), Pet(3), Pet(4), Pet(5), Pet(6)}, true},
      {"two share a level", {Pet(1), Pet(2), Pet(3), Pet(4), Pet(5), Pet(1)}, false},
      {"a box", {Pet(1), Pet(2), BoxOf(0, 3), Pet(4), Pet(5), Pet(6)}, false},
      {"an empty stand", {Pet(1), Pet(2), Pet(3), Pet(4), Pet(5), Empty()}, false},
  };
  FinishTutorial();
  for (const auto& c : cases) {
    SaveStands(c.stands);
    Build();
    EXPECT_EQ(group->IsNoMoreMove(), c.noMoreMove) << c.what;
    scene.reset();
  }
}

TEST_F(BoardTest, ADeadEndShowsItsNoticeAndClosingItRemovesTheFiveLowest) {
  FinishTutorial();
  SaveStands({Pet(7), Pet(3), Pet(9), Pet(1), Pet(5), Pet(2)});
  Build();
  AddPopups();
  group->CheckNoMoreMove();
  ASSERT_TRUE(popups->PopupNoMoreMoveScript->IsShow());
  popups->PopupNoMoreMoveScript->CloseWithAction();
  // The five lowest of 7, 3, 9, 1, 5 and 2 are 1, 2, 3, 5 and 7, so only the 9 stays, on the stand
  // it had.
  EXPECT_EQ(Contents(), (std::vector<StandStateStruct>{Empty(), Empty(), Pet(9), Empty(), Empty(), Empty()}));
  EXPECT_DOUBLE_EQ(PlayerPrefsManager::MoneyEarn(), TableEarn(9));
  // Saved one frame later.
  EXPECT_EQ(Saved()[0], Pet(7));
  run->Frames(1);
  EXPECT_EQ(Saved(), Contents());
}

TEST_F(BoardTest, CostCatTakesPetsInBoardOrderOnlyWhenThereAreEnough) {
  FinishTutorial();
  int raised = 0;
  // Subscribed before the first Build, so the count covers both boards and also shows that
  // restoring one does not raise the event.
  board::CatObjectGroup::PetCountChange.Subscribe([&] { ++raised; });

  SaveStands({Pet(3), Pet(2), Pet(4)});
  Build();
  // Asks for two pets of level 3 while the board has one. The call must refuse without taking that
  // one, since a partial payment could not be given back.
  EXPECT_FALSE(group->CostCat(3, 2));
  EXPECT_EQ(group->GetCatCount(3), 1);
  EXPECT_EQ(raised, 0);
  scene.reset();

  SaveStands({Pet(2), Pet(3), Pet(1), Pet(3), Pet(3)});
  Build();
  ASSERT_TRUE(group->CostCat(3, 2));
  // The pets of level 3 are on stands 1, 3 and 4. Two are taken from the front of the board, so
  // the one on stand 4 stays.
  EXPECT_EQ(Contents(), (std::vector<StandStateStruct>{Pet(2), Empty(), Pet(1), Empty(), Pet(3), Empty()}));
  EXPECT_EQ(raised, 1);
  // Not saved here: the next save carries it.
  EXPECT_EQ(Saved()[1], Pet(3));
}
