/*
 * Announces a new pet and decides what follows when the announcement closes. ShowNewCat stores the
 * level in ID, and OnClose later picks the follow-up from it.
 */
#include "ui/PopupNewCat.h"

#include <algorithm>
#include <string>

#include "state/PetManager.h"
#include "state/PlayerPrefsManager.h"
#include "ui/PageClick.h"
#include "ui/PopupManager.h"
#include "ui/PopupTutorial.h"

namespace ui {

void PopupNewCat::Start() {
  AddClickEvent(ButtonClose, [this](platform::GameObject*) { OnClose(); });
}

void PopupNewCat::ShowNewCat(int id) {
  // Keeps the level within 1..50, so the picture number stays within 1..99.
  ID = std::clamp(id, 1, 50);
  // The open-eyed picture of pet level L is sprite 2L - 1.
  if (ImageCat) ImageCat->sprite = std::to_string(2 * ID - 1);
  if (TextName) TextName->text = state::PetManager::Instance().Name(ID, 1);
  MoveInScreen();
}

void PopupNewCat::OnClose() {
  auto* pm = PopupManager::Instance();
  if (ID == 5 && pm) {
    pm->ShowPopupShopTips();
    if (auto* page = PageClick::InstanceIfExists()) page->ChangeShopState(true);
  }
  if ((ID == 9 || ID == 13 || ID == 16 || ID == 20) && !state::PlayerPrefsManager::IsRateUs() && pm)
    pm->ShowPopupRateUs();
  ClosePage();
  // Until the tutorial is finished, closing this popup opens the fifth lesson, whatever the level.
  if (!state::PlayerPrefsManager::IsFinishTutorial() && pm && pm->PopupTutorialScript)
    pm->PopupTutorialScript->ShowTutorialStep5();
}

}  // namespace ui
