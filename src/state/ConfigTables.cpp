/*
 * Loads the config tables through FileModel and gathers problems as text lines. The three Validate
 * functions each start with a fresh Load and differ in what they add: nothing, a test for empty
 * tables, or the rules of ConfigCheck.
 */
#include "state/ConfigTables.h"

#include <type_traits>

#include "state/ConfigCheck.h"
#include "state/FileModel.h"

namespace state {

ConfigTables::LoadResult ConfigTables::Load() {
  LoadResult result;
  result.tables.ForEach([&](const char* name, auto& table) {
    using Table = typename std::decay_t<decltype(table)>::value_type;
    std::string error;
    // table refers to the member of result.tables, so this assignment fills the result.
    table = FileModel::LoadJsonConfig<Table>(name, &error);
    if (!table) result.problems.push_back(FileModel::GetLoadResourcePath(name) + " " + error);
  });
  return result;
}

std::vector<std::string> ConfigTables::ValidateLoadable() { return Load().problems; }

std::vector<std::string> ConfigTables::ValidateForStart() {
  auto result = Load();
  result.tables.ForEach([&](const char* name, auto& table) {
    // An absent table already has its line from Load.
    if (table && table->Rows().empty()) result.problems.push_back(FileModel::GetLoadResourcePath(name) + " has no rows");
  });
  return result.problems;
}

std::vector<std::string> ConfigTables::ValidateAll() {
  auto result = Load();
  // Absent tables are skipped, so the rest are still checked.
  auto content = ConfigCheck::Check(result.tables, [](const std::string& name) {
    return FileModel::GetLoadResourcePath(name);
  });
  result.problems.insert(result.problems.end(), content.begin(), content.end());
  return result.problems;
}

}  // namespace state
