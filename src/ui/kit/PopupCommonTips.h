#pragma once
#include <functional>
#include <string>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "ui/kit/Popup.h"

namespace ui {

// A notice with a picture, a title and a text, and an action run once it is closed.
class PopupCommonTips : public ui::Popup {
 public:
  std::string Icon, Title, Detail;
  std::function<void()> DoAfterClose;
  // Where the three are shown, when the scene has them.
  platform::Image* ImageIcon = nullptr;
  platform::Text* TextTitle = nullptr;
  platform::Text* TextDetail = nullptr;
  platform::GameObject* ButtonClose = nullptr;

  void Start() override;
  void ShowPopupTips(const std::string& icon, const std::string& title, const std::string& detail,
                     std::function<void()> afterClose);
  void _ClosePage();
};

}  // namespace ui
