#pragma once
#include <functional>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class GameObject;
}

namespace ui {

// The tutorial's pointing hand. It points at what the lesson is about, wherever that is on the
// screen: a tap hint ("Beat") presses on one target, a drag hint ("Move") carries the finger
// from one target to the other, again and again. Targets are asked every frame, so the hand
// follows a box that is still dropping in.
class TutorialHand : public platform::Component {
 public:
  using Target = std::function<platform::Vector2()>;  // a point on the screen, in pixels

  // From the centre of the hand's picture to its fingertip, in canvas units.
  platform::Vector2 FingertipOffset{0, 0};
  platform::Animator* HandAnimator = nullptr;

  static constexpr float BeatSeconds = 0.8f;
  static constexpr float MoveSeconds = 1.1f;
  static constexpr float MoveHoldSeconds = 0.35f;
  static constexpr float PressScale = 0.85f;

  void PointAt(Target target);
  void DragBetween(Target from, Target to);

  // Where the fingertip is now, in screen pixels.
  platform::Vector2 Fingertip() const;

  // The screen point of a world object's touch area (its centre), or of a UI object's
  // rectangle centre.
  static platform::Vector2 TouchPointOf(platform::GameObject* obj);

  void Update() override;

 private:
  void Place(platform::Vector2 fingertip, float scale);
  Target from_, to_;
  float time_ = 0;
};

}  // namespace ui
