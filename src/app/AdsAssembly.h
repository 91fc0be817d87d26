#pragma once
#include <string>

namespace platform {
class Scene;
}
namespace monetization {
class AdsManager;
}

namespace app {

// The advert manager and its six network adapters, each on its own object under "Ads", in
// rotation order: AdMob, AppLovin, Tapjoy, Vendor, Chartboost, Vungle.
monetization::AdsManager* BuildAds(platform::Scene& scene);

// The simulated advert networks, with the installation's ads settings file (ids and keys of
// the networks, and how the simulation behaves). No file is no settings; a file that cannot be
// used is named in one log line and every setting keeps its default.
void InstallAdNetworks(const std::string& settingsFile);

}  // namespace app
