#pragma once
#include <functional>
#include <string>
#include <vector>

#include "state/ConfigTableSet.h"

namespace state {

// The content rules the shipped tables must meet: row counts, keys present once and in range,
// places that stand on existing places without loops, achievement tiers, cost tables with a
// starting row, and every text id a table uses present in all nine languages.
// Tables that are absent are skipped (their absence is reported by whoever read them).
class ConfigCheck {
 public:
  // label(name) names a table in the messages ("Config/PetData", "PetData.json").
  // One line per problem: "<label>: row <n> (<key>): <field>: <what>" for a row (n counts
  // from 1 in file order), "<label>: <what>" for the table as a whole.
  static std::vector<std::string> Check(const ConfigTableSet& tables,
                                        const std::function<std::string(const std::string&)>& label);

  static constexpr int PetCount = 50;
  static constexpr int MaxPlayerLevel = 50;
  static constexpr int PlaceCount = 55;
  static constexpr int AchievementCount = 6;
};

}  // namespace state
