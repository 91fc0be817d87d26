#pragma once

namespace gametime {

// A display bound to one counter, refreshed by the counter manager once per frame.
class IOrvTimeBasedCounterUpdater {
 public:
  virtual ~IOrvTimeBasedCounterUpdater() = default;
  virtual void Update() = 0;
};

}  // namespace gametime
