#pragma once
#include <memory>

namespace app {

class GameScene;

// A launch as the game makes it: the bootstrap scene (build index 0) starts, its Init asks for
// the game scene, and the game scene takes its place. Null (with a log line) when the bootstrap
// asks for a scene the game does not have.
std::unique_ptr<GameScene> LaunchGame();

}  // namespace app
