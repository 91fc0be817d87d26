/*
 * Connects the AdMob SDK to the adapter interface. InitSDK picks the placement ids, subscribes to
 * the SDK's video object and requests a first advert of both sorts. A show holds the caller's
 * callback and waits for readiness; the SDK's events, dispatched from Update, then report the
 * outcome, and a close requests the next advert. The video object is kept throughout, while each
 * interstitial request creates a new object.
 */
#include "monetization/AdsScriptAdMobAds.h"

#include <fmt/format.h>

#include "platform/RemoteSettings.h"
#include "platform/Services.h"

namespace monetization {
namespace {

// Subscribes and remembers how to unsubscribe, for an SDK that outlives the adapter.
template <typename... A, typename F>
void Listen(std::vector<std::function<void()>>& drops, platform::Event<A...>& e, F&& f) {
  auto token = e.Subscribe(std::forward<F>(f));
  // The closure refers to the event itself, so it must run while the SDK's object still exists.
  drops.push_back([&e, token] { e.Unsubscribe(token); });
}

}  // namespace

// The names are the keys under which ApplySettings looks up values, so renaming one detaches
// existing configuration from its field.
std::vector<std::pair<std::string, std::string*>> AdsScriptAdMobAds::SettingFields() {
  return {{"AppIDIOS", &AppIDIOS},
          {"RewardPlacementIDIOS", &RewardPlacementIDIOS},
          {"InterstitialPlacementIDIOS", &InterstitialPlacementIDIOS},
          {"TestRewardPlacementID", &TestRewardPlacementID},
          {"TestInterstitialPlacementID", &TestInterstitialPlacementID},
          {"AppIDAndroid", &AppIDAndroid},
          {"RewardPlacementIDAndroid", &RewardPlacementIDAndroid},
          {"InterstitialPlacementIDAndroid", &InterstitialPlacementIDAndroid}};
}

void AdsScriptAdMobAds::InitSDK() {
  const bool forceTest = platform::RemoteSettings::GetBool("Admob.ForceTest", false);
  // InitSDKEx has already run ApplySettings; these test keys override its values only where they
  // are set.
  TestRewardPlacementID = platform::RemoteSettings::GetString("Admob.TestRewardPlacementID", TestRewardPlacementID);
  TestInterstitialPlacementID =
      platform::RemoteSettings::GetString("Admob.TestInterstitialPlacementID", TestInterstitialPlacementID);
  RewardPlacementID = forceTest ? TestRewardPlacementID : RewardPlacementIDAndroid;
  InterstitialPlacementID = forceTest ? TestInterstitialPlacementID : InterstitialPlacementIDAndroid;
  SetAdsStates(AdsState::WaitingForContent);
  DebugLog(fmt::format("Admob AppID:{0} RewardPlacementID:{1} InterstitialPlacementID:{2}", AppIDAndroid,
                       RewardPlacementID, InterstitialPlacementID));
  sdk_ = platform::Services::Get<platform::IAdMobSdk>();
  // With sdk_ null no handler is attached, and Update and the request methods do nothing.
  if (!sdk_) {
    DebugLog("no AdMob SDK on this device");
    return;
  }
  sdk_->Initialize(AppIDAndroid);
  rewardBasedVideo = &sdk_->RewardBasedVideo();
  auto& v = *rewardBasedVideo;
  Listen(videoUnsubscribe_, v.OnAdLoaded, [this] { DebugLog("HandleRewardBasedVideoLoaded event received"); });
  Listen(videoUnsubscribe_, v.OnAdFailedToLoad, [this](std::string message) {
    DebugLog("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
  });
  Listen(videoUnsubscribe_, v.OnAdOpening, [this] { DebugLog("HandleRewardBasedVideoOpened event received"); });
  // Reset at each start, so a reward earned in an earlier video cannot turn this one into
  // Finished.
  Listen(videoUnsubscribe_, v.OnAdStarted, [this] { ShouldReward = false; });
  Listen(videoUnsubscribe_, v.OnAdRewarded, [this](double amount, std::string type) {
    ShouldReward = true;
    DebugLog(fmt::format("HandleRewardBasedVideoRewarded event received for {0} {1}", amount, type));
  });
  // Not in the network's usual set: without it a video that cannot be put on screen would
  // leave its caller waiting.
  Listen(videoUnsubscribe_, v.OnAdFailedToShow, [this](std::string message) {
    DebugLog("HandleRewardBasedVideoFailedToShow event received with message: " + message);
    Report(AdShowResult::Failed);
  });
  Listen(videoUnsubscribe_, v.OnAdClosed, [this] {
    // A video closed without a reward event counts as Skipped. No callback is held when the
    // outcome was already reported, for example on leaving the application; then the close only
    // loads the next video.
    if (HoldsCallback()) Report(ShouldReward ? AdShowResult::Finished : AdShowResult::Skipped);
    RequestRewardBasedVideo();
  });
  // The later close reloads.
  Listen(videoUnsubscribe_, v.OnAdLeavingApplication, [this] {
    if (HoldsCallback()) Report(AdShowResult::Skipped);
  });
  RequestRewardBasedVideo();
  RequestInterstitialAd();
}

void AdsScriptAdMobAds::RequestRewardBasedVideo() {
  if (rewardBasedVideo) rewardBasedVideo->LoadAd(RewardPlacementID);
}

void AdsScriptAdMobAds::RequestInterstitialAd() {
  if (!sdk_) return;
  // The previous interstitial is destroyed before its replacement is created, so the adapter keeps
  // one at a time.
  if (interstitial) interstitial->Destroy();
  interstitial = sdk_->CreateInterstitial(InterstitialPlacementID);
  auto& i = *interstitial;
  // The interstitial's own events die with it; no unsubscribing needed.
  i.OnAdLoaded.Subscribe([this] { DebugLog("HandleAdLoaded event received"); });
  i.OnAdFailedToLoad.Subscribe(
      [this](std::string message) { DebugLog("HandleFailedToReceiveAd event received with message: " + message); });
  i.OnAdOpening.Subscribe([this] { DebugLog("HandleAdOpened event received"); });
  i.OnAdFailedToShow.Subscribe([this](std::string message) {
    DebugLog("HandleAdFailedToShow event received with message: " + message);
    Report(AdShowResult::Failed);
  });
  i.OnAdClosed.Subscribe([this] {
    // No reward is tracked for interstitials, so closing is enough for Finished; a rewarded caller
    // served by one gets that result too.
    if (HoldsCallback()) Report(AdShowResult::Finished);
    RequestInterstitialAd();
  });
  i.OnAdLeavingApplication.Subscribe([this] { DebugLog("HandleAdLeavingApplication event received"); });
  i.LoadAd();
}

void AdsScriptAdMobAds::ShowRewardedVideo(AdShowOptions options) {
  // The base takes a copy, so the callback is still in options for Hold. Holding comes before the
  // wait because a ready advert shows at once.
  AdsScript::ShowRewardedVideo(options);
  Hold(options);
  WaitThenShow([this] { return IsReady(); }, [this] { rewardBasedVideo->Show(); });
}

void AdsScriptAdMobAds::ShowInterstitialAds(AdShowOptions options) {
  AdsScript::ShowInterstitialAds(options);
  Hold(options);
  WaitThenShow([this] { return IsInterstitialAdsReady(); }, [this] { interstitial->Show(); });
}

void AdsScriptAdMobAds::Update() {
  if (sdk_) sdk_->DispatchEvents();
}

void AdsScriptAdMobAds::DropVideoHandlers() {
  for (auto& drop : videoUnsubscribe_) drop();
  videoUnsubscribe_.clear();
}

void AdsScriptAdMobAds::UninitSDK() {
  if (interstitial) interstitial->Destroy();
  interstitial.reset();
  // Unsubscribing uses the SDK's video events, so it comes before the pointers are let go. Without
  // an SDK the list is empty and this does nothing.
  DropVideoHandlers();
  rewardBasedVideo = nullptr;
  sdk_ = nullptr;
}

}  // namespace monetization
