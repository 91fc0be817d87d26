#pragma once
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "ui/kit/Popup.h"

namespace ui {

// Shown when a new highest pet level is reached; closing it leads on to the shop hint, the
// rating request or the last tutorial step.
class PopupNewCat : public Popup {
 public:
  platform::GameObject* ButtonClose = nullptr;
  int ID = 0;
  platform::Image* ImageCat = nullptr;
  platform::Text* TextName = nullptr;

  void Start() override;
  void ShowNewCat(int id);
  void OnClose();
};

}  // namespace ui
