/*
 * Converts between tick counts and calendar fields through std::chrono. Dates pass through
 * sys_days, shifted by kEpochDays because chrono counts days from 1970, while the time of day is
 * plain tick arithmetic. ParseIso8601 checks its fields before it calls the constructor, which
 * does no checking of its own.
 */
#include "platform/DateTime.h"

#include <chrono>
#include <cstdio>

#include <fmt/format.h>

namespace platform {
namespace {

using namespace std::chrono;

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochDays = 719162;

sys_days ToSysDays(std::int64_t ticks) {
  // The division drops the time of day; tick 0 becomes day -719162, which is 0001-01-01.
  std::int64_t days = ticks / TimeSpan::TicksPerDay - kEpochDays;
  return sys_days(std::chrono::days(days));
}

year_month_day Ymd(std::int64_t ticks) { return year_month_day(ToSysDays(ticks)); }

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  sys_days d = sys_days(std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) /
                        std::chrono::day(static_cast<unsigned>(day)));
  std::int64_t days = d.time_since_epoch().count() + kEpochDays;
  ticks_ = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  return DateTime(kEpochDays * TimeSpan::TicksPerDay + seconds * TimeSpan::TicksPerSecond);
}

std::int64_t DateTime::ToUnixSeconds() const {
  // Truncates toward zero, so fractions are lost: 1.9 seconds after the start of 1970 gives 1, and
  // 1.9 seconds before it gives -1.
  return (ticks_ - kEpochDays * TimeSpan::TicksPerDay) / TimeSpan::TicksPerSecond;
}

int DateTime::Year() const { return static_cast<int>(Ymd(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Ymd(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Ymd(ticks_).day())); }
int DateTime::DayOfWeek() const {
  return static_cast<int>(weekday(ToSysDays(ticks_)).c_encoding());
}

std::string DateTime::ToIso8601() const {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", Year(), Month(), Day(), Hour(), Minute(), Second());
}

std::optional<DateTime> DateTime::ParseIso8601(const std::string& text) {
  int y, mo, d, h, mi, s;
  char sep;
  int consumed = 0;
  // %n does not count towards the result, so 7 means that six numbers and the separator were read;
  // consumed then marks where the suffix starts.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &y, &mo, &d, &sep, &h, &mi, &s, &consumed) != 7)
    return std::nullopt;
  if (sep != 'T' && sep != ' ') return std::nullopt;
  std::string rest = text.substr(static_cast<std::size_t>(consumed));
  if (!(rest.empty() || rest == "Z" || rest == " UTC")) return std::nullopt;
  // %d also reads a sign, so the lower bounds are needed as well as the upper ones.
  if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
    return std::nullopt;
  // Catches days past the end of the month: 2026-02-29 is refused, 2028-02-29 passes.
  if (!std::chrono::year_month_day(std::chrono::year(y) / std::chrono::month(static_cast<unsigned>(mo)) /
                                   std::chrono::day(static_cast<unsigned>(d)))
           .ok())
    return std::nullopt;
  return DateTime(y, mo, d, h, mi, s);
}

}  // namespace platform
