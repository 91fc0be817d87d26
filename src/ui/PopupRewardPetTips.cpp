/*
 * Fills a small notice with a pet's picture and level and brings it on screen; its button closes
 * it again.
 */
#include "ui/PopupRewardPetTips.h"

#include <string>

#include "board/AllCatSprite.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/ScreenTexts.h"

namespace ui {

void PopupRewardPetTips::Start() {
  AddClickEvent(ButtonClose, [this](platform::GameObject*) { _ClosePage(); });
}

void PopupRewardPetTips::ShowRewardPetTips(int petLevel) {
  PetLv = petLevel;
  // Without the sprite collection the old picture stays, and the notice still opens.
  if (auto* pets = board::AllCatSprite::Instance(); pets && PetIcon) PetIcon->sprite = pets->GetCatSprite(petLevel);
  if (PetLevel)
    PetLevel->text = LocaliztionManager::Format(ScreenTexts::LevelFmt, {std::to_string(petLevel)});
  MoveInScreen();
}

}  // namespace ui
