#include "state/StandStateListStruct.h"

#include "state/SavedList.h"

namespace state {

std::string StandStateListStruct::ToJson() const {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& s : StandStateList) {
    nlohmann::ordered_json e;
    e["State"] = s.State;
    e["BoxType"] = s.BoxType;
    e["Level"] = s.Level;
    list.push_back(std::move(e));
  }
  nlohmann::ordered_json doc;
  doc["StandStateList"] = std::move(list);
  return doc.dump();
}

std::optional<StandStateListStruct> StandStateListStruct::FromJson(std::string_view text) {
  auto array = SavedList::ReadArray(text, "StandStateList");
  if (!array) return std::nullopt;
  StandStateListStruct out;
  for (const auto& e : *array) {
    StandStateStruct s;
    if (!e.is_object() || !SavedList::ReadField(e, "State", s.State) || !SavedList::ReadField(e, "BoxType", s.BoxType) ||
        !SavedList::ReadField(e, "Level", s.Level))
      return std::nullopt;
    out.StandStateList.push_back(s);
  }
  return out;
}

}  // namespace state
