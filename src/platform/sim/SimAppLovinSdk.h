#pragma once
#include "platform/AppLovinSdk.h"
#include "platform/sim/SimAdNetwork.h"

namespace platform {

// AppLovin, simulated, with its event messages: "LOADEDREWARDED" / "LOADREWARDEDFAILED",
// "DISPLAYEDREWARDED", "VIDEOBEGAN", "VIDEOSTOPPED", "REWARDAPPROVED" (watched to the end) or
// "USERCLOSEDEARLY", then "HIDDENREWARDED"; "DISPLAYFAILEDREWARDED" when it cannot show. The
// interstitial: "LOADEDINTER" / "LOADINTERFAILED", "DISPLAYEDINTER", "HIDDENINTER",
// "DISPLAYFAILEDINTER"; it preloads the next one by itself after each is hidden.
class SimAppLovinSdk : public IAppLovinSdk {
 public:
  explicit SimAppLovinSdk(std::uint64_t seed = 1);
  void SetSdkKey(const std::string& sdkKey) override { sdkKey_ = sdkKey; }
  void InitializeSdk() override;
  void SetAdListener(const std::string& receiverName, std::function<void(const std::string&)> onMessage) override;
  void PreloadInterstitial() override;
  bool HasPreloadedInterstitial() const override { return core_.IsLoaded(inter_); }
  void ShowInterstitial() override;
  void LoadRewardedInterstitial() override;
  bool IsIncentInterstitialReady() const override { return core_.IsLoaded(rewarded_); }
  void ShowRewardedInterstitial() override;
  void DispatchEvents() override { core_.Dispatch(); }

  SimAdNetwork& Core() { return core_; }
  const std::string& SdkKey() const { return sdkKey_; }
  const std::string& Receiver() const { return receiver_; }

 private:
  void Send(const std::string& message);
  SimAdNetwork core_;
  SimAdNetwork::UnitId rewarded_, inter_;
  std::string sdkKey_, receiver_;
  std::function<void(const std::string&)> listener_;
};

}  // namespace platform
