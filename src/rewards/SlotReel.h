#pragma once
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Image.h"

namespace rewards {

// The look of a spinning reel: while its animator plays "Spin" the picture runs through pets
// a few times a second. Only for show; the drawn pets are decided elsewhere.
class SlotReel : public platform::Component {
 public:
  static constexpr float StepSeconds = 0.06f;
  platform::Image* Picture = nullptr;
  platform::Animator* Reel = nullptr;
  int Offset = 0;  // a second reel runs out of step with the first

  void Update() override;

 private:
  float sinceStep_ = 0;
  int shown_ = 0;
};

}  // namespace rewards
