#pragma once
#include "ui/Popup.h"

namespace monetization {

// Diamond packs for sale.
class Popup_DiamondShop : public ui::Popup {
 public:
  void ShowDiamondShop() { MoveInScreen(); }
};

}  // namespace monetization
