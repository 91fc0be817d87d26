#include "ui/kit/EventTriggerListener.h"

#include "platform/Button.h"

namespace ui {

void EventTriggerListener::OnPointerClick(const platform::PointerEvent&) {
  // A button that is switched off swallows the click, as a disabled control does.
  if (auto* b = gameObject().GetComponent<platform::Button>())
    if (!b->interactable || !b->isActiveAndEnabled()) return;
  Fire(onClick);
}

}  // namespace ui
