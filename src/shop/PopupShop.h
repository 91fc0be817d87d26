#pragma once
#include "ui/Popup.h"

namespace shop {

// The pet shop. Rows and the free gift arrive with the shop work; the board and the timers
// already call these operations.
class PopupShop : public ui::Popup {
 public:
  static PopupShop* Instance() { return instance_; }
  void Awake() override { instance_ = this; }
  void OnDestroy() override {
    if (instance_ == this) instance_ = nullptr;
  }

  void ShowShop() { MoveInScreen(); }
  void CheckLevelUnlcok() {}
  void UnlockShopElement(int level) { (void)level; }
  void SetShpElementData() {}
  void CheckButtonState(int time) { (void)time; }

 private:
  static inline PopupShop* instance_ = nullptr;
};

}  // namespace shop
