#pragma once

namespace platform {

// What the game may ask of the application itself.
class IAppControl {
 public:
  virtual ~IAppControl() = default;
  // Leave the game the way closing its window does: paused, told it quits, then ended.
  virtual void Quit() = 0;
};

}  // namespace platform
