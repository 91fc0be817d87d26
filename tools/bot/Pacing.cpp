/*
 * Turns a run's samples into text: a CSV table, the play time at which a pet level was first
 * reached, and the closing summary. Nothing is kept between calls. Searches go from the front and
 * stop at the first match, so the samples must be in the order they were taken.
 */
#include "bot/Pacing.h"

#include <fmt/format.h>

namespace bot {

std::string CsvText(const std::vector<Sample>& samples) {
  std::string out = "day,play_hours,player_level,best_pet,gold,gold_earned,gold_per_second\n";
  for (const auto& s : samples)
    out += fmt::format("{:.4f},{:.4f},{},{},{:.6g},{:.6g},{:.6g}\n", s.day, s.playHours, s.playerLevel, s.bestPet,
                       s.gold, s.earned, s.earning);
  return out;
}

// The answer is the time of the sample that first showed the level, so it can be late by up to the
// gap between two samples.
std::optional<double> PlayHoursToPet(const std::vector<Sample>& samples, int level) {
  for (const auto& s : samples)
    if (s.bestPet >= level) return s.playHours;
  return std::nullopt;
}

// Days here are 24 hours of play, not calendar days: 0.075 gives "4.5 min", 47 gives "47.0 h" and
// 48 gives "2.0 days".
std::string PlayTimeText(double hours) {
  if (hours < 1) return fmt::format("{:.1f} min", hours * 60);
  if (hours < 48) return fmt::format("{:.1f} h", hours);
  return fmt::format("{:.1f} days", hours / 24);
}

std::string Summary(const std::vector<Sample>& samples, const Moves& moves) {
  if (samples.empty()) return "nothing was played\n";
  const auto& last = samples.back();
  std::string out = fmt::format(
      "{:.1f} days, {} of play: best pet {}, player level {}, {:.3g} gold held, {:.3g} earned, {:.3g} gold/s\n"
      "moves: {} spawner taps, {} boxes opened, {} merges, {} pets bought, {} offers taken, {} popups closed\n",
      last.day, PlayTimeText(last.playHours), last.bestPet, last.playerLevel, last.gold, last.earned, last.earning,
      moves.spawnerTaps, moves.boxesOpened, moves.merges, moves.petsBought, moves.offersTaken, moves.popupsClosed);
  for (const auto& t : Targets) {
    const Sample* at = nullptr;
    // Once `at` is set the test fails for later samples, so the earliest match stays.
    for (const auto& s : samples)
      if (!at && s.bestPet >= t.petLevel) at = &s;
    const std::string when =
        at ? fmt::format("{} of play, on day {:.1f}", PlayTimeText(at->playHours), at->day) : "not reached";
    out += fmt::format("pet level {:>2}: {:<30} (target {} of play, within x{})\n", t.petLevel, when, t.said,
                       TargetTolerance);
  }
  return out;
}

}  // namespace bot
