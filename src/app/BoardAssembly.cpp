#include "app/BoardAssembly.h"

#include "board/CatObjectGroup.h"

namespace app {

board::CatObjectGroup* BuildBoard(platform::Scene& scene, UiBuilder&, platform::GameObject*) {
  auto* root = scene.CreateObject("Board");
  auto* group = root->AddComponent<board::CatObjectGroup>();
  group->MainCamera = &scene.mainCamera();
  group->ThisTransform = root;
  return group;
}

}  // namespace app
