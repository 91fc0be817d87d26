/*
 * Writes a counter's remaining time into a text control, and stays in the manager's list from
 * construction to destruction.
 */
#include "time/OrvTimeBasedCounterUpdater_Text.h"

#include "foundation/OrvTool.h"
#include "time/OrvCounterManager.h"

namespace gametime {

OrvTimeBasedCounterUpdater_Text::OrvTimeBasedCounterUpdater_Text(platform::Text* control,
                                                                 OrvTimeBasedCounter* counter)
    : Counter_(counter) {
  SetControl(control);
  if (auto* manager = OrvCounterManager::Instance()) manager->AddToList(this);
}

OrvTimeBasedCounterUpdater_Text::~OrvTimeBasedCounterUpdater_Text() {
  if (OrvCounterManager::IsSingletonCreated()) OrvCounterManager::Instance()->RemoveFromList(this);
}

void OrvTimeBasedCounterUpdater_Text::SetControl(platform::Text* control) {
  control_ = control;
  // Pointer and token are replaced as a pair; a token left from the previous control would make
  // Control() judge the wrong object.
  alive_ = control ? control->AliveToken() : nullptr;
}

void OrvTimeBasedCounterUpdater_Text::Update() {
  auto* text = Control();
  if (!text || !Counter_) return;
  // Same formatting call as the counter's DisplayString(), so both read alike. TimeLeft() stops at
  // zero.
  text->text = foundation::OrvTool::ShowTimeSpan(Counter_->TimeLeft(), true);
}

}  // namespace gametime
