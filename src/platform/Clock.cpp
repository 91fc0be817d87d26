/*
 * Reads UTC time from the system clock, or from a held value when the clock is fixed, and measures
 * elapsed whole seconds from it.
 */
#include "platform/Clock.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace platform {

DateTime DeviceClock::UtcNow() const {
  if (fixed_) return now_;
  auto now = std::chrono::system_clock::now().time_since_epoch();
  // Ten ticks make one microsecond.
  auto ticks = std::chrono::duration_cast<std::chrono::microseconds>(now).count() * 10;
  return DateTime::FromUnixSeconds(0) + TimeSpan(ticks);
}

std::int32_t DeviceClock::SecondsSince(DateTime then) const {
  // Division drops the fraction towards zero: 1.9 seconds counts as 1. A future time gives a
  // negative result, and extreme spans are clamped instead of wrapping.
  const std::int64_t s = (UtcNow() - then).Ticks() / TimeSpan::TicksPerSecond;
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(s, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace platform
