#pragma once
#include "ui/Popup.h"

namespace achievements {

// The achievement list. Counted events already arrive here; the list itself comes with the
// achievement work.
class PopupAchievement : public ui::Popup {
 public:
  static PopupAchievement* Instance() { return instance_; }
  void Awake() override { instance_ = this; }
  void OnDestroy() override {
    if (instance_ == this) instance_ = nullptr;
  }

  void AddTapBox() {}
  void AddBuyCats() {}
  void AddOpenBoxes() {}
  void AddFuseTimes() {}
  void AddReachLevel() {}
  void AddReachCatLevel() {}

 private:
  static inline PopupAchievement* instance_ = nullptr;
};

}  // namespace achievements
