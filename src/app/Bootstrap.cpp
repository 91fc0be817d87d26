/*
 * Starts the game scene by way of a short-lived bootstrap scene, and starts it afresh when the
 * running one asks. The scenes speak through the load request kept by SceneManager: Init leaves it
 * during the bootstrap's step, and LaunchGame takes it. Taking a request also clears it, so a
 * refused one does not come back.
 */
#include "app/Bootstrap.h"

#include "app/GameScene.h"
#include "debug/Init.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "services/FolderSync.h"

namespace app {

std::unique_ptr<GameScene> LaunchGame() {
  platform::SceneManager::TakeLoadRequest();  // nothing left over from an earlier launch
  // Progress another computer left in the sync folder comes in before anything reads the save.
  services::FolderSync::TakeBeforeStart();
  {
    platform::Scene boot(0, "Init");
    boot.CreateObject("Init")->AddComponent<debug::Init>();
    boot.Step(0);
    boot.End();
  }
  auto wanted = platform::SceneManager::TakeLoadRequest();
  if (!wanted || *wanted != GameScene::BuildIndex) {
    platform::Log::Error("The bootstrap scene asked for scene {0}, which the game does not have",
                         wanted ? *wanted : -1);
    return nullptr;
  }
  return GameScene::Create();
}

bool RelaunchIfAsked(std::unique_ptr<GameScene>& game) {
  if (!game) return false;
  auto wanted = platform::SceneManager::TakeLoadRequest();
  if (!wanted) return false;
  if (*wanted != GameScene::BuildIndex) {
    platform::Log::Error("The game asked for scene {0}, which it does not have", *wanted);
    return false;
  }
  // The old scene ends and is destroyed before the reset, so its objects cannot use or change
  // values already put back for the new launch.
  game->scene().End();
  game.reset();
  platform::ProcessState::ResetAll();
  platform::Services::GameTime().Reset();
  game = LaunchGame();
  return true;
}

}  // namespace app
