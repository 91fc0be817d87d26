#pragma once
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "ui/kit/Popup.h"

namespace ui {

// One pet's photo, large, with its name.
class PopupSharePhoto : public ui::Popup {
 public:
  platform::GameObject* ButtonShare = nullptr;
  platform::GameObject* ButtonClose = nullptr;
  platform::RectTransform* ButtonCloseRectTransform = nullptr;
  platform::Image* ImageCatIcon = nullptr;
  platform::RectTransform* ImageLogoRectTransform = nullptr;
  platform::Text* TextName = nullptr;
  int PhotoId = 1;

  void Start() override;
  void ShowSharePhoto(int id);
  void OnClickEvent(platform::GameObject* clicked);
  // The name follows the language.
  void UpdateUI() override;
};

}  // namespace ui
