#pragma once
#include "ui/Popup.h"

namespace boosts {

// Store upgrades of the box level and the spawn speed.
class PopupUpgradeBox : public ui::Popup {
 public:
  void ShowUpgradeBox() { MoveInScreen(); }
};

}  // namespace boosts
