/*
 * Counts a boost down as a number of seconds left; despite its name, _FunctionEndTime holds that
 * number and not a date. Dates are worked out from it and the current UTC time on request. The
 * constructor registers with the manager and loads the saved value, Tick lowers it and reports the
 * time-out, and the methods that add time or set the end save at once.
 */
#include "time/OrvTimeBasedCounter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/OrvTool.h"
#include "platform/Services.h"
#include "time/OrvCounterManager.h"

namespace gametime {

using platform::DateTime;
using platform::TimeSpan;

namespace {

// Sums that leave the 32-bit range stop at its edge instead of wrapping round.
std::int32_t Clamp32(std::int64_t v) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// A longest time of 0 or less falls back to the capacity: 3600 and 0 give a limit of 3600 for
// loaded values.
OrvTimeBasedCounter::OrvTimeBasedCounter(std::string id, std::int32_t maxCapacitySeconds, std::int32_t longestSeconds)
    : ID_(std::move(id)),
      _MaxTimeInSeconds(std::max(maxCapacitySeconds, 1)),  // the fill divides by it
      longest_(std::max(longestSeconds > 0 ? longestSeconds : maxCapacitySeconds, 1)) {
  if (auto* manager = OrvCounterManager::Instance()) manager->AddCounter(ID_, this);
  Load();
}

OrvTimeBasedCounter::~OrvTimeBasedCounter() {
  if (OrvCounterManager::IsSingletonCreated()) OrvCounterManager::Instance()->Forget(this);
}

void OrvTimeBasedCounter::Tick(std::int32_t seconds) {
  // Counting down by a negative amount would lengthen the boost.
  if (_FunctionEndTime <= 0 || seconds <= 0) return;
  _FunctionEndTime = Clamp32(static_cast<std::int64_t>(_FunctionEndTime) - seconds);
  if (_FunctionEndTime > 0) return;
  _FunctionEndTime = 0;
  // The handler may destroy this counter, so nothing may touch a member after the call. The value
  // is already 0, so time added by the handler starts afresh.
  if (CounterTimeOut) CounterTimeOut(*this);
}

std::int32_t OrvTimeBasedCounter::TimeLeftDays() const {
  auto days = static_cast<float>((FunctionEndTime() - platform::Services::Clock().UtcNow()).TotalDays());
  return static_cast<std::int32_t>(std::ceil(days));
}

// Between ticks the same seconds are added to a later now, so the date creeps forward until the
// next tick.
DateTime OrvTimeBasedCounter::FunctionEndTime() const {
  return platform::Services::Clock().UtcNow() + TimeSpan(0, 0, _FunctionEndTime);
}

void OrvTimeBasedCounter::SetFunctionEndTime(DateTime end) {
  TimeSpan left = end - platform::Services::Clock().UtcNow();
  // Whole seconds only: 90.9 seconds ahead becomes 90. An end in the past gives a negative value,
  // which Tick ignores without a time-out.
  _FunctionEndTime = Clamp32(left.Ticks() / TimeSpan::TicksPerSecond);
  Save();
}

// Shifts a week that starts on Sunday as 0 to one that starts on Monday: Monday 1 becomes 0,
// Sunday 0 becomes 6.
std::int32_t OrvTimeBasedCounter::DayOfWeekIndex() const { return (FunctionEndTime().DayOfWeek() + 6) % 7; }

std::int32_t OrvTimeBasedCounter::WeekOfMonth() const { return FunctionEndTime().Day() / 7; }

void OrvTimeBasedCounter::SetMaxTimeInSeconds(std::int32_t value) {
  _MaxTimeInSeconds = std::max(value, 1);
  Save();
}

float OrvTimeBasedCounter::Progress() const {
  // Goes above 1 when more than the capacity is left: 5400 seconds over 3600 gives 1.5.
  return static_cast<float>(TimeLeftSeconds()) / static_cast<float>(_MaxTimeInSeconds);
}

std::string OrvTimeBasedCounter::DisplayString() const { return foundation::OrvTool::ShowTimeSpan(TimeLeft(), true); }

DateTime OrvTimeBasedCounter::AddTime(std::int64_t seconds) {
  // A negative rest must not eat into the new time: -5 plus 60 gives 60, not 55.
  if (TimeLeftSeconds() <= 0) _FunctionEndTime = 0;
  _FunctionEndTime = Clamp32(_FunctionEndTime + seconds);
  Save();
  return FunctionEndTime();
}

DateTime OrvTimeBasedCounter::AddSeconds(std::int32_t seconds) { return AddTime(seconds); }
// Widened before multiplying: 40,000,000 minutes is 2,400,000,000 seconds, too many for 32 bits,
// and AddTime then caps the sum.
DateTime OrvTimeBasedCounter::AddMinutes(std::int32_t minutes) { return AddTime(std::int64_t{minutes} * 60); }
DateTime OrvTimeBasedCounter::AddHours(std::int32_t hours) { return AddTime(std::int64_t{hours} * 3600); }
DateTime OrvTimeBasedCounter::AddDays(std::int32_t days) { return AddTime(std::int64_t{days} * 86400); }

void OrvTimeBasedCounter::Restore() {
  if (_PauseSecondsLeft <= 0) return;
  // The paused seconds replace the time left instead of adding to it; clearing them afterwards
  // makes a second call do nothing.
  _FunctionEndTime = 0;
  AddSeconds(_PauseSecondsLeft);
  _PauseSecondsLeft = 0;
}

void OrvTimeBasedCounter::Load() {
  // Read as the rules allow: never below none, never beyond the longest they give.
  _FunctionEndTime = ID_.empty() ? 0 : std::clamp(platform::Services::Store().GetInt(ID_, 0), 0, longest_);
}

void OrvTimeBasedCounter::Save() {
  if (!ID_.empty()) platform::Services::Store().SetInt(ID_, _FunctionEndTime);
}

void OrvTimeBasedCounter::DeleteSave() {
  // The running value stays in memory, so a later Save writes the key again.
  if (!ID_.empty()) platform::Services::Store().DeleteKey(ID_);
}

}  // namespace gametime
