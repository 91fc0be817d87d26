#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/TimeSpan.h"

namespace platform {

// A moment in UTC, in 100-nanosecond ticks since 0001-01-01 00:00:00 (the .NET epoch), so
// that the smallest representable date is a real value and subtraction gives a TimeSpan.
class DateTime {
 public:
  constexpr DateTime() = default;
  constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static constexpr DateTime MinValue() { return DateTime(0); }
  static DateTime FromUnixSeconds(std::int64_t seconds);
  std::int64_t ToUnixSeconds() const;

  constexpr std::int64_t Ticks() const { return ticks_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
  int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
  int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
  // 0 = Sunday ... 6 = Saturday, as .NET's DayOfWeek.
  int DayOfWeek() const;
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay); }
  // Whole seconds only: the stored texts carry no fractions.
  DateTime TruncatedToSeconds() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerSecond); }

  DateTime AddSeconds(double s) const { return *this + TimeSpan::FromSeconds(s); }
  DateTime AddDays(double d) const { return *this + TimeSpan::FromDays(d); }

  // "2026-12-23T08:49:37Z"
  std::string ToIso8601() const;
  // Accepts "YYYY-MM-DDTHH:MM:SS" with an optional trailing "Z" or " UTC".
  static std::optional<DateTime> ParseIso8601(const std::string& text);

  constexpr DateTime operator+(TimeSpan s) const { return DateTime(ticks_ + s.Ticks()); }
  constexpr DateTime operator-(TimeSpan s) const { return DateTime(ticks_ - s.Ticks()); }
  constexpr TimeSpan operator-(DateTime o) const { return TimeSpan(ticks_ - o.ticks_); }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace platform
