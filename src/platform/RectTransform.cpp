/*
 * Works out where a UI rectangle lies from its anchors, pivot and size delta. Sizes are found by
 * asking the parent rectangle, which asks its own, up to an object whose parent has none.
 * AnchorReference turns the anchors into a point in the parent's local space, and the position and
 * offset methods convert between that point and the Transform.
 */
#include "platform/RectTransform.h"

namespace platform {

Vector2 RectTransform::ParentSize() const {
  GameObject* p = gameObject().parent();
  if (auto* pr = RectTransform::Of(p)) return pr->size();
  return {0, 0};
}

Vector2 RectTransform::size() const {
  Vector2 ps = ParentSize();
  return {sizeDelta.x + (anchorMax.x - anchorMin.x) * ps.x, sizeDelta.y + (anchorMax.y - anchorMin.y) * ps.y};
}

Vector2 RectTransform::AnchorReference() const {
  GameObject* p = gameObject().parent();
  auto* pr = RectTransform::Of(p);
  if (!pr) return {0, 0};
  Vector2 ps = pr->size();
  // Local positions count from the parent's pivot, so a parent 200 wide with pivot 0.5 has its
  // left edge at -100.
  Vector2 parentMin{-pr->pivot.x * ps.x, -pr->pivot.y * ps.y};
  float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
  float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
  return {parentMin.x + ax * ps.x, parentMin.y + ay * ps.y};
}

Vector2 RectTransform::anchoredPosition() const {
  Vector3 lp = transform().localPosition();
  Vector2 ref = AnchorReference();
  return {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
  Vector2 ref = AnchorReference();
  Vector3 lp = transform().localPosition();
  transform().SetLocalPosition({ref.x + p.x, ref.y + p.y, lp.z});
}

Vector2 RectTransform::offsetMin() const {
  Vector2 ap = anchoredPosition();
  return {ap.x - sizeDelta.x * pivot.x, ap.y - sizeDelta.y * pivot.y};
}
Vector2 RectTransform::offsetMax() const {
  Vector2 ap = anchoredPosition();
  return {ap.x + sizeDelta.x * (1 - pivot.x), ap.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMin(Vector2 v) {
  // Both edges are read before sizeDelta changes, so the upper edge can stay put. From edges -50
  // and 50 with pivot 0.5, setting -30 gives size 80 and moves the position by 10.
  Vector2 omin = offsetMin(), omax = offsetMax();
  Vector2 d = v - omin;
  sizeDelta = {omax.x - v.x, omax.y - v.y};
  Vector2 ap = anchoredPosition();
  SetAnchoredPosition({ap.x + d.x * (1 - pivot.x), ap.y + d.y * (1 - pivot.y)});
}
void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 omin = offsetMin(), omax = offsetMax();
  Vector2 d = v - omax;
  sizeDelta = {v.x - omin.x, v.y - omin.y};
  Vector2 ap = anchoredPosition();
  SetAnchoredPosition({ap.x + d.x * pivot.x, ap.y + d.y * pivot.y});
}

RectTransform::Box RectTransform::WorldRect() const {
  Vector3 wp = transform().position();
  Vector3 sc = transform().lossyScale();
  Vector2 s = size();
  float w = s.x * sc.x, h = s.y * sc.y;
  return {wp.x - pivot.x * w, wp.y - pivot.y * h, w, h};
}

}  // namespace platform
