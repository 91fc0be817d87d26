#pragma once
#include <optional>
#include <string>
#include <vector>

namespace bot {

// When the bot plays: a span of calendar days, and the same sessions every day. The sessions of
// a day start at even spacing over its 24 hours, the first at the run's start time (so 4x15m
// plays at +0 h, +6 h, +12 h and +18 h); a session that would reach past the span's end is cut
// there. Between sessions the game is closed and the clock jumps to the next one.
struct SessionPlan {
  static constexpr double MostDays = 3652.5;  // ten years
  static constexpr double DaySeconds = 86400;

  double days = 30;
  int sessionsPerDay = 4;
  double sessionSeconds = 15 * 60;

  struct Session {
    double start = 0;    // seconds from the run's start
    double seconds = 0;  // how long it is played
  };
  // Every session of the span, in order.
  std::vector<Session> Sessions() const;
  double PlaySeconds() const;

  // "30" or "0.5" days (more than 0, at most ten years) and "4x15m" (sessions a day x length,
  // the length a number with s, m or h, or several: "1h30m"; together at most a day). Empty
  // with the plan set when both are sound, else the reason, naming what was given.
  static std::string Parse(const std::string& days, const std::string& sessions, SessionPlan* plan);
  // "4x15m" for a plan that was parsed from it (whole units where they fit).
  std::string SessionsText() const;
};

// "15m", "1h30m", "90s", "2.5h": seconds, or nothing when it is not such a length.
std::optional<double> ParseDuration(const std::string& text);

}  // namespace bot
