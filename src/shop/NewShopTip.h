#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace shop {

// Keeps a "new in the shop" marker on screen: shows TipIcon at start and again every second,
// in case something else hid it. It never hides the icon itself.
class NewShopTip : public platform::Component {
 public:
  platform::GameObject* TipIcon = nullptr;

  void Start() override {
    ShowTip();
    Repeat(1, 1, [this] { ShowTip(); });
  }

 private:
  void ShowTip() {
    if (TipIcon) TipIcon->SetActive(true);
  }
};

}  // namespace shop
