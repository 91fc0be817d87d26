#pragma once
#include <functional>

#include "platform/GameObject.h"
#include "ui/Popup.h"

namespace ui {

// A short notice with one close button, which first runs the action stored when it opened.
class PopupTips : public Popup {
 public:
  platform::GameObject* ButtonClose = nullptr;
  std::function<void()> CloseAfterDo;

  void Start() override {
    AddClickEvent(ButtonClose, [this](platform::GameObject*) { CloseWithAction(); });
  }
  void ShowTips(std::function<void()> afterDo) {
    MoveInScreen();
    CloseAfterDo = std::move(afterDo);
  }
  void CloseWithAction() {
    auto act = CloseAfterDo;
    if (act) act();
    ClosePage();
  }
};

}  // namespace ui
