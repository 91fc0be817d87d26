#pragma once
#include "platform/Component.h"

namespace platform {

class GameObject;

// A scrolling view: its rectangle clips `content`, which is dragged vertically.
class ScrollRect : public Component {
 public:
  GameObject* content = nullptr;
  bool vertical = true;
  bool horizontal = false;
  bool HandlesPointer() const override { return true; }
  Widget widget() const override { return Widget::ScrollRect; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;

 private:
  float lastY_ = 0;
};

}  // namespace platform
