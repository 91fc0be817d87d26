#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "monetization/AdsScript.h"
#include "platform/AdMobSdk.h"

namespace monetization {

// AdMob: a shared rewarded video and one interstitial at a time, both reloaded after each
// close. A rewarded advert counts as watched when the SDK granted its reward during the show.
class AdsScriptAdMobAds : public AdsScript {
 public:
  std::string AppIDIOS, RewardPlacementIDIOS, InterstitialPlacementIDIOS;
  std::string TestRewardPlacementID, TestInterstitialPlacementID;
  std::string AppIDAndroid, RewardPlacementIDAndroid, InterstitialPlacementIDAndroid;
  // Chosen when the SDK starts: the test units or the Android ones.
  std::string RewardPlacementID, InterstitialPlacementID;
  platform::IAdMobRewardBasedVideo* rewardBasedVideo = nullptr;
  std::shared_ptr<platform::IAdMobInterstitial> interstitial;
  bool ShouldReward = false;

  std::string GetTypeID() const override { return "Ads.AdMob"; }
  void InitSDK() override;
  void UninitSDK() override;
  void ShowRewardedVideo(AdShowOptions options) override;
  void ShowInterstitialAds(AdShowOptions options) override;
  bool IsInited() override { return true; }
  bool IsReady() override { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }
  bool IsInterstitialAdsReady() override { return interstitial && interstitial->IsLoaded(); }
  std::vector<std::pair<std::string, std::string*>> SettingFields() override;

  void RequestRewardBasedVideo();
  void RequestInterstitialAd();

  void Update() override;

 private:
  void DropVideoHandlers();
  platform::IAdMobSdk* sdk_ = nullptr;
  std::vector<std::function<void()>> videoUnsubscribe_;
};

}  // namespace monetization
