/*
 * Returns the fixed time when one is set, else the system clock in microseconds, ten ticks to
 * each.
 */
#include "platform/Clock.h"

#include <chrono>

namespace platform {

DateTime DeviceClock::UtcNow() const {
  if (fixed_) return now_;
  auto now = std::chrono::system_clock::now().time_since_epoch();
  auto ticks = std::chrono::duration_cast<std::chrono::microseconds>(now).count() * 10;
  return DateTime::FromUnixSeconds(0) + TimeSpan(ticks);
}

}  // namespace platform
