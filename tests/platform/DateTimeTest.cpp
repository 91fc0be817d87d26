/*
 * Checks the value types for time and the event lists. Spans must split into signed parts, dates
 * must survive a trip through ISO text and Unix seconds, and handlers must be dropped correctly
 * both in the middle of an invoke and at a process reset.
 */
#include <gtest/gtest.h>

#include "platform/DateTime.h"
#include "platform/Event.h"
#include "platform/ProcessEvent.h"

using platform::DateTime;
using platform::TimeSpan;

TEST(TimeSpan, NegativeSpansHaveNegativeParts) {
  // The sign goes to every part instead of borrowing from the days: minus 1:30:15 is not -1 day
  // plus 22:29:45.
  TimeSpan s = -TimeSpan(1, 30, 15);
  EXPECT_EQ(s.Days(), 0);
  EXPECT_EQ(s.Hours(), -1);
  EXPECT_EQ(s.Minutes(), -30);
  EXPECT_EQ(s.Seconds(), -15);
  EXPECT_DOUBLE_EQ(TimeSpan(50, 5, 0).TotalHours(), 50 + 5 / 60.0);
  EXPECT_EQ(TimeSpan(2, 3, 4, 5).Days(), 2);
  EXPECT_EQ(TimeSpan(2, 3, 4, 5).Hours(), 3);
}

TEST(DateTime, CalendarAndIsoRoundTrip) {
  DateTime d(2026, 11, 29, 8, 49, 37);
  EXPECT_EQ(d.Year(), 2026);
  EXPECT_EQ(d.Month(), 11);
  EXPECT_EQ(d.Day(), 29);
  EXPECT_EQ(d.DayOfWeek(), 0);  // a Sunday
  EXPECT_EQ(d.ToIso8601(), "2026-11-29T08:49:37Z");
  EXPECT_EQ(DateTime::ParseIso8601("2026-11-29T08:49:37Z"), d);
  EXPECT_FALSE(DateTime::ParseIso8601("2026-02-30T00:00:00Z"));
  EXPECT_FALSE(DateTime::ParseIso8601("yesterday"));
  EXPECT_EQ(DateTime::FromUnixSeconds(d.ToUnixSeconds()), d);
  EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
}

TEST(Event, UnsubscribeDuringInvokeSkipsTheRemovedHandler) {
  platform::Event<int> e;
  int a = 0, b = 0;
  // Declared before the first handler, which captures it by reference, and filled in only by the
  // second Subscribe.
  platform::Event<int>::Token tb = 0;
  e.Subscribe([&](int v) {
    a += v;
    e.Unsubscribe(tb);
  });
  tb = e.Subscribe([&](int v) { b += v; });
  e.Invoke(2);
  e.Invoke(3);
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, 0);
}

TEST(Event, AProcessWideEventForgetsItsListenersAtAProcessReset) {
  static platform::ProcessEvent<int> e;
  int heard = 0;
  e.Subscribe([&](int v) { heard += v; });
  e.Invoke(1);
  platform::ProcessState::ResetAll();
  e.Invoke(2);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(e.Count(), 0u);
}
