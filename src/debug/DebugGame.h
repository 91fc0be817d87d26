#pragma once
#include "debug/DebugInstance.h"
#include "platform/GameObject.h"

namespace debug {

// What opens the debug panel: in the window, the F12 key.
class DebugGame : public DebugInstance<DebugGame> {
 public:
  platform::GameObject* DebugPanel = nullptr;

  void ShowDebugPanel();
};

}  // namespace debug
