#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "ui/kit/Popup.h"

namespace ui {

// A short notice with one close button, which first runs the action stored when it opened.
class PopupTips : public Popup {
 public:
  platform::GameObject* ButtonClose = nullptr;
  std::function<void()> CloseAfterDo;
  // The pictures of what happened, back to front (a notice that only has words has none).
  std::vector<platform::Image*> Pictures;

  // Shows these sprites in the pictures, in order; a missing name leaves its picture as it was.
  void SetPictures(const std::vector<std::string>& sprites) {
    for (std::size_t i = 0; i < Pictures.size() && i < sprites.size(); ++i)
      if (Pictures[i] && !sprites[i].empty()) Pictures[i]->sprite = sprites[i];
  }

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
