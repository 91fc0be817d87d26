#pragma once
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

}  // namespace app
