#include "support/BoardFixture.h"
#include "board/PlaceManager.h"
#include "services/analytics/OrvAnalytics.h"
#include "platform/SpriteRenderer.h"

using namespace boardtest;

namespace {

class BoardTest : public BoardFixture {};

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
  for (const Case c : {Case{0, 1, 6}, Case{-3, 1, 6}, Case{1, 1, 6}, Case{7, 7, 12}, Case{57, 50, 55}}) {
    PlayerPrefsManager::SetLevel(c.saved);
    Build();
    EXPECT_EQ(PlayerPrefsManager::Level(), c.stored) << c.saved;
    EXPECT_EQ(group->NowLevel, c.stored);
    ASSERT_EQ(group->CatStandList.size(), c.stands) << c.saved;
    auto names = StandNames(group);
    EXPECT_EQ(names.front(), "CatStand_Default_1");
    EXPECT_EQ(names[5], "CatStand_Default_6");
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
  for (auto [y, order] : {std::pair{0.125f, 12}, std::pair{0.375f, 38}, std::pair{-0.125f, -12}}) {
    auto* obj = platform::Templates::Instantiate("Prefabs/CatStand_0", nullptr);
    obj->transform().SetLocalPosition({0, y, 0});
    run->Frames(1);
    EXPECT_EQ(obj->GetComponent<board::CatStand>()->StandSprite->sortingOrder, order) << y;
  }
}

TEST_F(BoardTest, CameraAndBoardFollowTheNewestStand) {
  // Level 1: the scene's own camera and board stay.
  Build();
  EXPECT_FLOAT_EQ(scene->mainCamera().orthographicSize, 13);
  Vector3 startCamera = scene->mainCamera().position;
  EXPECT_EQ(group->gameObject().transform().position(), Vector3(0, 0, 0));
  scene.reset();

  // Restored at level 5 (camera size 8 in the table): never below 13, no animation.
  PlayerPrefsManager::SetLevel(5);
  Build();
  auto& places = board::PlaceManager::Instance();
  EXPECT_FLOAT_EQ(scene->mainCamera().orthographicSize, 13);
  EXPECT_EQ(scene->mainCamera().position, startCamera);
  EXPECT_EQ(group->gameObject().transform().position().XY(), places.MoveTarget("Level_5"));
  EXPECT_FLOAT_EQ(group->BoardTransform->transform().localPosition().x, -places.MoveTarget("Level_5").x);
  EXPECT_FLOAT_EQ(group->BoardSpriteRenderer->size.x, places.BoardWidth("Level_5"));
  scene.reset();

  // Reached live from level 4: animated to 8 + 3 over a second, and only once.
  PlayerPrefsManager::SetLevel(4);
  Build();
  AddPopups();
  run->Frames(1);
  group->AddNewCatStand(5);
  group->AddNewCatStand(5);
  EXPECT_EQ(group->CatStandList.size(), 10u);
  EXPECT_TRUE(popups->PopupNewLandScript->IsShow());
  run->Seconds(0.5);
  EXPECT_GT(scene->mainCamera().orthographicSize, 11);
  run->Seconds(0.6);
  EXPECT_FLOAT_EQ(scene->mainCamera().orthographicSize, 11);
  EXPECT_FLOAT_EQ(group->BoardSpriteRenderer->size.x, places.BoardWidth("Level_5"));
  EXPECT_EQ(group->gameObject().transform().position().XY(), places.MoveTarget("Level_5"));
  const auto& hit = services::OrvAnalytics::Recent().back();
  EXPECT_EQ(hit.category, "Game.Progress");
  EXPECT_EQ(hit.action, "LevelUp");
  EXPECT_EQ(hit.label, "5");
}

TEST_F(BoardTest, RestorePutsBackPetsAndBoxesAndSavesTheSameList) {
  FinishTutorial();
  PlayerPrefsManager::SetLevel(2);
  // Shorter than the board: the last stands stay empty.
  std::vector<StandStateStruct> saved{Pet(3), BoxOf(1, 4), Empty(), Pet(60), BoxOf(9, 0)};
  SaveStands(saved);
  Build();
  std::vector<StandStateStruct> want{Pet(3), BoxOf(1, 4), Empty(), Pet(50), BoxOf(0, 1), Empty(), Empty()};
  EXPECT_EQ(Contents(), want);
  EXPECT_EQ(Saved(), want);
  EXPECT_EQ(CatAt(0)->CatSit, Stand(0)->CatSit);
  EXPECT_EQ(BoxAt(1)->BoxSit, Stand(1)->BoxSit);
  EXPECT_DOUBLE_EQ(PlayerPrefsManager::MoneyEarn(), TableEarn(3) + TableEarn(50));
}

TEST_F(BoardTest, BoxesForTimeAwayGoOnTheFirstEmptyStands) {
  struct Case {
    int secondsAway;
    std::vector<StandStateStruct> want;
  };
  const std::vector<StandStateStruct> saved{Pet(1), Empty(), Empty(), Pet(2), Empty(), Empty()};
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
  PlayerPrefsManager::SetLeaveTime(kNow - platform::TimeSpan::FromSeconds(3600));
  Build();
  EXPECT_EQ(BoxCount(), 0);
  group->SaveGroupState();
  EXPECT_EQ(Saved(), saved);
}

TEST_F(BoardTest, NoMoreMoveOnlyWhenEveryStandHoldsAPetOfItsOwnLevel) {
  struct Case {
    const char* what;
    std::vector<StandStateStruct> stands;
    bool noMoreMove;
  };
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
  board::CatObjectGroup::PetCountChange.Subscribe([&] { ++raised; });

  SaveStands({Pet(3), Pet(2), Pet(4)});
  Build();
  EXPECT_FALSE(group->CostCat(3, 2));
  EXPECT_EQ(group->GetCatCount(3), 1);
  EXPECT_EQ(raised, 0);
  scene.reset();

  SaveStands({Pet(2), Pet(3), Pet(1), Pet(3), Pet(3)});
  Build();
  ASSERT_TRUE(group->CostCat(3, 2));
  EXPECT_EQ(Contents(), (std::vector<StandStateStruct>{Pet(2), Empty(), Pet(1), Empty(), Pet(3), Empty()}));
  EXPECT_EQ(raised, 1);
  // Not saved here: the next save carries it.
  EXPECT_EQ(Saved()[1], Pet(3));
}
