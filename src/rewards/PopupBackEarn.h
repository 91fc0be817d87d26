#pragma once
#include <string>

#include "ui/Popup.h"

namespace rewards {

// The gold earned while away, with the offer to multiply it.
class PopupBackEarn : public ui::Popup {
 public:
  double Earn = 0;
  std::string Category;
  void ShowBackEarn(double earn, const std::string& category) {
    Earn = earn;
    Category = category;
    MoveInScreen();
  }
};

}  // namespace rewards
