#pragma once

namespace platform {

// The target frame rate the game asks for; the window honours it (0: as fast as vsync allows).
class FrameRate {
 public:
  static int Target() { return target_; }
  static void SetTarget(int framesPerSecond) { target_ = framesPerSecond; }

 private:
  static inline int target_ = 60;
};

}  // namespace platform
