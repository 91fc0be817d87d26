/*
 * Turns the list of claimed flags into JSON text and back, with one field table serving both
 * directions.
 */
#include "state/AchievementGetStateListStruct.h"

#include "state/SavedList.h"

namespace state {
namespace {

// These names are the keys in the saved text, so renaming one breaks the match with text saved
// earlier.
constexpr std::array<SavedList::IntField<AchievementGetStateStruct>, 4> kFields{{
    {"Get1", &AchievementGetStateStruct::Get1},
    {"Get2", &AchievementGetStateStruct::Get2},
    {"Get3", &AchievementGetStateStruct::Get3},
    {"Get4", &AchievementGetStateStruct::Get4}}};

}  // namespace

std::string AchievementGetStateListStruct::ToJson() const {
  return SavedList::WriteRecords("GetStateList", GetStateList, kFields);
}

std::optional<AchievementGetStateListStruct> AchievementGetStateListStruct::FromJson(std::string_view text) {
  auto rows = SavedList::ReadRecords(text, "GetStateList", kFields);
  if (!rows) return std::nullopt;
  AchievementGetStateListStruct out;
  out.GetStateList = std::move(*rows);
  return out;
}

}  // namespace state
