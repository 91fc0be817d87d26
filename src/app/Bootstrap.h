#pragma once
#include <memory>

namespace app {

class GameScene;

// A launch as the game makes it: the bootstrap scene (build index 0) starts, its Init asks for
// the game scene, and the game scene takes its place. Null (with a log line) when the bootstrap
// asks for a scene the game does not have.
std::unique_ptr<GameScene> LaunchGame();

// When the running game scene asked to be loaded again (progress taken from the sync folder):
// it ends without the quit notifications (nothing of it is stored over the new progress), every
// process-wide value is reset as for a fresh launch and a new game scene starts (null if it
// cannot). False, and nothing done, when nothing asked.
bool RelaunchIfAsked(std::unique_ptr<GameScene>& game);

}  // namespace app
