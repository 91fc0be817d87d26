#pragma once
#include <nlohmann/json.hpp>

namespace app {

class GameScene;

// The automation driver's view of the game as one JSON object: every key in the store, and
// while a scene runs, the board, the wallet and every UI object by its path.
nlohmann::ordered_json DumpState(GameScene* game);

}  // namespace app
