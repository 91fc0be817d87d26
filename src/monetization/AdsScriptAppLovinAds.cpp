/*
 * Runs AppLovin adverts: a show is held, started once the advert is loaded, and its outcome read
 * from the SDK's text messages. InitSDK registers the listener and loads both kinds of advert
 * ahead of any show. Update calls DispatchEvents for as long as there is an SDK. After UninitSDK
 * the null sdk_ makes both readiness checks answer false.
 */
#include "monetization/AdsScriptAppLovinAds.h"

#include "platform/Services.h"

namespace monetization {

void AdsScriptAppLovinAds::InitSDK() {
  sdk_ = platform::Services::Get<platform::IAppLovinSdk>();
  if (!sdk_) {
    DebugLog("no AppLovin SDK on this device");
    return;
  }
  sdk_->SetSdkKey(SDKKey);
  sdk_->InitializeSdk();
  sdk_->SetAdListener("AppLovinAds", [this](const std::string& m) { onAppLovinEventReceived(m); });
  DebugLog("SetListener:AppLovinAds");
  sdk_->PreloadInterstitial();
  sdk_->LoadRewardedInterstitial();
  SetAdsStates(AdsState::WaitingForContent);
}

void AdsScriptAppLovinAds::UninitSDK() {
  // The listener must not outlive the adapter it calls.
  if (sdk_) sdk_->SetAdListener("", nullptr);
  sdk_ = nullptr;
}

void AdsScriptAppLovinAds::ShowRewardedVideo(AdShowOptions options) {
  AdsScript::ShowRewardedVideo(options);
  Hold(options);
  // Cleared for each show, so an early close of the previous advert cannot mark this one as
  // skipped.
  ClosedEarly = false;
  WaitThenShow([this] { return IsReady(); }, [this] { sdk_->ShowRewardedInterstitial(); });
}

void AdsScriptAppLovinAds::ShowInterstitialAds(AdShowOptions options) {
  AdsScript::ShowInterstitialAds(options);
  Hold(options);
  WaitThenShow([this] { return IsInterstitialAdsReady(); }, [this] { sdk_->ShowInterstitial(); });
}

void AdsScriptAppLovinAds::onAppLovinEventReceived(const std::string& message) {
  DebugLog("onAppLovinEventReceived:" + message);
  auto has = [&](const char* what) { return message.find(what) != std::string::npos; };
  // The reward message settles nothing; the outcome waits for HIDDENREWARDED.
  if (has("REWARDAPPROVED")) return;
  if (has("USERCLOSEDEARLY")) {
    // Only remembered here: the hidden message that follows reports Skipped instead of Finished,
    // then clears the flag.
    ClosedEarly = true;
  } else if (has("HIDDENREWARDED")) {
    // A rewarded advert closed before its end is not watched, whatever hid it.
    if (HoldsCallback()) Report(ClosedEarly ? AdShowResult::Skipped : AdShowResult::Finished);
    ClosedEarly = false;
    if (sdk_) sdk_->LoadRewardedInterstitial();
  } else if (has("DISPLAYFAILEDREWARDED")) {
    if (HoldsCallback()) Report(AdShowResult::Failed);
  }
}

void AdsScriptAppLovinAds::Update() {
  if (sdk_) sdk_->DispatchEvents();
}

}  // namespace monetization
