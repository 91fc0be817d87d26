#pragma once
#include <memory>

#include "platform/Slider.h"
#include "time/IOrvTimeBasedCounterUpdater.h"
#include "time/OrvTimeBasedCounter.h"

namespace gametime {

// Shows a counter's fill (time left over capacity, 0 to 1) on a slider, every frame. The
// counter must outlive the updater; the slider may go first (the updater then does nothing).
class OrvTimeBasedCounterUpdater_Progressbar : public IOrvTimeBasedCounterUpdater {
 public:
  OrvTimeBasedCounterUpdater_Progressbar(platform::Slider* control, OrvTimeBasedCounter* counter);
  ~OrvTimeBasedCounterUpdater_Progressbar() override;
  OrvTimeBasedCounterUpdater_Progressbar(const OrvTimeBasedCounterUpdater_Progressbar&) = delete;
  OrvTimeBasedCounterUpdater_Progressbar& operator=(const OrvTimeBasedCounterUpdater_Progressbar&) = delete;

  platform::Slider* Control() const { return control_ && alive_ && *alive_ ? control_ : nullptr; }
  void SetControl(platform::Slider* control);
  OrvTimeBasedCounter* Counter() const { return Counter_; }
  void SetCounter(OrvTimeBasedCounter* counter) { Counter_ = counter; }

  void Update() override;

 private:
  platform::Slider* control_ = nullptr;
  std::shared_ptr<bool> alive_;
  OrvTimeBasedCounter* Counter_ = nullptr;
};

}  // namespace gametime
