#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/StandStateStruct.h"

namespace state {

// The saved form of a list: {"StandStateList": [...]}.
struct StandStateListStruct {
  std::vector<StandStateStruct> StandStateList;

  std::string ToJson() const;
  // Nothing when the text is damaged; a missing or null "StandStateList" reads as an empty list.
  static std::optional<StandStateListStruct> FromJson(std::string_view text);
};

}  // namespace state
