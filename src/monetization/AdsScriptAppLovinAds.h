#pragma once
#include "monetization/AdsScript.h"
#include "platform/AppLovinSdk.h"

namespace monetization {

// AppLovin: a rewarded interstitial reloaded after each one is hidden, and a preloaded
// interstitial that never reports an outcome (the manager's time-out ends such a show).
class AdsScriptAppLovinAds : public AdsScript {
 public:
  std::string SDKKey;
  std::string RewardPlacementID, InterstitialPlacementID;  // never read
  bool ClosedEarly = false;

  std::string GetTypeID() const override { return "Ads.AppLovin"; }
  void InitSDK() override;
  void UninitSDK() override;
  void ShowRewardedVideo(AdShowOptions options) override;
  void ShowInterstitialAds(AdShowOptions options) override;
  bool IsInited() override { return true; }
  bool IsReady() override { return sdk_ && sdk_->IsIncentInterstitialReady(); }
  bool IsInterstitialAdsReady() override { return sdk_ && sdk_->HasPreloadedInterstitial(); }
  std::vector<std::pair<std::string, std::string*>> SettingFields() override { return {{"SDKKey", &SDKKey}}; }

  // The SDK's event messages.
  void onAppLovinEventReceived(const std::string& message);
  void Update() override;

 private:
  platform::IAppLovinSdk* sdk_ = nullptr;
};

}  // namespace monetization
