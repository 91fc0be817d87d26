/*
 * Holds the achievement table as plain rows: Read fills a row field by field under the same names
 * as the members, and AllAchievementData wraps the rows behind Row, ArrayField and Rows.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "state/JsonFields.h"

namespace state {

// One achievement of "Config/AchievementData": four tiers, each with a name, a target and a
// gold reward, and one description text.
struct AchievementData {
  std::int32_t ID = 0;
  std::uint32_t Name1 = 0;
  std::uint32_t Name2 = 0;
  std::uint32_t Name3 = 0;
  std::uint32_t Name4 = 0;
  std::uint32_t Info = 0;
  // Targets must be above zero and rise from tier to tier, which ConfigCheck tests; a target left
  // at its default is reported.
  std::int32_t Times1 = 0;
  std::int32_t Times2 = 0;
  std::int32_t Times3 = 0;
  std::int32_t Times4 = 0;
  float Award1 = 0;
  float Award2 = 0;
  float Award3 = 0;
  float Award4 = 0;

  void Read(JsonFields& f) {
    f.Read("ID", ID);
    f.Read("Name1", Name1);
    f.Read("Name2", Name2);
    f.Read("Name3", Name3);
    f.Read("Name4", Name4);
    f.Read("Info", Info);
    f.Read("Times1", Times1);
    f.Read("Times2", Times2);
    f.Read("Times3", Times3);
    f.Read("Times4", Times4);
    f.Read("Award1", Award1);
    f.Read("Award2", Award2);
    f.Read("Award3", Award3);
    f.Read("Award4", Award4);
  }
};

struct AllAchievementData {
  using Row = state::AchievementData;
  static constexpr const char* ArrayField = "AchievementData";
  // Inside this struct the member hides the type of the same name, so the type is written with
  // state:: in front.
  std::vector<state::AchievementData> AchievementData;
  std::vector<Row>& Rows() { return AchievementData; }
  const std::vector<Row>& Rows() const { return AchievementData; }
};

}  // namespace state
