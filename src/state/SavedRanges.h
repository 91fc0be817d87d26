#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace state {

// The values the rules can produce for the saved numbers they bound. A save is read within
// them at every start (a value outside reads as the nearest the rules allow), and an import
// is refused, naming the field, when it holds one outside.
struct SavedRange {
  std::int32_t lo, hi;
  std::int32_t Clamp(std::int32_t v) const { return std::clamp(v, lo, hi); }
  bool Holds(std::int64_t v) const { return v >= lo && v <= hi; }
};

struct SavedRanges {
  // Player and pet levels.
  static constexpr SavedRange Level{1, 50};
  // The bread maker starts at half an hour and grows to twelve hours.
  static constexpr SavedRange BreadMakerEarnMinutes{30, 720};
  // Rewards claimed in the series of eight; 8 is the series done.
  static constexpr SavedRange DailyRewarded{0, 8};
  // Golden gifts waiting for the spawner: two at a time come from the balloon's offer, and the
  // board takes them as fast as it has room. More than this no player gathers.
  static constexpr SavedRange GoldenGiftCount{0, 1000};
  // An upgrade's level is a row of its table, the first row being none bought.
  static constexpr SavedRange UpgradeLevel(std::size_t rows) {
    return {0, rows > 0 ? static_cast<std::int32_t>(rows - 1) : 0};
  }
};

}  // namespace state
