/*
 * Turns a counter's remaining seconds and capacity into a slider value, and stays in the manager's
 * list from construction to destruction.
 */
#include "time/OrvTimeBasedCounterUpdater_Progressbar.h"

#include "time/OrvCounterManager.h"

namespace gametime {

OrvTimeBasedCounterUpdater_Progressbar::OrvTimeBasedCounterUpdater_Progressbar(platform::Slider* control,
                                                                               OrvTimeBasedCounter* counter)
    : Counter_(counter) {
  SetControl(control);
  if (auto* manager = OrvCounterManager::Instance()) manager->AddToList(this);
}

OrvTimeBasedCounterUpdater_Progressbar::~OrvTimeBasedCounterUpdater_Progressbar() {
  if (OrvCounterManager::IsSingletonCreated()) OrvCounterManager::Instance()->RemoveFromList(this);
}

void OrvTimeBasedCounterUpdater_Progressbar::SetControl(platform::Slider* control) {
  control_ = control;
  // The token must change together with the pointer, because Control() trusts the pointer only
  // while this token reads true.
  alive_ = control ? control->AliveToken() : nullptr;
}

void OrvTimeBasedCounterUpdater_Progressbar::Update() {
  auto* slider = Control();
  if (!slider || !Counter_) return;
  // Both sides become float first, since integer division would give 0 for 1800 of 7200 instead of
  // 0.25.
  slider->SetValue(static_cast<float>(Counter_->TimeLeftSeconds()) / static_cast<float>(Counter_->MaxTimeInSeconds()));
}

}  // namespace gametime
