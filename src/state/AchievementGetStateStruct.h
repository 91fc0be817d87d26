#pragma once
#include <cstdint>

namespace state {

// The four award tiers of one achievement, each a claimed flag.
struct AchievementGetStateStruct {
  std::int32_t Get1 = 0;
  std::int32_t Get2 = 0;
  std::int32_t Get3 = 0;
  std::int32_t Get4 = 0;

  AchievementGetStateStruct() = default;
  AchievementGetStateStruct(std::int32_t get1, std::int32_t get2, std::int32_t get3, std::int32_t get4)
      : Get1(get1), Get2(get2), Get3(get3), Get4(get4) {}
  bool operator==(const AchievementGetStateStruct&) const = default;
};

}  // namespace state
