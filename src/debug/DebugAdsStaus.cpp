/*
 * Keeps one adapter's state as display text and passes the row's two buttons straight to that
 * adapter. The adapter is reached through Adapter(), which tests its life token first, and the
 * answer to an advert comes back through the callback from Options() into ShowAds().
 */
#include "debug/DebugAdsStaus.h"

#include "monetization/AdsScript.h"
#include "platform/Log.h"

namespace debug {
namespace {

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

}  // namespace

void DebugAdsStaus::SetAdsObject(monetization::AdsScript* adapter) {
  AdsObject = adapter;
  adsAlive_ = adapter ? std::weak_ptr<bool>(adapter->AliveToken()) : std::weak_ptr<bool>();
}

monetization::AdsScript* DebugAdsStaus::Adapter() const {
  auto alive = adsAlive_.lock();
  // A token that still exists but holds false counts as dead too, so both are tested before the
  // raw pointer is handed out.
  return alive && *alive ? AdsObject : nullptr;
}

void DebugAdsStaus::Refresh() {
  auto* ads = Adapter();
  // Without a live adapter the texts keep their last values.
  if (!ads) return;
  AdsName = ads->GetTypeID() + "[" + monetization::AdsScript::AdsStateName(ads->AdsStates()) + "]";
  AdsRemoteOn = TrueFalse(ads->IsRemoteEnabled());
  IsReady = TrueFalse(ads->IsReady());
  IsInterstitialVideoReady = TrueFalse(ads->IsInterstitialAdsReady());
}

monetization::AdShowOptions DebugAdsStaus::Options() {
  // The advert may end after this row has gone (the panel closed for good, the scene ended).
  std::weak_ptr<bool> alive = AliveToken();
  return {[this, alive](monetization::AdShowResult r) {
    if (auto a = alive.lock(); a && *a) ShowAds(r);
  }};
}

void DebugAdsStaus::OnClickReady() {
  if (auto* ads = Adapter()) ads->ShowRewardedVideo(Options());
}

void DebugAdsStaus::OnClickInterstitial() {
  if (auto* ads = Adapter()) ads->ShowInterstitialAds(Options());
}

void DebugAdsStaus::ShowAds(monetization::AdShowResult result) {
  LastShown = monetization::AdShowResultName(result);
  auto* ads = Adapter();
  platform::Log::Info("Show Ads {0}:{1}", ads ? ads->GetTypeID() : std::string(), LastShown);
}

}  // namespace debug
