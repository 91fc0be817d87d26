#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace state {

// The saved form of a list: {"PetLevelRank": [...]}.
struct PetRankStruct {
  std::vector<std::int32_t> PetLevelRank;

  std::string ToJson() const;
  // Nothing when the text is damaged; a missing or null "PetLevelRank" reads as an empty list.
  static std::optional<PetRankStruct> FromJson(std::string_view text);
};

}  // namespace state
