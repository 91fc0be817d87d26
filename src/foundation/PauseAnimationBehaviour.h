#pragma once
#include "foundation/PauseBehaviour.h"

namespace foundation {

// Stops its object's animation player while the game is paused and lets it run on after.
class PauseAnimationBehaviour : public PauseBehaviour {
 public:
  float lastAnimSpeed = 1;
  void OnPaused(bool pause) override;
};

}  // namespace foundation
