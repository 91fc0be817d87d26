#pragma once
#include <functional>
#include <string>

#include "ui/Popup.h"

namespace ui {

// A notice with a picture, a title and a text.
class PopupCommonTips : public ui::Popup {
 public:
  std::string Icon, Title, Detail;
  std::function<void()> AfterClose;
  void ShowPopupTips(const std::string& icon, const std::string& title, const std::string& detail,
                     std::function<void()> afterClose) {
    Icon = icon;
    Title = title;
    Detail = detail;
    AfterClose = std::move(afterClose);
    MoveInScreen();
  }
};

}  // namespace ui
