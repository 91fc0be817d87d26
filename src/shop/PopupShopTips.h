#pragma once
#include "platform/GameObject.h"
#include "ui/kit/Popup.h"

namespace shop {

// The hint that the shop has opened; its button closes the hint and opens the shop.
class PopupShopTips : public ui::Popup {
 public:
  platform::GameObject* ButtonShop = nullptr;

  void Start() override;
  void ShowShopTips() { MoveInScreen(); }
  void OnClickEvent(platform::GameObject* clicked);
};

}  // namespace shop
