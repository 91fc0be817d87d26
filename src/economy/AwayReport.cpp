/*
 * Gathers one process-wide report of an absence from separate additions. Amounts that add nothing
 * are turned away before the version moves, so a screen comparing versions redraws only after an
 * accepted addition or a clearing.
 */
#include "economy/AwayReport.h"

#include <algorithm>
#include <cmath>

namespace economy {
namespace {

struct Report {
  AwayReport::Summary summary;
  std::uint64_t version = 0;
};

Report& The() {
  static Report report;
  return report;
}

}  // namespace

const AwayReport::Summary& AwayReport::Current() { return The().summary; }
std::uint64_t AwayReport::Version() { return The().version; }

bool AwayReport::Empty() {
  const auto& s = The().summary;
  return s.seconds == 0 && s.boxesDropped == 0 && s.goldEarned == 0 && s.timersEnded.empty();
}

void AwayReport::Clear() {
  The().summary = {};
  // The version counts on instead of restarting, so a cleared report is not mistaken for one
  // already drawn.
  ++The().version;
}

void AwayReport::AddSeconds(std::int64_t seconds, std::int64_t paidSeconds, std::int64_t doubledSeconds) {
  if (seconds <= 0) return;
  auto& s = The().summary;
  s.seconds += seconds;
  // The paid time is never told as longer than the time away, nor the doubled time as longer
  // than the paid time.
  const std::int64_t paid = std::clamp<std::int64_t>(paidSeconds, 0, seconds);
  s.paidSeconds += paid;
  // Limited by the paid time just added: 10000 seconds away with 7200 paid and 8000 doubled adds
  // 7200 here.
  s.doubledSeconds += std::clamp<std::int64_t>(doubledSeconds, 0, paid);
  ++The().version;
}

void AwayReport::AddBoxes(std::int32_t count) {
  if (count <= 0) return;
  The().summary.boxesDropped += count;
  ++The().version;
}

void AwayReport::AddGold(double gold) {
  // Written as a negation so that NaN, which fails every comparison, is turned away too.
  if (!(gold > 0) || !std::isfinite(gold)) return;
  The().summary.goldEarned += gold;
  ++The().version;
}

void AwayReport::AddTimerEnded(const std::string& name) {
  auto& ended = The().summary.timersEnded;
  if (name.empty() || std::find(ended.begin(), ended.end(), name) != ended.end()) return;
  ended.push_back(name);
  ++The().version;
}

}  // namespace economy
