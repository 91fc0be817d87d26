#pragma once

namespace platform {

// The game's own window, as far as game code may move it.
class IAppWindow {
 public:
  virtual ~IAppWindow() = default;
  // Brings the window back from the taskbar and to the front.
  virtual void Raise() = 0;
  // Sends the window to the taskbar; the game hears a pause as it goes.
  virtual void Minimize() = 0;
  // Ends the game as closing the window does: pause, quit, then the loop ends.
  virtual void Quit() = 0;
};

}  // namespace platform
