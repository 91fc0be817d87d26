#pragma once
#include <cstdint>
#include <map>

#include "foundation/Singleton.h"
#include "state/LevelData.h"

namespace state {

// The player-level table by level, read on first use.
class LevelManager : public foundation::Singleton<LevelManager> {
 public:
  LevelManager();

  void SetTable(std::int32_t stage, std::map<std::int32_t, LevelData>& table);

  // Experience needed to leave level (the Exp of level + 1); 0 at the last level, for a level
  // not in the table and for any stage but 1.
  std::int32_t Exp(std::int32_t level, std::int32_t stage) const;
  // The number of levels for stage 1, else 0.
  std::int32_t MaxLevel(std::int32_t stage) const;

 private:
  std::map<std::int32_t, LevelData> LevelTable;
};

}  // namespace state
