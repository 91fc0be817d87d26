#pragma once
#include "platform/Component.h"
#include "platform/Event.h"

namespace platform {

// A pressable control. A click reaches onClick only while the button is interactable and
// enabled; listeners on the same object (EventTriggerListener) still hear every pointer event.
class Button : public Component {
 public:
  bool interactable = true;
  Event<> onClick;
  bool HandlesPointer() const override { return true; }
  Widget widget() const override { return Widget::Button; }
  void OnPointerClick(const PointerEvent&) override {
    if (interactable && isActiveAndEnabled()) onClick.Invoke();
  }
};

}  // namespace platform
