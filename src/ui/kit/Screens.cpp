/*
 * Keeps one popup pointer and one HUD pointer per process behind Current(), which the functions
 * here read and write.
 */
#include "ui/kit/Screens.h"

#include "platform/Scene.h"
#include "platform/Services.h"

namespace ui::Screens {
namespace {

struct Installed {
  IPopups* popups = nullptr;
  IHud* hud = nullptr;
};

Installed& Current() {
  static Installed installed = [] {
    // Registered once, at the first use. The hook must not run during registration: entering
    // Current() while its static is still initializing is undefined.
    platform::ProcessState::OnReset([] { Current() = Installed{}; });
    return Installed{};
  }();
  return installed;
}

}  // namespace

IPopups* Popups() { return Current().popups; }
IHud* Hud() { return Current().hud; }
void Install(IPopups* popups) { Current().popups = popups; }
void Install(IHud* hud) { Current().hud = hud; }

void Uninstall(const IPopups* popups) {
  // An owner torn down after its successor installed itself leaves the successor in place.
  if (Current().popups == popups) Current().popups = nullptr;
}

void Uninstall(const IHud* hud) {
  if (Current().hud == hud) Current().hud = nullptr;
}

bool BackKeyLeavesGame(const platform::Scene& scene) {
  if (!scene.BackKeyDown() || scene.BackKeyUsed()) return false;
  return !HasOtherPageShow();
}

bool HasOtherPageShow() {
  const IPopups* p = Popups();
  return p && p->HasOtherPageShow();
}

}  // namespace ui::Screens
