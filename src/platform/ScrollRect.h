#pragma once
#include "platform/Component.h"

namespace platform {

class GameObject;

// A scrolling view: its rectangle clips `content`, which is dragged vertically. The scroll
// position is how far the content's top has moved up past the view's top (0 at the top).
class ScrollRect : public Component {
 public:
  GameObject* content = nullptr;
  bool vertical = true;
  bool horizontal = false;
  // Shown only while more of the content lies above the view (cueBefore) or below it
  // (cueAfter), so a list that goes on says so; either may be absent.
  GameObject* cueBefore = nullptr;
  GameObject* cueAfter = nullptr;
  bool HandlesPointer() const override { return true; }
  Widget widget() const override { return Widget::ScrollRect; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void Update() override { UpdateCues(); }

  float ViewHeight() const;
  // How far the content can move: its height past the view's, or 0.
  float MaxScroll() const;
  float Position() const;
  // Moves the content to `y`, kept within 0 and MaxScroll().
  void ScrollTo(float y);
  void UpdateCues();

 private:
  float lastY_ = 0;
};

}  // namespace platform
