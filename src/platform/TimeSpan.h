/*
 * Stores a duration as one signed 64-bit tick count and derives every unit from it. The
 * constructors and From functions turn larger units into ticks; the component getters divide back
 * with truncation towards zero, while the Total getters give the whole span as a fraction of one
 * unit. Arithmetic and comparison use the tick count alone, so spans built from different units
 * are equal when their lengths match.
 */
#pragma once
#include <compare>
#include <cstdint>

namespace platform {

// A signed duration in 100-nanosecond ticks. Component parts of a negative span are
// negative (like .NET): -90 minutes has Hours() == -1 and Minutes() == -30.
class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  // Parts may be negative or exceed their usual range: (0, 90, 0) equals (1, 30, 0). The 64-bit
  // tick constants make each product 64-bit rather than int.
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds)
      : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
               seconds * TicksPerSecond) {}

  static constexpr TimeSpan FromSeconds(double s) {
    // The cast drops any fraction of a tick, rounding towards zero.
    return TimeSpan(static_cast<std::int64_t>(s * static_cast<double>(TicksPerSecond)));
  }
  static constexpr TimeSpan FromMinutes(double m) { return FromSeconds(m * 60.0); }
  static constexpr TimeSpan FromHours(double h) { return FromSeconds(h * 3600.0); }
  static constexpr TimeSpan FromDays(double d) { return FromSeconds(d * 86400.0); }

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  // For 25 hours this gives 1, with Days() also 1, whereas TotalHours() gives 25.
  constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
  constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
  constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
  constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }

  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace platform
