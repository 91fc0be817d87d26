/*
 * Static layout calls that place, size and anchor a UI rectangle passed in by reference. Positions
 * go to its transform, sizes to its offsets, and nothing is remembered between calls.
 */
#pragma once
#include "platform/RectTransform.h"

namespace foundation {

// Layout operations on a UI rectangle (pivot p, size s).
class RectTransformUtil {
 public:
  using Rect = platform::RectTransform;
  using V2 = platform::Vector2;

  static void SetDefaultScale(Rect& r) { r.transform().SetLocalScale({1, 1, 1}); }
  // Both anchors land on one point; position and size are not adjusted here afterwards.
  static void SetPivotAndAnchors(Rect& r, V2 v) {
    r.pivot = v;
    r.anchorMin = v;
    r.anchorMax = v;
  }
  static V2 GetSize(const Rect& r) { return r.size(); }
  static float GetWidth(const Rect& r) { return r.size().x; }
  static float GetHeight(const Rect& r) { return r.size().y; }
  static void SetPositionOfPivot(Rect& r, V2 pos);
  static void SetLeftBottomPosition(Rect& r, V2 pos);
  static void SetLeftTopPosition(Rect& r, V2 pos);
  static void SetRightBottomPosition(Rect& r, V2 pos);
  static void SetRightTopPosition(Rect& r, V2 pos);
  static void SetSize(Rect& r, V2 newSize);
  // Passing the current height makes the y difference zero, so SetSize keeps the vertical offsets.
  static void SetWidth(Rect& r, float w) { SetSize(r, {w, r.size().y}); }
  static void SetHeight(Rect& r, float h) { SetSize(r, {r.size().x, h}); }

 private:
  static void PlaceCorner(Rect& r, V2 pos, bool left, bool bottom);
};

}  // namespace foundation
