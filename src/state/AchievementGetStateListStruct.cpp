#include "state/AchievementGetStateListStruct.h"

#include "state/SavedList.h"

namespace state {

std::string AchievementGetStateListStruct::ToJson() const {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& s : GetStateList) {
    nlohmann::ordered_json e;
    e["Get1"] = s.Get1;
    e["Get2"] = s.Get2;
    e["Get3"] = s.Get3;
    e["Get4"] = s.Get4;
    list.push_back(std::move(e));
  }
  nlohmann::ordered_json doc;
  doc["GetStateList"] = std::move(list);
  return doc.dump();
}

std::optional<AchievementGetStateListStruct> AchievementGetStateListStruct::FromJson(std::string_view text) {
  auto array = SavedList::ReadArray(text, "GetStateList");
  if (!array) return std::nullopt;
  AchievementGetStateListStruct out;
  for (const auto& e : *array) {
    AchievementGetStateStruct s;
    if (!e.is_object() || !SavedList::ReadField(e, "Get1", s.Get1) || !SavedList::ReadField(e, "Get2", s.Get2) ||
        !SavedList::ReadField(e, "Get3", s.Get3) || !SavedList::ReadField(e, "Get4", s.Get4))
      return std::nullopt;
    out.GetStateList.push_back(s);
  }
  return out;
}

}  // namespace state
