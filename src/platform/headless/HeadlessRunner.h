#pragma once
#include "platform/Scene.h"

namespace platform {

// Steps a scene without a window at a chosen frame rate. When the device clock is fixed
// (tests, the automation driver) it moves with the frames, as real time would. Each frame
// first runs the service loop, as the window does.
class HeadlessRunner {
 public:
  explicit HeadlessRunner(Scene& scene, float framesPerSecond = 60) : scene_(scene), fps_(framesPerSecond) {}
  void Frames(long count);
  // Whole frames covering `seconds` of game time.
  void Seconds(double seconds);
  float FrameTime() const { return 1.0f / fps_; }

 private:
  Scene& scene_;
  float fps_;
};

}  // namespace platform
