#pragma once
#include "platform/GameObject.h"
#include "ui/kit/Popup.h"

namespace ui {

// Asks before leaving the game. The popup manager never opens it: the back key does not
// leave the game.
class PopupQuitGame : public ui::Popup {
 public:
  platform::GameObject* ButtonYes = nullptr;
  platform::GameObject* ButtonNo = nullptr;

  void Start() override;
  void ShowQuitGame() { MoveInScreen(); }
  void OnClickEvent(platform::GameObject* clicked);
};

}  // namespace ui
