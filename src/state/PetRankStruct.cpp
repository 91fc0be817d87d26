/*
 * Converts a list of integers to and from a one-field JSON object, with parsing left to SavedList;
 * one unreadable element rejects the whole text, so no partial list is returned.
 */
#include "state/PetRankStruct.h"

#include "state/SavedList.h"

namespace state {

std::string PetRankStruct::ToJson() const {
  nlohmann::ordered_json doc;
  doc["PetLevelRank"] = PetLevelRank;
  return doc.dump();
}

std::optional<PetRankStruct> PetRankStruct::FromJson(std::string_view text) {
  auto array = SavedList::ReadArray(text, "PetLevelRank");
  if (!array) return std::nullopt;
  PetRankStruct out;
  // Order is kept and each element is checked on its own: in [1, 2, x] the 1 and 2 are already in
  // out when x fails, and out is then dropped.
  for (const auto& e : *array) {
    auto v = SavedList::ReadInt(e);
    if (!v) return std::nullopt;
    out.PetLevelRank.push_back(*v);
  }
  return out;
}

}  // namespace state
