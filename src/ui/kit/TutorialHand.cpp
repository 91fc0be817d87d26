/*
 * Drives the hand picture so that its fingertip, not its centre, lands on points supplied by
 * callbacks. PointAt and DragBetween store the targets, restart the clock and place the hand at
 * once. Update then asks the targets again and moves the hand through Place.
 */
#include "ui/kit/TutorialHand.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"

namespace ui {

using platform::Vector2;

void TutorialHand::PointAt(Target target) {
  from_ = std::move(target);
  to_ = nullptr;
  time_ = 0;
  Update();
}

void TutorialHand::DragBetween(Target from, Target to) {
  from_ = std::move(from);
  to_ = std::move(to);
  time_ = 0;
  Update();
}

Vector2 TutorialHand::TouchPointOf(platform::GameObject* obj) {
  if (!obj) return {};
  if (auto* rect = platform::RectTransform::Of(obj)) {
    auto b = rect->WorldRect();
    return {b.x + b.w / 2, b.y + b.h / 2};
  }
  Vector2 world = obj->transform().position().XY();
  if (auto* touch = obj->GetComponent<platform::Collider2D>()) {
    auto s = obj->transform().lossyScale();
    world = world + Vector2{touch->offset.x * s.x, touch->offset.y * s.y};
  }
  return obj->scene().mainCamera().WorldToScreenPoint({world.x, world.y, 0}).XY();
}

namespace {

float CanvasScale(const platform::GameObject& hand) {
  const platform::GameObject* parent = hand.parent();
  // The hand's own scale is left out because both callers multiply it in.
  return parent ? std::abs(parent->transform().lossyScale().y) : 1.0f;
}

}  // namespace

Vector2 TutorialHand::Fingertip() const {
  const float k = CanvasScale(gameObject()) * std::abs(transform().localScale().y);
  Vector2 centre = transform().position().XY();
  return centre + Vector2{FingertipOffset.x * k, FingertipOffset.y * k};
}

void TutorialHand::Place(Vector2 fingertip, float scale) {
  transform().SetLocalScale({scale, scale, 1});
  const float k = CanvasScale(gameObject()) * scale;
  // The reverse of Fingertip(): the centre shifts with the scale, so the tip stays on the target
  // while the picture shrinks.
  Vector2 centre = fingertip - Vector2{FingertipOffset.x * k, FingertipOffset.y * k};
  transform().SetPosition({centre.x, centre.y, transform().position().z});
}

void TutorialHand::Update() {
  if (!from_) return;
  time_ += DeltaTime();
  // With an animator, the drag waits for its "Move" state and the hand presses on the first target
  // until then.
  const bool drag = to_ && (!HandAnimator || HandAnimator->CurrentState() == "Move");
  if (!drag) {
    // A press: down quickly, up slowly.
    const float t = std::fmod(time_, BeatSeconds) / BeatSeconds;
    // The press is full at 0.2 s of the 0.8 s beat, with scale 0.85.
    const float press = t < 0.25f ? t / 0.25f : 1 - (t - 0.25f) / 0.75f;
    Place(from_(), 1 - (1 - PressScale) * press);
    return;
  }
  // Press on the first, carry over, hold on the second, then start again.
  const float cycle = MoveSeconds + MoveHoldSeconds;
  // The cycle lasts 1.45 s; the cap holds t at 1 from 1.1 s on.
  const float t = std::min(std::fmod(time_, cycle) / MoveSeconds, 1.0f);
  const float eased = t * t * (3 - 2 * t);
  const Vector2 a = from_(), b = to_();
  Place(a + (b - a) * eased, PressScale);
}

}  // namespace ui
