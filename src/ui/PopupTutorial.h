#pragma once
#include "ui/Popup.h"

namespace ui {

// The first-run lessons.
class PopupTutorial : public ui::Popup {
 public:
  int Step = 0;
  void ShowTutorialStep1() { ShowStep(1); }
  void ShowTutorialStep2() { ShowStep(2); }
  void ShowTutorialStep3() { ShowStep(3); }
  void ShowTutorialStep4() { ShowStep(4); }
  void ShowTutorialStep5() { ShowStep(5); }
  void CloseTutorialStep4() { ClosePage(); }

 private:
  void ShowStep(int s) {
    Step = s;
    MoveInScreen();
  }
};

}  // namespace ui
