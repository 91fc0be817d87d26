#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace platform {

// The rectangle of a UI object, in its parent rectangle: anchors (fractions of the parent),
// pivot (fraction of its own size), size delta and an anchored position. The position is kept
// in the object's Transform (local position = anchor reference point + anchored position), so
// moving the transform moves the rectangle.
class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};

  // The actual size, from the size delta and the stretch of the anchors over the parent.
  Vector2 size() const;
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 p);
  // Edges relative to the anchors, as a stretched rectangle sees them.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

  // The rectangle in world (= screen pixel) coordinates: lower-left corner and size.
  struct Box {
    float x, y, w, h;
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  };
  Box WorldRect() const;

  static RectTransform* Of(GameObject* obj) { return obj ? obj->GetComponent<RectTransform>() : nullptr; }

 private:
  Vector2 ParentSize() const;
  Vector2 AnchorReference() const;
};

}  // namespace platform
