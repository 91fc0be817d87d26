#pragma once
#include "platform/Component.h"

namespace debug {

// A debug tool that keeps track of its live component itself: the window's panel looks the
// tools up every frame, and a search of the scene each time would cost more than drawing them.
template <typename T>
class DebugInstance : public platform::Component {
 public:
  // The live one, open or closed; null when there is none (or it has gone).
  static T* Instance() { return instance_; }

  void Awake() override { instance_ = static_cast<T*>(this); }
  void OnDestroy() override {
    if (instance_ == this) instance_ = nullptr;
  }

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace debug
