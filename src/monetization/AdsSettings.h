#pragma once
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace monetization {

// The advert networks' ids and keys for this installation, by adapter type id and field:
//   {"Ads.AdMob": {"AppIDAndroid": "...", "RewardPlacementIDAndroid": "..."},
//    "Ads.Tapjoy": {"SDKKeyAndroid": "..."}, "simulation": {...}}
// ("simulation" belongs to the simulated networks and is skipped here). Installed as a
// service by the app; adapters read it when they start.
class AdsSettings {
 public:
  // False with `error` naming the bad entry; nothing is kept then.
  bool Parse(const nlohmann::json& file, std::string* error);
  // Empty when not given.
  std::string Get(const std::string& typeId, const std::string& field) const;
  bool Has(const std::string& typeId, const std::string& field) const;
  // The fields given for an adapter, to tell unknown ones apart.
  const std::map<std::string, std::string>* Fields(const std::string& typeId) const;

 private:
  std::map<std::string, std::map<std::string, std::string>> values_;
};

}  // namespace monetization
