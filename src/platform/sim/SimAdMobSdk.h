#pragma once
#include <memory>

#include "platform/AdMobSdk.h"
#include "platform/sim/SimAdNetwork.h"

namespace platform {

// AdMob, simulated: the shared rewarded video and interstitials made per load. A completed
// rewarded advert raises the reward (one "coins") before it closes; leaving the app raises
// the leaving event, then the close.
class SimAdMobSdk : public IAdMobSdk {
 public:
  explicit SimAdMobSdk(std::uint64_t seed = 1);
  void Initialize(const std::string& appId) override;
  ~SimAdMobSdk() override;
  IAdMobRewardBasedVideo& RewardBasedVideo() override;
  std::shared_ptr<IAdMobInterstitial> CreateInterstitial(const std::string& adUnitId) override;
  void DispatchEvents() override { core_->Dispatch(); }

  SimAdNetwork& Core() { return *core_; }
  const std::string& AppId() const { return appId_; }
  // The ad unit of the last rewarded load and of the newest interstitial.
  const std::string& RewardedUnitId() const { return rewardedUnit_; }
  const std::string& InterstitialUnitId() const { return interstitialUnit_; }

 private:
  class Video;
  class Interstitial;
  // Shared with the interstitials, which may outlive the SDK object.
  std::shared_ptr<SimAdNetwork> core_;
  std::unique_ptr<Video> video_;
  std::string appId_, rewardedUnit_, interstitialUnit_;
};

}  // namespace platform
