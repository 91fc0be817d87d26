#pragma once
#include "foundation/SingletonMono.h"

namespace boosts {

// The two tap boosts on the board, and the continuous automatic mode of the debug tools.
class AutoComposePet : public foundation::SingletonMono<AutoComposePet> {
 public:
  bool EnableAutoCompose = false;
  static bool IsAutoComposing() {
    auto* a = InstanceIfExists();
    return a && a->EnableAutoCompose;
  }
};

}  // namespace boosts
