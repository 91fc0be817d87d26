/*
 * Counts seconds on a waiting popup through a routine tied to its being shown, and replaces it
 * with a time-out notice when the limit is reached.
 */
#include "ui/kit/PopupLoading.h"

#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/ScreenTexts.h"
#include "ui/kit/Screens.h"
#include "ui/kit/UIIcons.h"

namespace ui {

void PopupLoading::OnActivate() {
  // Also called once when the popup is made, before it has a main group: nothing to count.
  if (!MainGroup || !MainGroup->activeInHierarchy()) return;
  auto* scope = WhileShown();
  if (!scope) return;
  Counter = 0;
  // Tick comes before the wait, so the count shows 1 at once. It reaches 60 after about 59
  // seconds, and the check that follows the next wait closes the popup at about 60.
  scope->Run(platform::Routine()
                 .Then([this] { Tick(); })
                 .Wait(1)
                 .Then([this] { CheckTimeout(); })
                 .LoopFrom(0));
}

void PopupLoading::Tick() {
  ++Counter;
  if (Info)
    Info->text = LocaliztionManager::Format(ScreenTexts::LoadingFmt, {std::to_string(Counter), ActionDesc});
}

void PopupLoading::CheckTimeout() {
  if (Counter < TimeoutSeconds) return;
  // Copied before closing, so the notice keeps its wording whatever the close does to ActionDesc.
  const std::string what = ActionDesc;
  ClosePage();
  if (auto* pm = Screens::Popups())
    pm->ShowTips(UIIcons::Instance() ? UIIcons::Instance()->TimeoutIcon : "icon_timeout",
                 LocaliztionManager::Text(ScreenTexts::Timeout),
                 what + LocaliztionManager::Text(ScreenTexts::TimeoutDetail), nullptr);
}

}  // namespace ui
