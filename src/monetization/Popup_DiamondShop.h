#pragma once
#include "platform/GameObject.h"
#include "ui/kit/Popup.h"

namespace monetization {

// The diamond packs for sale; its rows and their store buttons are laid out by the scene.
class Popup_DiamondShop : public ui::Popup {
 public:
  platform::GameObject* ButtonClose = nullptr;

  void Start() override;
  void ShowDiamondShop();
  void OnClickEvent(platform::GameObject* clicked);
};

// One row of the diamond shop: a picture, the pack's size and its store button.
class ListItem_DiamondShop : public platform::Component {};

}  // namespace monetization
