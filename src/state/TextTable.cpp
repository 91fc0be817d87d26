/*
 * Fills a map of text rows by id in the constructor and answers lookups from it; if the load
 * fails, the map stays empty and lookups find nothing.
 */
#include "state/TextTable.h"

#include "state/FileModel.h"

namespace state {

TextTable::TextTable() {
  auto all = FileModel::LoadJsonConfig<AllLocaliztion>("LocalizationData");
  if (!all) return;
  // emplace keeps the first row of a repeated id; later ones are only logged.
  for (auto& row : all->LocaliztionData)
    if (!table_.emplace(row.ID, row).second)
      platform::Log::Error("Config table Config/LocalizationData repeats text id {0}", row.ID);
}

const Localiztion* TextTable::Find(std::uint32_t id) const {
  auto it = table_.find(id);
  return it == table_.end() ? nullptr : &it->second;
}

std::string TextTable::Text(std::uint32_t id, const std::string& language) const {
  const auto* row = Find(id);
  if (!row) return {};
  const auto* column = row->Column(language);
  if (!column) return {};
  return Localiztion::WithLineBreaks(*column);
}

}  // namespace state
