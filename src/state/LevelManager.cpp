/*
 * Keeps the stage 1 level table in a map filled on construction and answers lookups from it; other
 * stages get 0.
 */
#include "state/LevelManager.h"

#include <limits>

#include "state/FileModel.h"

namespace state {

LevelManager::LevelManager() { SetTable(1, LevelTable); }

void LevelManager::SetTable(std::int32_t stage, std::map<std::int32_t, LevelData>& table) {
  std::map<std::int32_t, LevelData> fresh;
  const std::string name = FileModel::StageConfigName("LevelData", stage);
  if (auto all = FileModel::LoadJsonConfig<AllLevelData>(name)) {
    // The first row of a repeated level wins.
    for (auto& row : all->LevelData)
      if (!fresh.emplace(row.Level, row).second)
        platform::Log::Error("Config table {0} repeats level {1}", FileModel::GetLoadResourcePath(name), row.Level);
  }
  // Replaced even when loading failed, so a failed load leaves an empty table, not the old one.
  table = std::move(fresh);
}

std::int32_t LevelManager::Exp(std::int32_t level, std::int32_t stage) const {
  // The limit check keeps level + 1 from overflowing.
  if (stage != 1 || level == std::numeric_limits<std::int32_t>::max()) return 0;
  auto it = LevelTable.find(level + 1);
  return it == LevelTable.end() ? 0 : it->second.Exp;
}

std::int32_t LevelManager::MaxLevel(std::int32_t stage) const {
  return stage == 1 ? static_cast<std::int32_t>(LevelTable.size()) : 0;
}

}  // namespace state
