/*
 * Reads the networks' ids from JSON into a map by type id and field, and answers lookups from it.
 */
#include "monetization/AdsSettings.h"

namespace monetization {

bool AdsSettings::Parse(const nlohmann::json& file, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    // Drops what was read before the bad entry: a good Ads.AdMob followed by a faulty Ads.Tapjoy
    // keeps neither.
    values_.clear();
    return false;
  };
  values_.clear();
  if (!file.is_object()) return fail("the file must hold one JSON object");
  // These must equal the adapters' GetTypeID texts, or a network's settings are refused.
  static const char* kTypeIds[] = {"Ads.AdMob", "Ads.AppLovin", "Ads.Chartboost", "Ads.Tapjoy", "Ads.Vendor",
                                   "Ads.Vungle"};
  for (auto& [typeId, fields] : file.items()) {
    if (typeId == "simulation") continue;
    bool known = false;
    for (auto* t : kTypeIds) known = known || typeId == t;
    if (!known) return fail("\"" + typeId + "\" is not an advert network (Ads.AdMob, Ads.AppLovin, Ads.Tapjoy, ...)");
    if (!fields.is_object()) return fail("\"" + typeId + "\" must be an object of texts");
    for (auto& [field, value] : fields.items()) {
      if (!value.is_string()) return fail(typeId + "." + field + " must be a text");
      // The network's entry is made by its first field, so an empty object leaves none and Fields
      // answers null for it.
      values_[typeId][field] = value.get<std::string>();
    }
  }
  return true;
}

std::string AdsSettings::Get(const std::string& typeId, const std::string& field) const {
  auto t = values_.find(typeId);
  if (t == values_.end()) return {};
  auto f = t->second.find(field);
  return f == t->second.end() ? std::string() : f->second;
}

bool AdsSettings::Has(const std::string& typeId, const std::string& field) const {
  auto t = values_.find(typeId);
  return t != values_.end() && t->second.count(field) > 0;
}

// The pointer leads into values_, so it is good only until the next Parse.
const std::map<std::string, std::string>* AdsSettings::Fields(const std::string& typeId) const {
  auto t = values_.find(typeId);
  return t == values_.end() ? nullptr : &t->second;
}

}  // namespace monetization
