#pragma once
#include "app/UiBuilder.h"
#include "platform/Scene.h"

namespace board {
class CatObjectGroup;
}

namespace app {

// Builds the board (its templates, the board picture, the group of stands) and the spawner
// button on the HUD canvas, and registers the board's templates.
board::CatObjectGroup* BuildBoard(platform::Scene& scene, UiBuilder& ui, platform::GameObject* hud);

}  // namespace app
