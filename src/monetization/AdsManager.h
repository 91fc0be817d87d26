#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/SingletonMono.h"
#include "monetization/AdShowResult.h"
#include "monetization/AdsScript.h"
#include "platform/ProcessEvent.h"

namespace monetization {

// Every advert in the game goes through here. Requests rotate over the networks in
// AdsProvider, skip those switched off remotely or without an advert loaded, and fall back to
// another ready network, the configured default network, an interstitial in place of the
// rewarded advert, and last to "Failed" with a notice to the player.
//
// What callers can rely on: each request keeps its own callback and is answered exactly
// once, on a later frame than the one that asked (never inside the call), with the network's
// result, or Skipped when the network has not answered within ShowTimeoutSeconds. For every
// rewarded or on-demand interstitial request OnShowAdsBegin is raised inside the call and
// OnShowAdsEnd exactly once, right after the answer.
class AdsManager : public foundation::SingletonMono<AdsManager> {
 public:
  static inline platform::ProcessEvent<> OnShowAdsBegin;
  static inline platform::ProcessEvent<> OnShowAdsEnd;

  std::vector<AdsScript*> AdsProvider;
  std::int32_t AutoSwitchAdsCount = 0;
  std::int32_t AutoSwitchAdsInterstitialCount = 0;
  // Game seconds a shown advert may take before its request ends as Skipped; the remote
  // value "Ads.ShowTimeoutSeconds" replaces it when the manager starts.
  float ShowTimeoutSeconds = 90;
  static constexpr float VersionCheckDelay = 5;

  void ShowAds(AdShowOptions options);
  void ShowInterstitialAds(AdShowOptions options);
  void ShowInterstitialAdsWithRewards(AdShowOptions options);
  // The automatic interstitial: fire and forget, no events, no answer.
  void ShowInterstitialAdsDefault();
  static std::string GetDefaultAdsProvider();
  static std::string GetDefaultInterstitialAdsProvider();
  void UpdateRemoteSettings();
  void CheckVerUpdate();

  // Requests asked for and not yet answered to their callers.
  std::size_t PendingRequests() const { return requests_.size(); }

  void Awake() override { SetInstance(this); }
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  enum class Kind { Rewarded, Interstitial };
  struct Request {
    std::uint64_t id = 0;
    Kind kind = Kind::Rewarded;
    std::function<void(AdShowResult)> callback;
    std::int64_t frame = 0;  // the frame that asked; the answer goes out on a later one
    double deadline = 0;
    bool answered = false;
    AdShowResult result = AdShowResult::Failed;
    bool notReadyNotice = false;  // the "no advert" notice follows the answer
  };

  std::uint64_t Open(Kind kind, std::function<void(AdShowResult)> callback);
  AdShowOptions Relay(std::uint64_t id);
  void Answer(std::uint64_t id, AdShowResult result, bool notReadyNotice = false);
  void ServeWithInterstitial(AdShowOptions options, std::uint64_t id);
  // The entry at i when it is set and still alive.
  AdsScript* Provider(std::size_t i);
  bool UsableForRewarded(std::size_t i);
  bool UsableForInterstitial(std::size_t i);
  AdsScript* FindByTypeId(const std::string& typeId);
  void Deliver(Request& r);
  static void ShowNotReadyNotice();

  std::vector<Request> requests_;
  std::uint64_t nextId_ = 0;
  // Alive flags of the providers, so an adapter destroyed before the manager is skipped.
  std::vector<std::pair<AdsScript*, std::shared_ptr<bool>>> tracked_;
};

}  // namespace monetization
