/*
 * Writes and reads the stand list as JSON through SavedList, with one field table serving both
 * directions.
 */
#include "state/StandStateListStruct.h"

#include "state/SavedList.h"

namespace state {
namespace {

// Writing follows this order, but reading goes by name: after a key is renamed, older saves give 0
// for that field.
constexpr std::array<SavedList::IntField<StandStateStruct>, 3> kFields{{
    {"State", &StandStateStruct::State}, {"BoxType", &StandStateStruct::BoxType}, {"Level", &StandStateStruct::Level}}};

}  // namespace

std::string StandStateListStruct::ToJson() const {
  return SavedList::WriteRecords("StandStateList", StandStateList, kFields);
}

std::optional<StandStateListStruct> StandStateListStruct::FromJson(std::string_view text) {
  auto rows = SavedList::ReadRecords(text, "StandStateList", kFields);
  if (!rows) return std::nullopt;
  StandStateListStruct out;
  out.StandStateList = std::move(*rows);
  return out;
}

}  // namespace state
