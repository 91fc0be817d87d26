#pragma once
#include <string>

#include "platform/Text.h"
#include "ui/kit/Popup.h"

namespace ui {

// Covers the screen while an advert or a purchase is under way, counting the seconds; after a
// minute it gives up and says so.
class PopupLoading : public ui::Popup {
 public:
  static constexpr int TimeoutSeconds = 60;

  platform::Text* Info = nullptr;
  std::string ActionDesc;
  int Counter = 0;

  void ShowLoading(const std::string& actionDesc) {
    ActionDesc = actionDesc;
    MoveInScreen();
  }
  void HideLoading() { ClosePage(); }

  // The count runs while the popup is shown: closing it ends the count, so no time-out can
  // follow a close.
  void OnActivate() override;

 private:
  void Tick();
  void CheckTimeout();
};

}  // namespace ui
