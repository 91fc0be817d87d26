/*
 * Drives a scene frame by frame: the clock moves first, then the service loop runs, then the scene
 * steps.
 */
#include "platform/headless/HeadlessRunner.h"

#include <cmath>

#include "platform/ServiceLoop.h"
#include "platform/Services.h"

namespace platform {

void HeadlessRunner::Frames(long count) {
  float dt = FrameTime();
  for (long i = 0; i < count && !scene_.HasEnded(); ++i) {
    Services::Clock().Advance(TimeSpan::FromSeconds(dt));
    ServiceLoop::RunOnce();
    scene_.Step(dt);
  }
}

// Rounds to the nearest frame: 0.99 seconds at 60 frames per second is 59.4, so 59 frames.
void HeadlessRunner::Seconds(double seconds) { Frames(std::lround(seconds * fps_)); }

}  // namespace platform
