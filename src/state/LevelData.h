#pragma once
#include <cstdint>
#include <vector>

#include "state/JsonFields.h"

namespace state {

// One player level of "Config/LevelData".
struct LevelData {
  std::int32_t Level = 0;  // the key
  std::int32_t Exp = 0;    // experience needed to reach this level from the one below

  void Read(JsonFields& f) {
    f.Read("Level", Level);
    f.Read("Exp", Exp);
  }
};

struct AllLevelData {
  using Row = state::LevelData;
  static constexpr const char* ArrayField = "LevelData";
  std::vector<state::LevelData> LevelData;
  std::vector<Row>& Rows() { return LevelData; }
  const std::vector<Row>& Rows() const { return LevelData; }
};

}  // namespace state
