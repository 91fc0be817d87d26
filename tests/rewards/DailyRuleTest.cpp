// The daily reward's rule: a later calendar day, while the series lasts.
#include <gtest/gtest.h>

#include "platform/DateTime.h"
#include "rewards/DailyReward.h"

namespace {

using platform::DateTime;
using rewards::DailyReward;

// Takes only text that ParseIso8601 accepts, since the result is dereferenced at once.
DateTime At(const char* iso) { return *DateTime::ParseIso8601(iso); }

// Both conditions must hold: today's date is later than the series date, and fewer than eight
// rewards are claimed. Elapsed time plays no part: one second across midnight is enough, while
// 23:59:59 within one day is not. With 7 claimed a reward is still due, with 8 it no longer is.
TEST(DailyRule, ARewardIsDueOnALaterCalendarDayWhileTheSeriesLasts) {
  struct Case {
    const char* series;
    int claimed;
    const char* today;
    bool due;
    const char* why;
  } cases[] = {
      {"2026-03-01T10:00:00Z", 0, "2026-03-02T09:00:00Z", true, "next day, less than 24 hours later"},
      {"2026-03-01T23:59:59Z", 2, "2026-03-02T00:00:00Z", true, "one second is enough across midnight"},
      {"2026-03-01T00:00:00Z", 2, "2026-03-01T23:59:59Z", false, "the same calendar day"},
      {"2026-12-31T12:00:00Z", 3, "2027-01-01T00:00:01Z", true, "the year counts"},
      {"2026-02-20T08:00:00Z", 7, "2026-03-01T08:00:00Z", true, "the last day, after days away"},
      {"2026-02-20T08:00:00Z", 8, "2026-06-01T08:00:00Z", false, "all eight claimed"},
      {"2026-03-05T08:00:00Z", 2, "2026-03-01T08:00:00Z", false, "a clock set back"},
  };
  for (const auto& c : cases) EXPECT_EQ(DailyReward::IsDue(At(c.series), c.claimed, At(c.today)), c.due) << c.why;
}

}  // namespace
