/*
 * Starts the vendor's SDK, refreshes the advert state on a timer and passes the SDK's result on to
 * the caller. A show waits until its placement is ready.
 */
#include "monetization/AdsScriptVendorAds.h"

#include <memory>

#include "platform/Services.h"

namespace monetization {

void AdsScriptVendorAds::InitSDK() {
  sdk_ = platform::Services::Get<platform::IVendorAdsSdk>();
  if (!sdk_) {
    DebugLog("no vendor advert SDK on this device");
    return;
  }
  sdk_->SetDebugMode(false);
  // Initialize is skipped when the SDK is already running or does not support the device.
  if (sdk_->IsSupported() && !sdk_->IsInitialized()) sdk_->Initialize(VendorAdsProjectID);
  SetAdsStates(AdsState::NotInitialized);
  watcher_ = Repeat(0, delay, [this] {
    if (AdsStates() == AdsState::PlayingContent) return;
    SetAdsStates(IsReady() ? AdsState::Ready : AdsState::WaitingForContent);
  });
}

void AdsScriptVendorAds::UninitSDK() {
  watcher_.Cancel();
  sdk_ = nullptr;
}

void AdsScriptVendorAds::Show(const std::string& placement, AdShowOptions options) {
  if (!sdk_) return;
  // The SDK calls the request's callback itself; the relay only notes what it said.
  auto alive = AliveToken();
  auto relay = [this, alive, cb = std::move(options.resultCallback)](platform::VendorAdsResult r) {
    // The cast needs both enums to give the same number to the same outcome.
    const auto result = static_cast<AdShowResult>(static_cast<int>(r));
    // The answer can come after the adapter is gone: then only the note is skipped, and the caller
    // still hears.
    if (*alive) NoteResult(result);
    if (cb) cb(result);
  };
  WaitThenShow([this, placement] { return sdk_ && sdk_->IsReady(placement); },
               [this, placement, relay] {
                 sdk_->Show(placement, relay);
                 // Leaves PlayingContent, so the timer may set the state again.
                 SetAdsStates(AdsState::Ready);
               });
}

void AdsScriptVendorAds::ShowRewardedVideo(AdShowOptions options) {
  // The base gets its copy before the move below empties the options.
  AdsScript::ShowRewardedVideo(options);
  SetAdsStates(AdsState::PlayingContent);
  Show(RewardPlacementID, std::move(options));
}

void AdsScriptVendorAds::ShowInterstitialAds(AdShowOptions options) {
  AdsScript::ShowInterstitialAds(options);
  Show(InterstitialPlacementID, std::move(options));
}

void AdsScriptVendorAds::Update() {
  if (sdk_) sdk_->DispatchEvents();
}

}  // namespace monetization
