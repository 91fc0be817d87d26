// The board inside the whole game scene: the real popups, HUD and wallet around it.
#include "support/BoardFixture.h"
#include "app/GameScene.h"
#include "board/MoneyEarn.h"
#include "ui/kit/UIManager.h"

using namespace boardtest;

// Levels are saved before the scene is created, because the board is restored from what is stored
// at that moment. Player level 2 gives seven stands: the six of the start and one more.
TEST(GameSceneBoard, RestoresMergesAndFloatsGoldOnTheHud) {
  platform::Services::Clock().SetFixed(kNow);
  InstallTables();
  platform::Services::Store().SetInt("IsFinishTutorial", 1);
  PlayerPrefsManager::SetLevel(2);
  PlayerPrefsManager::SetStandState({Pet(3), Empty(), Pet(3)});
  auto game = app::GameScene::Create();
  platform::HeadlessRunner run(game->scene(), 60);
  run.Frames(2);
  auto* group = game->Board();
  ASSERT_EQ(group->CatStandList.size(), 7u);
  ASSERT_NE(game->scene().Find("HUD/ButtonSpawnBox"), nullptr);
  ASSERT_FALSE(game->Popups()->HasOtherPageShow());

  auto* cat = board::CatObjectGroup::CatOn(group->CatStandList[0]);
  auto& scene = game->scene();
  auto& cam = scene.mainCamera();
  Vector3 target = group->CatStandList[2]->CatSit->transform().position();
  // The pointer works in screen pixels, so the pet's and the stand's world positions go through
  // the camera first.
  scene.PointerDown(&cat->gameObject(), cam.WorldToScreenPoint(cat->transform().position()).XY());
  scene.PointerDrag(cam.WorldToScreenPoint(target).XY());
  scene.PointerUp(cam.WorldToScreenPoint(target).XY(), nullptr);
  auto* merged = board::CatObjectGroup::CatOn(group->CatStandList[2]);
  // The dragged pet is the one that survives the merge, raised from 3 to 4, and the save follows
  // without a frame in between.
  ASSERT_EQ(merged, cat);
  EXPECT_EQ(merged->Level(), 4);
  EXPECT_EQ(PlayerPrefsManager::StandState()[2], Pet(4));
  EXPECT_EQ(PlayerPrefsManager::MaxLevel(), 4);

  // Pets earn in three-second rounds, so 3.2 seconds lets the first gold appear.
  run.Seconds(3.2);
  auto floats = scene.FindObjectsOfType<board::MoneyEarn>();
  ASSERT_FALSE(floats.empty());
  EXPECT_EQ(floats[0]->gameObject().parent(), ui::UIManager::Instance()->HudRoot);
}
