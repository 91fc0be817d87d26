/*
 * Sends both buttons of the quit question to one handler, which tells them apart by the object
 * clicked and either quits or closes the popup.
 */
#include "ui/kit/PopupQuitGame.h"

#include "platform/AppWindow.h"
#include "platform/Services.h"
#include "ui/kit/MusicManager.h"

namespace ui {

void PopupQuitGame::Start() {
  auto click = [this](platform::GameObject* o) { OnClickEvent(o); };
  AddClickEvent(ButtonYes, click);
  AddClickEvent(ButtonNo, click);
}

void PopupQuitGame::OnClickEvent(platform::GameObject* clicked) {
  if (!clicked) return;
  if (clicked == ButtonYes) {
    MusicManager::Play(SoundName::Buttons);
    // Without a window service the click sounds but nothing quits.
    if (auto* window = platform::Services::Get<platform::IAppWindow>()) window->Quit();
  } else if (clicked == ButtonNo) {
    MusicManager::Play(SoundName::Buttons);
    ClosePage();
  }
}

}  // namespace ui
