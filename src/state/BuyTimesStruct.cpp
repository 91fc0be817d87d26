/*
 * Writes the purchase counts as a JSON object with one array and reads them back in order.
 */
#include "state/BuyTimesStruct.h"

#include "state/SavedList.h"

namespace state {

std::string BuyTimesStruct::ToJson() const {
  nlohmann::ordered_json doc;
  doc["BuyTimes"] = BuyTimes;
  return doc.dump();
}

std::optional<BuyTimesStruct> BuyTimesStruct::FromJson(std::string_view text) {
  auto array = SavedList::ReadArray(text, "BuyTimes");
  if (!array) return std::nullopt;
  BuyTimesStruct out;
  for (const auto& e : *array) {
    auto v = SavedList::ReadInt(e);
    // Skipping a bad entry would move later counts down a place, so the whole text is refused.
    if (!v) return std::nullopt;
    out.BuyTimes.push_back(*v);
  }
  return out;
}

}  // namespace state
