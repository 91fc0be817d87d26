#pragma once
#include "platform/AppWindow.h"
#include "platform/desktop/DesktopApp.h"

namespace platform {

// The game window as the game's code may move it.
class DesktopAppWindow : public IAppWindow {
 public:
  explicit DesktopAppWindow(DesktopApp& app) : app_(app) {}
  void Raise() override { app_.Raise(); }
  void Minimize() override { app_.Minimize(); }
  void Quit() override { app_.RequestClose(); }

 private:
  DesktopApp& app_;
};

}  // namespace platform
