#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace state {

// The saved form of a list: {"BuyTimes": [...]}.
struct BuyTimesStruct {
  std::vector<std::int32_t> BuyTimes;

  std::string ToJson() const;
  // Nothing when the text is damaged; a missing or null "BuyTimes" reads as an empty list.
  static std::optional<BuyTimesStruct> FromJson(std::string_view text);
};

}  // namespace state
