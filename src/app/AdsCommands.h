#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

// The driver's "ads" commands, over the simulated advert networks:
//   ads fill NETWORK|all 0..1          chance that a load finds an advert
//   ads load NETWORK|all SECONDS       time a load takes
//   ads length NETWORK|all SECONDS     length of an advert
//   ads outcome [NETWORK|all] finished|skipped|failed|leave   how the next adverts end
//   ads viewer on|off                  adverts on the house-advert overlay (as in the window), or unseen
//   ads status                         one line per adapter and network
// Networks: AdMob, AppLovin, Tapjoy, Vendor (any case, "Ads." in front or not).
bool RunAdsCommand(const std::vector<std::string>& words, std::ostream& out, std::string* error);

// The adapters and the networks as the dump shows them under "ads".
nlohmann::ordered_json DumpAds();

}  // namespace app
