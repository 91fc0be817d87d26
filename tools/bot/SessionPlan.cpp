/*
 * Reads the bot's schedule from command-line text, lays it out as a list of timed sessions and
 * says it back as text. Parse checks the day count and the session pattern, using ParseDuration
 * for the length, and fills the plan only when everything passes. Sessions and PlaySeconds then
 * rely on the limits it enforced.
 */
#include "bot/SessionPlan.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace bot {

namespace {

// Accepts only text that is a number from first to last character. The checks up front are needed
// because strtod itself takes leading spaces and signs; the finite test turns away "inf", "nan"
// and overflow.
std::optional<double> ParseNumber(const std::string& s) {
  if (s.empty() || s[0] == '+' || s[0] == '-' || std::isspace(static_cast<unsigned char>(s[0]))) return std::nullopt;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (!end || *end != '\0' || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

// Adds up number and unit pairs from left to right: "1h30m" is 3600 + 1800 = 5400. Units may come
// in any order or repeat.
std::optional<double> ParseDuration(const std::string& text) {
  if (text.empty()) return std::nullopt;
  double total = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t j = i;
    while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '.')) ++j;
    if (j == i || j == text.size()) return std::nullopt;  // a number, then its unit
    // The scan above takes any run of digits and dots, so something like "1.2.3" is caught here.
    auto n = ParseNumber(text.substr(i, j - i));
    if (!n) return std::nullopt;
    switch (text[j]) {
      case 's': total += *n; break;
      case 'm': total += *n * 60; break;
      case 'h': total += *n * 3600; break;
      default: return std::nullopt;
    }
    i = j + 1;
  }
  return total;
}

std::string SessionPlan::Parse(const std::string& days, const std::string& sessions, SessionPlan* plan) {
  auto d = ParseNumber(days);
  if (!d) return fmt::format("--days needs a number of days, not '{}'", days);
  if (!(*d > 0)) return fmt::format("--days must be more than 0, not {}", days);
  if (*d > MostDays) return fmt::format("--days must be at most ten years ({} days), not {}", MostDays, days);

  const std::string form = "--sessions needs SESSIONSxLENGTH, such as 4x15m or 1x24h";
  auto x = sessions.find('x');
  if (x == std::string::npos || x == 0) return fmt::format("{}, not '{}'", form, sessions);
  const std::string count = sessions.substr(0, x);
  for (char c : count)
    if (!std::isdigit(static_cast<unsigned char>(c))) return fmt::format("{}, not '{}'", form, sessions);
  // Limiting the digits first means atoi cannot overflow.
  if (count.size() > 4) return fmt::format("--sessions: at most 1440 sessions a day, not {}", count);
  const int n = std::atoi(count.c_str());
  if (n < 1) return fmt::format("--sessions: at least one session a day, not {}", count);
  auto length = ParseDuration(sessions.substr(x + 1));
  if (!length) return fmt::format("{} (the length in s, m or h), not '{}'", form, sessions);
  if (!(*length >= 1)) return fmt::format("--sessions: a session lasts at least a second, not '{}'", sessions);
  // This also keeps sessions from overlapping, since each is then no longer than the spacing
  // between starts.
  if (n * *length > DaySeconds) return fmt::format("--sessions: {} comes to more than a day of play", sessions);

  plan->days = *d;
  plan->sessionsPerDay = n;
  plan->sessionSeconds = *length;
  return {};
}

// Needs at least one session a day, as Parse ensures: the loop ends only when a start reaches the
// span. With 4x15m over 0.26 days the span is 22464 s, so the session at 21600 is cut from 900 s
// to 864.
std::vector<SessionPlan::Session> SessionPlan::Sessions() const {
  std::vector<Session> out;
  const double span = days * DaySeconds;
  const double every = DaySeconds / sessionsPerDay;
  for (long k = 0;; ++k) {
    // Multiplying from k, not adding up the spacing, keeps rounding errors from growing over a
    // long span.
    const double start = static_cast<double>(k) * every;
    if (start >= span) break;
    out.push_back({start, std::min(sessionSeconds, span - start)});
  }
  return out;
}

double SessionPlan::PlaySeconds() const {
  double sum = 0;
  for (auto& s : Sessions()) sum += s.seconds;
  return sum;
}

// Picks the largest unit that divides the length evenly, so a plan given as "1h30m" comes back as
// 90 minutes.
std::string SessionPlan::SessionsText() const {
  const auto whole = [](double v, double unit) { return std::fmod(v, unit) == 0; };
  std::string length;
  if (whole(sessionSeconds, 3600))
    length = fmt::format("{}h", sessionSeconds / 3600);
  else if (whole(sessionSeconds, 60))
    length = fmt::format("{}m", sessionSeconds / 60);
  else
    length = fmt::format("{}s", sessionSeconds);
  return fmt::format("{}x{}", sessionsPerDay, length);
}

}  // namespace bot
