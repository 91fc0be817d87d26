#pragma once
#include "ui/Popup.h"

namespace shop {

// The hint that the shop is open.
class PopupShopTips : public ui::Popup {
 public:
  void ShowShopTips() { MoveInScreen(); }
};

}  // namespace shop
