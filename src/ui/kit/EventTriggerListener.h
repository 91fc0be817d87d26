#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace ui {

// Per-object pointer handler lists; each handler receives the touched object itself, so one
// handler can serve several buttons and tell them apart.
class EventTriggerListener : public platform::Component {
 public:
  using Handler = std::function<void(platform::GameObject*)>;
  std::vector<Handler> onClick, onDown, onUp, onDrag, onDrop, onEndDrag, onEnter, onExit, onSelect, onUpdateSelect;

  static EventTriggerListener* Get(platform::GameObject* obj) {
    return obj ? obj->GetOrAddComponent<EventTriggerListener>() : nullptr;
  }

  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const platform::PointerEvent&) override { Fire(onDown); }
  void OnDrag(const platform::PointerEvent&) override { Fire(onDrag); }
  void OnPointerUp(const platform::PointerEvent&) override {
    Fire(onUp);
    Fire(onEndDrag);
  }
  void OnPointerClick(const platform::PointerEvent&) override;

 private:
  void Fire(const std::vector<Handler>& list) {
    auto copy = list;
    for (auto& h : copy)
      if (h && !IsDestroyed()) h(&gameObject());
  }
};

}  // namespace ui
