/*
 * Declares a notice that is opened with a pet level and closed by its own button.
 */
#pragma once
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "ui/kit/Popup.h"

namespace ui {

// Tells which pet a reward brought.
class PopupRewardPetTips : public ui::Popup {
 public:
  platform::GameObject* ButtonClose = nullptr;
  platform::Image* PetIcon = nullptr;
  platform::Text* PetLevel = nullptr;
  // The level last passed in, kept without a range check.
  int PetLv = 0;

  void Start() override;
  void ShowRewardPetTips(int petLevel);
  void _ClosePage() { ClosePage(); }
};

}  // namespace ui
