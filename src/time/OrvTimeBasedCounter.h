#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/DateTime.h"
#include "platform/TimeSpan.h"

namespace gametime {

// A named countdown of whole seconds. It runs down one second per manager tick, is stored
// under its name (no prefix) as the seconds still to run, and catches up on wall-clock time
// through the manager's recovery pass. Despite its name, _FunctionEndTime is a duration.
//
// A counter registers itself with the scene's OrvCounterManager when constructed with an id
// and leaves it when destroyed; it is therefore neither copyable nor movable.
class OrvTimeBasedCounter {
 public:
  using OnTimeOut = std::function<void(OrvTimeBasedCounter&)>;
  static constexpr std::int32_t DefaultMaxTimeInSeconds = 7200;

  OrvTimeBasedCounter() = default;
  // `longestSeconds`: the most time the rules ever leave on this counter (0: its capacity); a
  // stored value outside 0 and that reads as the nearest of the two.
  OrvTimeBasedCounter(std::string id, std::int32_t maxCapacitySeconds, std::int32_t longestSeconds = 0);
  virtual ~OrvTimeBasedCounter();
  OrvTimeBasedCounter(const OrvTimeBasedCounter&) = delete;
  OrvTimeBasedCounter& operator=(const OrvTimeBasedCounter&) = delete;

  const std::string& ID() const { return ID_; }
  // Called when the counter runs out while being ticked.
  OnTimeOut CounterTimeOut;

  void Tick(std::int32_t seconds);

  std::int32_t TimeLeftSeconds() const { return _FunctionEndTime > 0 ? _FunctionEndTime : 0; }
  platform::TimeSpan TimeLeft() const { return platform::TimeSpan(0, 0, TimeLeftSeconds()); }
  std::int32_t TimeLeftDays() const;
  // The device's UTC now plus the seconds still to run (negative ones included).
  platform::DateTime FunctionEndTime() const;
  // Runs until `end`, counted from the device's UTC now in whole seconds; saved.
  void SetFunctionEndTime(platform::DateTime end);
  // Of FunctionEndTime: Monday = 0 ... Sunday = 6.
  std::int32_t DayOfWeekIndex() const;
  // Of FunctionEndTime: day of the month / 7.
  std::int32_t WeekOfMonth() const;
  std::int32_t MaxTimeInSeconds() const { return _MaxTimeInSeconds; }
  void SetMaxTimeInSeconds(std::int32_t value);
  float Progress() const;
  bool CanCharge() const { return TimeLeftSeconds() < _MaxTimeInSeconds; }
  std::int32_t PauseSecondsLeft() const { return _PauseSecondsLeft; }
  bool HasPaused() const { return _PauseSecondsLeft > 0; }
  std::string DisplayString() const;

  // Time adds to what is left (a stopped counter starts from 0); saved. Each answers the new
  // FunctionEndTime.
  platform::DateTime AddSeconds(std::int32_t seconds);
  platform::DateTime AddMinutes(std::int32_t minutes);
  platform::DateTime AddHours(std::int32_t hours);
  platform::DateTime AddDays(std::int32_t days);

  // Stops at once: no save, no time-out.
  void FromNowOn() { _FunctionEndTime = 0; }
  // Remembers what is left; Restore() gives back whatever ran off in between.
  void Pause() { _PauseSecondsLeft = TimeLeftSeconds(); }
  void Restore();

  void Load();
  void Save();
  virtual void DeleteSave();

  // The raw remaining seconds, as stored (may be negative after a past end time was written).
  std::int32_t RawSeconds() const { return _FunctionEndTime; }

 private:
  platform::DateTime AddTime(std::int64_t seconds);

  std::string ID_;
  std::int32_t _FunctionEndTime = 0;
  std::int32_t _MaxTimeInSeconds = DefaultMaxTimeInSeconds;
  std::int32_t longest_ = DefaultMaxTimeInSeconds;
  std::int32_t _PauseSecondsLeft = 0;
};

}  // namespace gametime
