#pragma once
#include <deque>

#include "platform/DialogService.h"
#include "platform/Text.h"
#include "ui/kit/Popup.h"

namespace ui {

// The game's alert dialogs drawn by the game itself, over everything else: a request waits in
// the queue until the dialog popup of the running scene takes it, one at a time.
class GameDialogs : public platform::IDialogService {
 public:
  void Show(platform::DialogRequest request) override { waiting.push_back(std::move(request)); }
  std::deque<platform::DialogRequest> waiting;
};

// The dialog itself: a title, the message, and one or two buttons. Pressing a button closes it
// and then runs that button's action; closing it any other way (the back key) runs nothing.
class PopupDialog : public Popup {
 public:
  platform::Text* TextTitle = nullptr;
  platform::Text* TextContent = nullptr;
  platform::GameObject* ButtonYes = nullptr;
  platform::Text* TextYes = nullptr;
  platform::GameObject* ButtonNo = nullptr;
  platform::Text* TextNo = nullptr;

  void Start() override;
  void Update() override;

 private:
  void Press(bool yes);
  platform::DialogRequest current_;
  float yesX_ = 0;
};

}  // namespace ui
