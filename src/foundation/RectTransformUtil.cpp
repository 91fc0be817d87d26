/*
 * Positions and resizes a UI rectangle around its pivot. The corner setters turn a corner position
 * into a pivot position through PlaceCorner, keeping local z.
 */
#include "foundation/RectTransformUtil.h"

namespace foundation {

void RectTransformUtil::SetPositionOfPivot(Rect& r, V2 pos) {
  auto lp = r.transform().localPosition();
  r.transform().SetLocalPosition({pos.x, pos.y, lp.z});
}

// With size (100, 50) and pivot (0.5, 0.5), left bottom at (0, 0) puts the pivot at (50, 25).
void RectTransformUtil::PlaceCorner(Rect& r, V2 pos, bool left, bool bottom) {
  V2 s = r.size();
  V2 p = r.pivot;
  float x = left ? pos.x + p.x * s.x : pos.x - (1 - p.x) * s.x;
  float y = bottom ? pos.y + p.y * s.y : pos.y - (1 - p.y) * s.y;
  auto lp = r.transform().localPosition();
  r.transform().SetLocalPosition({x, y, lp.z});
}

void RectTransformUtil::SetLeftBottomPosition(Rect& r, V2 pos) { PlaceCorner(r, pos, true, true); }
void RectTransformUtil::SetLeftTopPosition(Rect& r, V2 pos) { PlaceCorner(r, pos, true, false); }
void RectTransformUtil::SetRightBottomPosition(Rect& r, V2 pos) { PlaceCorner(r, pos, false, true); }
void RectTransformUtil::SetRightTopPosition(Rect& r, V2 pos) { PlaceCorner(r, pos, false, false); }

// Growth is split by the pivot: 100 wider with pivot x 0.25 moves the left edge 25 out and the
// right edge 75.
void RectTransformUtil::SetSize(Rect& r, V2 newSize) {
  V2 s = r.size();
  V2 p = r.pivot;
  V2 d = newSize - s;
  V2 omin = r.offsetMin();
  V2 omax = r.offsetMax();
  r.SetOffsetMin({omin.x - d.x * p.x, omin.y - d.y * p.y});
  r.SetOffsetMax({omax.x + d.x * (1 - p.x), omax.y + d.y * (1 - p.y)});
}

}  // namespace foundation
