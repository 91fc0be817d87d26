#pragma once
#include "ui/Popup.h"

namespace ui {

// The album of pets found so far.
class PopupPhotoBook : public ui::Popup {
 public:
  void ShowPhotoBook() { MoveInScreen(); }
};

}  // namespace ui
