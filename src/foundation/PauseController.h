#pragma once
#include <vector>

namespace foundation {

class PauseBehaviour;

// The game-wide pause switch for pausable components.
class PauseController {
 public:
  static bool PauseGame() { return _paused(); }
  static void SetPauseGame(bool paused);

  static bool& _paused();
  static std::vector<PauseBehaviour*>& g_pauseableObjects();
};

}  // namespace foundation
