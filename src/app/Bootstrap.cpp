#include "app/Bootstrap.h"

#include "app/GameScene.h"
#include "debug/Init.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"

namespace app {

std::unique_ptr<GameScene> LaunchGame() {
  platform::SceneManager::TakeLoadRequest();  // nothing left over from an earlier launch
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

}  // namespace app
