#pragma once
#include "foundation/TSingletonNoInit.h"
#include "ui/Popup.h"

namespace achievements {

// The achievement list. Counted events already arrive here; the list itself comes with the
// achievement work.
class PopupAchievement : public foundation::TSingletonNoInit<PopupAchievement, ui::Popup> {
 public:
  void AddTapBox() {}
  void AddBuyCats() {}
  void AddOpenBoxes() {}
  void AddFuseTimes() {}
  void AddReachLevel() {}
  void AddReachCatLevel() {}
};

}  // namespace achievements
