#pragma once
#include "ui/Popup.h"

namespace rewards {

// Confirms the multiplied offline earnings.
class PopupBackEarnDoubleTips : public ui::Popup {
 public:
  double BaseEarn = 0;
  int Multiply = 1;
  void ShowBackEarnTips(double baseEarn, int multiply) {
    BaseEarn = baseEarn;
    Multiply = multiply;
    MoveInScreen();
  }
};

}  // namespace rewards
