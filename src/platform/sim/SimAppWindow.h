#pragma once
#include "platform/AppWindow.h"

namespace platform {

// A window that only counts what it was asked to do.
class SimAppWindow : public IAppWindow {
 public:
  void Raise() override { ++raised; }
  void Minimize() override { ++minimized; }
  void Quit() override { ++quit; }
  int raised = 0;
  int minimized = 0;
  int quit = 0;
};

}  // namespace platform
