/*
 * Scrolls the content by the pointer's movement since the last event, divided by the scale to turn
 * screen pixels into local units.
 */
#include "platform/ScrollRect.h"

#include <algorithm>

#include "platform/RectTransform.h"

namespace platform {

void ScrollRect::OnPointerDown(const PointerEvent& e) { lastY_ = e.position.y; }

void ScrollRect::OnDrag(const PointerEvent& e) {
  auto* c = RectTransform::Of(content);
  auto* view = RectTransform::Of(&gameObject());
  if (!c || !view || !vertical) return;
  float dy = e.position.y - lastY_;
  lastY_ = e.position.y;
  float scale = transform().lossyScale().y;
  if (scale <= 0) scale = 1;
  Vector2 ap = c->anchoredPosition();
  // Content 300 high in a view of 200 scrolls from 0 to 100; shorter content stays at 0.
  float maxScroll = std::max(0.0f, c->size().y - view->size().y);
  ap.y = std::clamp(ap.y + dy / scale, 0.0f, maxScroll);
  c->SetAnchoredPosition(ap);
}

}  // namespace platform
