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
  ++The().version;
}

void AwayReport::AddSeconds(std::int64_t seconds) {
  if (seconds <= 0) return;
  The().summary.seconds += seconds;
  ++The().version;
}

void AwayReport::AddBoxes(std::int32_t count) {
  if (count <= 0) return;
  The().summary.boxesDropped += count;
  ++The().version;
}

void AwayReport::AddGold(double gold) {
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
