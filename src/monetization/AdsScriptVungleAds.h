#pragma once
#include "monetization/AdsScript.h"
#include "platform/Log.h"

namespace monetization {

// Vungle: kept in the list, never started, never ready; a show forced on it only logs. Its
// ids are carried but never read.
class AdsScriptVungleAds : public AdsScript {
 public:
  std::string iOSAppID, RewardPlacementID, InterstitialPlacementID;
  bool adInited = false;

  std::string GetTypeID() const override { return "Ads.Vungle"; }
  void InitSDK() override {}
  void UninitSDK() override { platform::Log::Info("[Vungle]: Disabling and removing Vungle Delegates"); }
  bool IsInited() override { return adInited; }
  bool IsReady() override { return false; }
  bool IsInterstitialAdsReady() override { return false; }
  std::vector<std::pair<std::string, std::string*>> SettingFields() override {
    return {{"iOSAppID", &iOSAppID},
            {"RewardPlacementID", &RewardPlacementID},
            {"InterstitialPlacementID", &InterstitialPlacementID}};
  }
};

}  // namespace monetization
