#pragma once
#include <memory>

#include "platform/Services.h"

namespace foundation {

// A plain object created with its default constructor on first use of Instance.
// The instance can be replaced, and is dropped by ProcessState::ResetAll so every test and
// every fresh start gets a new one.
template <typename T>
class Singleton {
 public:
  static T& Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<T>();
    return *slot;
  }
  static void SetInstance(std::unique_ptr<T> instance) { Slot() = std::move(instance); }
  static bool HasInstance() { return Slot() != nullptr; }

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> slot = [] {
      platform::ProcessState::OnReset([] { Slot().reset(); });
      return std::unique_ptr<T>();
    }();
    return slot;
  }
};

// The same pattern under its other name; no class of the game uses it.
template <typename T>
class TSingletonNative : public Singleton<T> {};

}  // namespace foundation
