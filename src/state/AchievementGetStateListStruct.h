#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/AchievementGetStateStruct.h"

namespace state {

// The saved form of a list: {"GetStateList": [...]}.
struct AchievementGetStateListStruct {
  std::vector<AchievementGetStateStruct> GetStateList;

  std::string ToJson() const;
  // Nothing when the text is damaged; a missing or null "GetStateList" reads as an empty list.
  static std::optional<AchievementGetStateListStruct> FromJson(std::string_view text);
};

}  // namespace state
