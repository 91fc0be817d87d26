#pragma once
#include <functional>
#include <string>

namespace platform {

// The AppLovin SDK as the game uses it. It talks back in event messages (texts such as
// "LOADEDREWARDED", "REWARDAPPROVED", "USERCLOSEDEARLY", "HIDDENREWARDED", "HIDDENINTER")
// sent to one named receiver, on the main thread, from DispatchEvents().
class IAppLovinSdk {
 public:
  virtual ~IAppLovinSdk() = default;
  virtual void SetSdkKey(const std::string& sdkKey) = 0;
  virtual void InitializeSdk() = 0;
  virtual void SetAdListener(const std::string& receiverName, std::function<void(const std::string&)> onMessage) = 0;

  // The default zone's interstitial.
  virtual void PreloadInterstitial() = 0;
  virtual bool HasPreloadedInterstitial() const = 0;
  virtual void ShowInterstitial() = 0;
  // The default zone's rewarded interstitial.
  virtual void LoadRewardedInterstitial() = 0;
  virtual bool IsIncentInterstitialReady() const = 0;
  virtual void ShowRewardedInterstitial() = 0;

  virtual void DispatchEvents() = 0;
};

}  // namespace platform
