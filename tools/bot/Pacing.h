#pragma once
#include <optional>
#include <string>
#include <vector>

#include "bot/Bot.h"

namespace bot {

// The pace the game is balanced for: the highest pet level reached after so much play in one
// sitting (data/README.md, "Pacing targets").
struct Target {
  int petLevel;
  double playHours;
  const char* said;  // how the target is said
};
inline constexpr Target Targets[] = {{5, 5.0 / 60, "5 min"}, {10, 0.75, "45 min"}, {20, 24, "a day"}};
// A target is met when the level comes within this factor of its time, either way: the targets
// are rough ("about five minutes"), and the first minutes depend on how fast one taps.
inline constexpr double TargetTolerance = 3;

// The samples as CSV: a header line, then one line a sample.
std::string CsvText(const std::vector<Sample>& samples);

// Hours of play until the best pet first reached `level`; nothing when it never did.
std::optional<double> PlayHoursToPet(const std::vector<Sample>& samples, int level);

// "4.5 min", "2.1 h": a span of play for people.
std::string PlayTimeText(double hours);

// The run's result in a few lines: where it ended, and each target with when it was met.
std::string Summary(const std::vector<Sample>& samples, const Moves& moves);

// The pacing as a PNG picture (levels over play time, with the targets; gold and earnings),
// drawn with Cairo into bytes.
bool PlotPng(const std::vector<Sample>& samples, const std::string& title, std::string* png, std::string* why);

}  // namespace bot
