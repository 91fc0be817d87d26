#pragma once
#include "platform/Scene.h"

namespace board {
class CatObjectGroup;
}
namespace ui {
class PopupManager;
}

namespace app {

// The debug tools of the game scene: the panel (which removes itself at start unless the game
// runs with --debug), what opens it, the camera panel and the test group.
void BuildDebugTools(platform::Scene& scene, ui::PopupManager& popups, board::CatObjectGroup* board);

}  // namespace app
