#pragma once
#include "ui/Popup.h"

namespace ui {

// Shown when a new highest pet level is reached.
class PopupNewCat : public ui::Popup {
 public:
  int PetLevel = 0;
  void ShowNewCat(int id) {
    PetLevel = id;
    MoveInScreen();
  }
};

}  // namespace ui
