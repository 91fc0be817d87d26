#include "debug/DebugGame.h"

namespace debug {

void DebugGame::ShowDebugPanel() {
  // The panel removes itself in a player's game; there is nothing to show then.
  if (DebugPanel && !DebugPanel->IsDestroyed()) DebugPanel->SetActive(true);
}

}  // namespace debug
