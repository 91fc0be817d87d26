#pragma once
#include "app/UiBuilder.h"
#include "platform/Scene.h"

namespace board {
class CatObjectGroup;
}

namespace app {

// Builds the board (its templates, the board picture, the group of stands, the camera start)
// and the spawner button on the HUD canvas, and registers the board's templates:
// "Prefabs/CatStand_0".."Prefabs/CatStand_8", "Prefabs/Cat", "Prefabs/Box" and the float-up
// "Prefabs/UI/MoneyEarn". With no HUD given, a HUD canvas is made for the spawner.
board::CatObjectGroup* BuildBoard(platform::Scene& scene, UiBuilder& ui, platform::GameObject* hud);

}  // namespace app
