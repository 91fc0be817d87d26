/*
 * Keeps one SDK pointer that every readiness check tests first, so an adapter that is not started,
 * or is stopped, answers false. Only the project id is offered as a setting; the placement names
 * are fixed defaults.
 */
#pragma once
#include "monetization/AdsScript.h"
#include "platform/Timers.h"
#include "platform/VendorAdsSdk.h"

namespace monetization {

// The engine vendor's network: it loads by itself and calls the request's callback itself.
class AdsScriptVendorAds : public AdsScript {
 public:
  std::string VendorAdsProjectID;
  std::string RewardPlacementID = "rewardedVideo";
  std::string InterstitialPlacementID = "interstitialVideo";

  std::string GetTypeID() const override { return "Ads.Vendor"; }
  void InitSDK() override;
  void UninitSDK() override;
  void ShowRewardedVideo(AdShowOptions options) override;
  void ShowInterstitialAds(AdShowOptions options) override;
  bool IsInited() override { return sdk_ && sdk_->IsInitialized(); }
  bool IsReady() override { return sdk_ && sdk_->IsReady(RewardPlacementID); }
  bool IsInterstitialAdsReady() override { return sdk_ && sdk_->IsReady(InterstitialPlacementID); }
  std::vector<std::pair<std::string, std::string*>> SettingFields() override {
    return {{"VendorAdsProjectID", &VendorAdsProjectID}};
  }

  void Update() override;

 private:
  // Takes the options by value, because the result callback is moved out of them into the relay
  // handed to the SDK.
  void Show(const std::string& placement, AdShowOptions options);
  platform::IVendorAdsSdk* sdk_ = nullptr;
  // Cancelled by UninitSDK before the SDK pointer is dropped.
  platform::TimerHandle watcher_;
};

}  // namespace monetization
