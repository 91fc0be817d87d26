/*
 * Holds the state that Tapjoy's handlers, timer and shows share. The placements are empty until
 * the first successful connection, so both readiness checks answer false before it. ShouldReward
 * passes the result from the completed video to the dismissal.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "monetization/AdsScript.h"
#include "platform/TapjoySdk.h"
#include "platform/Timers.h"

namespace monetization {

// Tapjoy: two placements configured at the network, content requested on connect and again
// after each completed video. A dismissed advert counts as watched when its video completed.
class AdsScriptTapjoyAds : public AdsScript {
 public:
  std::string SDKKey, SDKKeyAndroid;
  std::string RewardPlacementID = "rewardVideo";
  std::string InterstitialPlacementID = "interstitialVideo";
  std::shared_ptr<platform::ITapjoyPlacement> TapjoyRewardVideoPlacement;
  std::shared_ptr<platform::ITapjoyPlacement> TapjoyInterstitialPlacement;
  bool ShouldReward = false;

  std::string GetTypeID() const override { return "Ads.Tapjoy"; }
  void InitSDK() override;
  void UninitSDK() override;
  void ShowRewardedVideo(AdShowOptions options) override;
  void ShowInterstitialAds(AdShowOptions options) override;
  bool IsInited() override { return sdk_ && sdk_->IsConnected(); }
  // Asks whether the network has an advert to offer. Showing needs more, that its content is
  // ready, so a show can still wait after this answered true.
  bool IsReady() override { return TapjoyRewardVideoPlacement && TapjoyRewardVideoPlacement->IsContentAvailable(); }
  bool IsInterstitialAdsReady() override {
    return TapjoyInterstitialPlacement && TapjoyInterstitialPlacement->IsContentAvailable();
  }
  std::vector<std::pair<std::string, std::string*>> SettingFields() override {
    return {{"SDKKey", &SDKKey}, {"SDKKeyAndroid", &SDKKeyAndroid}};
  }

  void Update() override;

 private:
  void HandleConnectSuccess();
  void AddPlacementHandlers();
  void RemoveHandles();
  void Show(const std::shared_ptr<platform::ITapjoyPlacement>& placement, const char* cachingLine);
  platform::ITapjoySdk* sdk_ = nullptr;
  // Kept for the adapter's whole run, unlike handlers_, which is rebuilt on each connection.
  std::vector<std::function<void()>> connectUnsubscribe_;
  std::vector<std::function<void()>> handlers_;
  // Its timer calls into this adapter, so UninitSDK cancels it.
  platform::TimerHandle watcher_;
};

}  // namespace monetization
