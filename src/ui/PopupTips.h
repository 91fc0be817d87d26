#pragma once
#include <functional>
#include "ui/Popup.h"

namespace ui {

// A short notice with one close button.
class PopupTips : public ui::Popup {
 public:
  // Run by the close button before the notice closes; replaced on every open.
  std::function<void()> AfterClose;
  void CloseWithAction() {
    auto act = AfterClose;
    if (act) act();
    ClosePage();
  }
};

}  // namespace ui
