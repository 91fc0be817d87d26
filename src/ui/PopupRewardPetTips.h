#pragma once
#include "ui/Popup.h"

namespace ui {

// Tells which pet a reward brought.
class PopupRewardPetTips : public ui::Popup {
 public:
  int PetLv = 0;
  void ShowRewardPetTips(int petLv) {
    PetLv = petLv;
    MoveInScreen();
  }
};

}  // namespace ui
