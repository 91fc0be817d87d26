#pragma once
#include <cstdint>

namespace state {

// What one stand holds, as saved in the stand list. State 0 = empty (all fields 0), 1 = a box
// (BoxType its EBoxType, Level the pet level inside), 2 = a pet (BoxType 0, Level the pet's).
struct StandStateStruct {
  std::int32_t State = 0;
  std::int32_t BoxType = 0;
  std::int32_t Level = 0;

  StandStateStruct() = default;
  StandStateStruct(std::int32_t state, std::int32_t boxType, std::int32_t level)
      : State(state), BoxType(boxType), Level(level) {}
  bool operator==(const StandStateStruct&) const = default;
};

}  // namespace state
