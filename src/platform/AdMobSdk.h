#pragma once
#include <memory>
#include <string>

#include "platform/Event.h"

namespace platform {

// The AdMob SDK as the game uses it. Its events are delivered on the main thread, from
// DispatchEvents(), which the game calls once a frame.

// The one shared rewarded-video object.
class IAdMobRewardBasedVideo {
 public:
  virtual ~IAdMobRewardBasedVideo() = default;
  // Loads a rewarded video for the ad unit with a default ad request.
  virtual void LoadAd(const std::string& adUnitId) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  Event<> OnAdLoaded;
  Event<std::string> OnAdFailedToLoad;  // the SDK's message
  Event<> OnAdOpening;
  Event<> OnAdStarted;
  Event<std::string> OnAdFailedToShow;  // a loaded advert that could not be put on screen
  Event<double, std::string> OnAdRewarded;  // amount and reward type
  Event<> OnAdClosed;
  Event<> OnAdLeavingApplication;
};

// One interstitial advert for an ad unit; made anew for every load.
class IAdMobInterstitial {
 public:
  virtual ~IAdMobInterstitial() = default;
  virtual void LoadAd() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  // After this the object raises nothing more.
  virtual void Destroy() = 0;

  Event<> OnAdLoaded;
  Event<std::string> OnAdFailedToLoad;
  Event<> OnAdOpening;
  Event<std::string> OnAdFailedToShow;
  Event<> OnAdClosed;
  Event<> OnAdLeavingApplication;
};

class IAdMobSdk {
 public:
  virtual ~IAdMobSdk() = default;
  virtual void Initialize(const std::string& appId) = 0;
  virtual IAdMobRewardBasedVideo& RewardBasedVideo() = 0;
  virtual std::shared_ptr<IAdMobInterstitial> CreateInterstitial(const std::string& adUnitId) = 0;
  virtual void DispatchEvents() = 0;
};

}  // namespace platform
