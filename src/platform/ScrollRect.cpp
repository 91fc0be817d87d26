/*
 * Turns vertical drags into movement of the content's anchored position. A press records the
 * pointer's height, each drag applies the change since the event before it, and ScrollTo limits
 * the result, stores it and refreshes the cues.
 */
#include "platform/ScrollRect.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace platform {

void ScrollRect::OnPointerDown(const PointerEvent& e) { lastY_ = e.position.y; }

void ScrollRect::OnDrag(const PointerEvent& e) {
  if (!vertical) return;
  float dy = e.position.y - lastY_;
  lastY_ = e.position.y;
  // Divides out the view's scale, so at scale 2 a drag of 10 moves the content by 5. A zero or
  // negative scale counts as 1.
  float scale = transform().lossyScale().y;
  if (scale <= 0) scale = 1;
  ScrollTo(Position() + dy / scale);
}

float ScrollRect::ViewHeight() const {
  auto* view = RectTransform::Of(const_cast<GameObject*>(&gameObject()));
  return view ? view->size().y : 0;
}

float ScrollRect::MaxScroll() const {
  auto* c = RectTransform::Of(content);
  return c ? std::max(0.0f, c->size().y - ViewHeight()) : 0;
}

float ScrollRect::Position() const {
  auto* c = RectTransform::Of(content);
  return c ? c->anchoredPosition().y : 0;
}

void ScrollRect::ScrollTo(float y) {
  auto* c = RectTransform::Of(content);
  if (!c) return;
  Vector2 ap = c->anchoredPosition();
  // Content 300 high in a view of 200 stops at 100.
  ap.y = std::clamp(y, 0.0f, MaxScroll());
  c->SetAnchoredPosition(ap);
  UpdateCues();
}

void ScrollRect::UpdateCues() {
  // Half a unit of slack: a list scrolled to its very end shows no cue for a rounding error.
  constexpr float kSlack = 0.5f;
  const float at = Position();
  if (cueBefore) cueBefore->SetActive(at > kSlack);
  if (cueAfter) cueAfter->SetActive(at < MaxScroll() - kSlack);
}

}  // namespace platform
