/*
 * Does the part of an adapter's work that does not depend on the network. InitSDKEx fills in the
 * settings and starts the SDK, WaitThenShow delays a show until its advert is there, and Report
 * ends it by calling the held callback. An adapter has one callback and one wait, so a new show
 * replaces the old one.
 */
#include "monetization/AdsScript.h"

#include "monetization/AdsSettings.h"
#include "platform/Log.h"
#include "platform/RemoteSettings.h"
#include "platform/Services.h"
#include "services/analytics/OrvAnalytics.h"

namespace monetization {

const char* AdShowResultName(AdShowResult r) {
  switch (r) {
    case AdShowResult::Failed: return "Failed";
    case AdShowResult::Skipped: return "Skipped";
    case AdShowResult::Finished: return "Finished";
  }
  return "?";
}

const char* AdsScript::AdsStateName(AdsState s) {
  switch (s) {
    case AdsState::NotInitialized: return "NotInitialized";
    case AdsState::Ready: return "Ready";
    case AdsState::WaitingForContent: return "WaitingForContent";
    case AdsState::PlayingContent: return "PlayingContent";
  }
  return "?";
}

void AdsScript::ShowRewardedVideo(AdShowOptions) {
  DebugLog("[Ads] ShowRewardedVideo");
  services::OrvAnalytics::SendEventHit("Ads", "ShowRewardedVideo." + GetTypeID(), "Value", 100, false);
}

void AdsScript::ShowInterstitialAds(AdShowOptions) {
  DebugLog("[Ads] ShowInterstitialAds");
  services::OrvAnalytics::SendEventHit("Ads", "ShowInterstitialAds." + GetTypeID(), "Value", 10, false);
}

bool AdsScript::IsRemoteEnabled() const { return platform::RemoteSettings::GetBool(GetTypeID(), true); }

void AdsScript::InitSDKEx() {
  if (SDKInited_) return;
  // Settings come first, so that InitSDK can read the ids they fill in.
  ApplySettings();
  InitSDK();
  SDKInited_ = true;
}

void AdsScript::UninitSDKEx() {
  if (!SDKInited_) return;
  // The wait must end before UninitSDK, as its show step could use SDK objects that are released
  // there.
  StopWaiting();
  UninitSDK();
  SDKInited_ = false;
}

void AdsScript::DebugLog(const std::string& message) const {
  platform::Log::Info("===== [{0}]:{1}", GetTypeID(), message);
}

void AdsScript::ApplySettings() {
  const std::string id = GetTypeID();
  auto fields = SettingFields();
  if (auto* settings = platform::Services::Get<AdsSettings>()) {
    if (auto* given = settings->Fields(id))
      for (auto& [name, value] : *given) {
        bool known = false;
        for (auto& [field, target] : fields)
          if (field == name) {
            *target = value;
            known = true;
          }
        if (!known) platform::Log::Warning("The ads settings give {0}.{1}, which is not a setting of that network", id, name);
      }
  }
  // A remote value wins over the file's; without one the target keeps what it has, as its own
  // value is the default.
  for (auto& [field, target] : fields) *target = platform::RemoteSettings::GetString(id + "." + field, *target);
}

std::string AdsScript::NetworkName() const {
  std::string id = GetTypeID();
  // Searching from position 0 tests the prefix only: "Ads.Foo" gives "Foo", while "MyAds.Foo"
  // stays whole.
  return id.rfind("Ads.", 0) == 0 ? id.substr(4) : id;
}

AdsScript::Status AdsScript::DebugStatus() {
  Status s;
  s.typeId = GetTypeID();
  s.network = NetworkName();
  s.state = _AdsState;
  s.sdkInited = SDKInited_;
  s.inited = IsInited();
  s.ready = IsReady();
  s.interstitialReady = IsInterstitialAdsReady();
  s.remoteEnabled = IsRemoteEnabled();
  s.showPending = HoldsCallback();
  s.lastResult = lastResult_;
  return s;
}

void AdsScript::Report(AdShowResult r) {
  // Cleared before the call, so a callback that starts a new show can hold its own callback
  // without having it wiped here afterwards.
  auto cb = std::move(ShowAdsResultCallback);
  ShowAdsResultCallback = nullptr;
  NoteResult(r);
  if (cb) cb(r);
}

void AdsScript::WaitThenShow(std::function<bool()> ready, std::function<void()> show) {
  waiting_.Cancel();
  if (ready()) {
    show();
    return;
  }
  waiting_ = Repeat(delay, delay, [this, ready = std::move(ready), show = std::move(show)] {
    if (!ready()) return;
    // Cancelled before showing, or the next tick could show the advert again.
    waiting_.Cancel();
    show();
  });
}

}  // namespace monetization
