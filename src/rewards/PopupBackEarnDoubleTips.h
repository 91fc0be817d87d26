#pragma once
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "ui/kit/Popup.h"

namespace rewards {

// What the welcome-back popup paid in the end: the amount, its multiplier and the VIP share.
class PopupBackEarnDoubleTips : public ui::Popup {
 public:
  platform::GameObject* ButtonClose = nullptr;
  platform::Text* TextGet = nullptr;
  platform::Text* TextMultiply = nullptr;
  platform::Text* VIPText = nullptr;
  double BaseEarn = 0;
  int Multiply = 1;

  void ShowBackEarnTips(double baseEarn, int multiply);
  void Start() override;
};

}  // namespace rewards
