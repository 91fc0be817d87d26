#pragma once
#include <memory>

#include "platform/Text.h"
#include "time/IOrvTimeBasedCounterUpdater.h"
#include "time/OrvTimeBasedCounter.h"

namespace gametime {

// Shows a counter's time left as text, every frame. The counter must outlive the updater; the
// text may go first (the updater then does nothing).
class OrvTimeBasedCounterUpdater_Text : public IOrvTimeBasedCounterUpdater {
 public:
  OrvTimeBasedCounterUpdater_Text(platform::Text* control, OrvTimeBasedCounter* counter);
  ~OrvTimeBasedCounterUpdater_Text() override;
  OrvTimeBasedCounterUpdater_Text(const OrvTimeBasedCounterUpdater_Text&) = delete;
  OrvTimeBasedCounterUpdater_Text& operator=(const OrvTimeBasedCounterUpdater_Text&) = delete;

  platform::Text* Control() const { return control_ && alive_ && *alive_ ? control_ : nullptr; }
  void SetControl(platform::Text* control);
  OrvTimeBasedCounter* Counter() const { return Counter_; }
  void SetCounter(OrvTimeBasedCounter* counter) { Counter_ = counter; }

  void Update() override;

 private:
  platform::Text* control_ = nullptr;
  std::shared_ptr<bool> alive_;
  OrvTimeBasedCounter* Counter_ = nullptr;
};

}  // namespace gametime
