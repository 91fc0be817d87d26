#pragma once
#include "ui/Popup.h"

namespace ui {

// One pet's picture, ready to share.
class PopupSharePhoto : public ui::Popup {
 public:
  int PhotoId = 0;
  void ShowSharePhoto(int id) {
    PhotoId = id;
    MoveInScreen();
  }
};

}  // namespace ui
