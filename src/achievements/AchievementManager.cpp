/*
 * Loads the achievement rows from a JSON config table into a map keyed by id, then answers lookups
 * from that map. The tier getters and the description getters go through one row search, so an
 * unknown id or stage is handled in one place. Names and descriptions are held as text ids and
 * turned into words on each call.
 */
#include "achievements/AchievementManager.h"

#include "platform/Log.h"
#include "state/FileModel.h"
#include "ui/kit/LocaliztionManager.h"

namespace achievements {

AchievementManager::AchievementManager() { SetTable(1, AchievementTable); }

void AchievementManager::SetTable(std::int32_t stage, std::map<std::int32_t, state::AchievementData>& table) {
  // Filled apart from the live table, which is replaced whole: rows from an earlier load don't
  // linger, and a failed load leaves the table empty.
  std::map<std::int32_t, state::AchievementData> fresh;
  const std::string name = state::FileModel::StageConfigName("AchievementData", stage);
  if (auto all = state::FileModel::LoadJsonConfig<state::AllAchievementData>(name)) {
    for (auto& row : all->AchievementData)
      if (!fresh.emplace(row.ID, row).second)
        platform::Log::Error("Config table {0} repeats achievement {1}", state::FileModel::GetLoadResourcePath(name),
                             row.ID);
  }
  table = std::move(fresh);
}

// The pointer aims into the map, so it must not be kept across a SetTable call on that table.
const state::AchievementData* AchievementManager::Row(std::int32_t id, std::int32_t stage) const {
  if (stage != 1) return nullptr;
  auto it = AchievementTable.find(id);
  return it == AchievementTable.end() ? nullptr : &it->second;
}

std::int32_t AchievementManager::Times(std::int32_t id, std::int32_t stage, int tier) const {
  const auto* r = Row(id, stage);
  if (!r) return 0;
  switch (tier) {
    case 1: return r->Times1;
    case 2: return r->Times2;
    case 3: return r->Times3;
    case 4: return r->Times4;
    default: return 0;
  }
}

float AchievementManager::Award(std::int32_t id, std::int32_t stage, int tier) const {
  const auto* r = Row(id, stage);
  if (!r) return 0;
  switch (tier) {
    case 1: return r->Award1;
    case 2: return r->Award2;
    case 3: return r->Award3;
    case 4: return r->Award4;
    default: return 0;
  }
}

std::string AchievementManager::Name(std::int32_t id, std::int32_t stage, int tier) const {
  const auto* r = Row(id, stage);
  if (!r) return {};
  std::uint32_t text = 0;
  switch (tier) {
    case 1: text = r->Name1; break;
    case 2: text = r->Name2; break;
    case 3: text = r->Name3; break;
    case 4: text = r->Name4; break;
    default: return {};
  }
  return ui::LocaliztionManager::Text(text);
}

std::uint32_t AchievementManager::InfoId(std::int32_t id, std::int32_t stage) const {
  const auto* r = Row(id, stage);
  return r ? r->Info : 0;
}

// Takes no target number; a caller that needs it filled in formats from InfoId, as
// AchievementElement::SetState does.
std::string AchievementManager::Info(std::int32_t id, std::int32_t stage) const {
  const auto* r = Row(id, stage);
  return r ? ui::LocaliztionManager::Text(r->Info) : std::string();
}

}  // namespace achievements
