#pragma once
#include <cstdint>

#include "platform/DateTime.h"

namespace platform {

// The device's UTC wall clock. Real by default; tests and the automation driver fix it and
// move it by hand, so nothing in the game ever reads the system time directly.
class DeviceClock {
 public:
  DateTime UtcNow() const;
  // Whole seconds from `then` to now, the fraction dropped toward zero; negative when `then`
  // lies ahead (the clock was set back); held to the 32-bit range.
  std::int32_t SecondsSince(DateTime then) const;
  void SetFixed(DateTime now) {
    fixed_ = true;
    now_ = now;
  }
  void Advance(TimeSpan by) {
    if (fixed_) now_ = now_ + by;
  }
  void UseSystemTime() { fixed_ = false; }
  bool IsFixed() const { return fixed_; }

 private:
  bool fixed_ = false;
  DateTime now_;
};

// The game clock: advances only by frames.
class GameClock {
 public:
  double Time() const { return time_; }
  float DeltaTime() const { return delta_; }
  std::int64_t FrameCount() const { return frames_; }
  void Advance(float dt) {
    delta_ = dt;
    time_ += dt;
    ++frames_;
  }
  void Reset() {
    time_ = 0;
    delta_ = 0;
    frames_ = 0;
  }

 private:
  double time_ = 0;
  float delta_ = 0;
  std::int64_t frames_ = 0;
};

}  // namespace platform
