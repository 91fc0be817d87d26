#pragma once
#include <functional>

#include "platform/AppControl.h"

namespace platform {

// Counts what the game asked of the application; a quit may also run a given action (the
// automation driver ends its scene with it).
class SimAppControl : public IAppControl {
 public:
  void Quit() override {
    ++quits;
    if (onQuit) onQuit();
  }
  int quits = 0;
  std::function<void()> onQuit;
};

}  // namespace platform
