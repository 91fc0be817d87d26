#pragma once
#include "foundation/SingletonMono.h"
#include "platform/Timers.h"

namespace boosts {

// The two tap boosts on the board — merge one equal pair per tap, open every normal box at
// once — and the continuous automatic mode of the debug tools.
class AutoComposePet : public foundation::SingletonMono<AutoComposePet> {
 public:
  bool EnableAutoCompose = false;

  void DoAutoCompose();
  void OpenAllBoxes();
  void ToggleAutoCompose();
  bool IsAutoComposingNow() const { return EnableAutoCompose; }
  static bool IsAutoComposing() {
    auto* a = InstanceIfExists();
    return a && a->EnableAutoCompose;
  }

 private:
  // Merges the first equal pair below the top level met in stand order; false when none.
  bool MergeOnePair();
  void OpenNormalBoxes();
  platform::TimerHandle autoLoop_;
};

}  // namespace boosts
