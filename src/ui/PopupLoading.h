#pragma once
#include <string>

#include "ui/Popup.h"

namespace ui {

// Covers the screen while an advert or a purchase is under way.
class PopupLoading : public ui::Popup {
 public:
  std::string ActionDesc;
};

}  // namespace ui
