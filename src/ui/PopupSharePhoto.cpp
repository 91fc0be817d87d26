/*
 * Shows one pet's picture and name, both chosen by the stored photo id, until the close button is
 * clicked.
 */
#include "ui/PopupSharePhoto.h"

#include <algorithm>

#include "board/AllCatSprite.h"
#include "state/PetManager.h"

namespace ui {

void PopupSharePhoto::Start() {
  auto click = [this](platform::GameObject* o) { OnClickEvent(o); };
  AddClickEvent(ButtonClose, click);
  AddClickEvent(ButtonShare, click);
}

void PopupSharePhoto::ShowSharePhoto(int id) {
  // Pulls the id into 1..50: 0 shows pet 1, 60 shows pet 50. UpdateUI reads the name through
  // PhotoId, so this comes first.
  PhotoId = std::clamp(id, 1, 50);
  if (auto* pets = board::AllCatSprite::Instance(); pets && ImageCatIcon) ImageCatIcon->sprite = pets->GetCatSprite(PhotoId);
  UpdateUI();
  if (ImageLogoRectTransform) ImageLogoRectTransform->SetAnchoredPosition({10000, 0});
  MoveInScreen();
}

void PopupSharePhoto::UpdateUI() {
  if (TextName) TextName->text = state::PetManager::Instance().Name(PhotoId, 1);
}

void PopupSharePhoto::OnClickEvent(platform::GameObject* clicked) {
  if (clicked && clicked == ButtonClose) ClosePage();
  // Sharing has no service on this platform: the share button does nothing.
}

}  // namespace ui
