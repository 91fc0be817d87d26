/*
 * Holds the installed lifecycle as a plain pointer that it never deletes.
 */
#include "economy/Lifecycle.h"

#include "platform/Services.h"

namespace economy::Lifecycle {
namespace {

ILifecycle*& Current() {
  // The initializer runs once, on first use, so the reset handler is registered a single time.
  static ILifecycle* installed = [] {
    platform::ProcessState::OnReset([] { Current() = nullptr; });
    return nullptr;
  }();
  return installed;
}

}  // namespace

ILifecycle* Installed() { return Current(); }
void Install(ILifecycle* lifecycle) { Current() = lifecycle; }

void Uninstall(const ILifecycle* lifecycle) {
  if (Current() == lifecycle) Current() = nullptr;
}

}  // namespace economy::Lifecycle
