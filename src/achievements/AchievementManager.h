#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "foundation/Singleton.h"
#include "state/AchievementData.h"

namespace achievements {

// The achievement table by achievement id (1 to 6), read on first use. Lookups answer 0 or
// the empty text for any stage but 1 and for an id that is not in the table.
class AchievementManager : public foundation::Singleton<AchievementManager> {
 public:
  AchievementManager();

  void SetTable(std::int32_t stage, std::map<std::int32_t, state::AchievementData>& table);

  std::int32_t Times1(std::int32_t id, std::int32_t stage) const { return Times(id, stage, 1); }
  std::int32_t Times2(std::int32_t id, std::int32_t stage) const { return Times(id, stage, 2); }
  std::int32_t Times3(std::int32_t id, std::int32_t stage) const { return Times(id, stage, 3); }
  std::int32_t Times4(std::int32_t id, std::int32_t stage) const { return Times(id, stage, 4); }
  float Award1(std::int32_t id, std::int32_t stage) const { return Award(id, stage, 1); }
  float Award2(std::int32_t id, std::int32_t stage) const { return Award(id, stage, 2); }
  float Award3(std::int32_t id, std::int32_t stage) const { return Award(id, stage, 3); }
  float Award4(std::int32_t id, std::int32_t stage) const { return Award(id, stage, 4); }
  // In the current language.
  std::string Name1(std::int32_t id, std::int32_t stage) const { return Name(id, stage, 1); }
  std::string Name2(std::int32_t id, std::int32_t stage) const { return Name(id, stage, 2); }
  std::string Name3(std::int32_t id, std::int32_t stage) const { return Name(id, stage, 3); }
  std::string Name4(std::int32_t id, std::int32_t stage) const { return Name(id, stage, 4); }
  std::string Info(std::int32_t id, std::int32_t stage) const;
  // The text id of the description (a format: {0} is the target shown); 0 when unknown.
  std::uint32_t InfoId(std::int32_t id, std::int32_t stage) const;

  // The same by tier number 1 to 4 (0 or empty for any other).
  std::int32_t Times(std::int32_t id, std::int32_t stage, int tier) const;
  float Award(std::int32_t id, std::int32_t stage, int tier) const;
  std::string Name(std::int32_t id, std::int32_t stage, int tier) const;

 private:
  const state::AchievementData* Row(std::int32_t id, std::int32_t stage) const;
  std::map<std::int32_t, state::AchievementData> AchievementTable;
};

}  // namespace achievements
