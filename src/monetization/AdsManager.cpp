/*
 * Keeps a list of advert requests between the callers and the networks. A show method opens a
 * request, picks a network and hands it a relay that knows only the request's id. What comes back
 * is written into the request by Answer, and Update later delivers it to the caller. Networks are
 * reached through Provider, which skips dead adapters. Start sets up the networks and schedules
 * the version check; OnDestroy shuts them down and drops open requests.
 */
#include "monetization/AdsManager.h"

#include <algorithm>

#include "foundation/ActionQueue.h"
#include "foundation/OrvTool.h"
#include "monetization/VersionUpdate.h"
#include "platform/AppWindow.h"
#include "platform/Log.h"
#include "platform/RemoteSettings.h"
#include "platform/Services.h"
#include "ui/kit/Screens.h"

namespace monetization {

using platform::Log;

namespace {

// The notice's picture; the shared icon set comes with the small popups.
constexpr const char* kErrorInfoIcon = "badge";

const char* KindName(bool rewarded) { return rewarded ? "rewarded" : "interstitial"; }

// A forced update leaves the game, as closing its window does; headless there is no window
// to close and the game goes on.
void QuitTheApp() {
  if (auto* window = platform::Services::Get<platform::IAppWindow>())
    window->Quit();
  else
    Log::Warning("A newer version is required and there is no window to close");
}

}  // namespace

// ---- Requests and answers ----

std::uint64_t AdsManager::Open(Kind kind, std::function<void(AdShowResult)> callback) {
  Request r;
  // Ids are not reused, so a late answer cannot hit a newer request.
  r.id = ++nextId_;
  r.kind = kind;
  r.callback = std::move(callback);
  r.frame = platform::Services::GameTime().FrameCount();
  // The deadline is fixed here: asked at second 10 with the default 90, the request ends as
  // skipped from second 100 on, even if ShowTimeoutSeconds changes meanwhile.
  r.deadline = platform::Services::GameTime().Time() + ShowTimeoutSeconds;
  requests_.push_back(std::move(r));
  return requests_.back().id;
}

AdShowOptions AdsManager::Relay(std::uint64_t id) {
  AdShowOptions o;
  // The network may keep this callback longer than the manager lives, hence the alive flag. It
  // carries the id rather than a pointer because requests_ moves its elements when it grows or is
  // cleaned up.
  o.resultCallback = [this, alive = AliveToken(), id](AdShowResult r) {
    if (*alive) Answer(id, r);
  };
  return o;
}

// Only records the result, even when a network answers inside the show call; Update calls the
// caller back. The first answer wins, and a repeated one falls through to the log line.
void AdsManager::Answer(std::uint64_t id, AdShowResult result, bool notReadyNotice) {
  for (auto& r : requests_) {
    if (r.id != id) continue;
    if (r.answered) break;
    r.answered = true;
    r.result = result;
    r.notReadyNotice = notReadyNotice;
    return;
  }
  // Timed out, or a network that reports twice: the request has had its answer.
  Log::Info("==== [Ads] late result {0} for an ended request, dropped", AdShowResultName(result));
}

void AdsManager::Update() {
  if (requests_.empty()) return;
  const auto frame = platform::Services::GameTime().FrameCount();
  const double now = platform::Services::GameTime().Time();
  for (auto& r : requests_)
    if (!r.answered && now >= r.deadline) {
      Log::Warning("==== [Ads] the {0} advert did not answer within {1} s; it ends as skipped",
                   KindName(r.kind == Kind::Rewarded), ShowTimeoutSeconds);
      r.answered = true;
      r.result = AdShowResult::Skipped;
    }
  // Callers may ask again from their callbacks; those requests wait for a later frame.
  std::vector<Request> due;
  auto ready = [frame](const Request& r) { return r.answered && r.frame < frame; };
  for (auto& r : requests_)
    if (ready(r)) due.push_back(std::move(r));
  // The entries moved to due are still found here: moving a Request takes its callback but copies
  // answered and frame, the only fields ready() reads.
  requests_.erase(std::remove_if(requests_.begin(), requests_.end(), ready), requests_.end());
  // Delivered from the local list, as a callback that asks for another advert adds to requests_
  // and could invalidate references into it.
  for (auto& r : due) Deliver(r);
}

void AdsManager::Deliver(Request& r) {
  if (r.kind == Kind::Rewarded)
    Log::Info("==== [Ads] OnAdsShowResult {0}", AdShowResultName(r.result));
  else
    Log::Info("==== [Ads] OnInterstitialAdsShowResult {0}", AdShowResultName(r.result));
  if (r.callback) r.callback(r.result);
  OnShowAdsEnd.Invoke();
  if (r.notReadyNotice) ShowNotReadyNotice();
}

void AdsManager::ShowNotReadyNotice() {
  if (auto* popups = ui::Screens::Popups())
    popups->ShowTips(kErrorInfoIcon, "Opps",
                     "Seems Ads not ready, please retry after a while or check your network connect.", nullptr);
}

// ---- Providers ----

AdsScript* AdsManager::Provider(std::size_t i) {
  if (i >= AdsProvider.size()) return nullptr;
  AdsScript* p = AdsProvider[i];
  if (!p) return nullptr;
  // tracked_ runs parallel to AdsProvider. The flag is fetched when a pointer is first seen in a
  // slot, so that must happen while the adapter lives; afterwards a dead adapter is recognised by
  // its flag without touching the pointer.
  if (tracked_.size() != AdsProvider.size()) tracked_.resize(AdsProvider.size());
  auto& t = tracked_[i];
  if (t.first != p) t = {p, p->AliveToken()};
  return *t.second ? p : nullptr;
}

bool AdsManager::UsableForRewarded(std::size_t i) {
  auto* p = Provider(i);
  return p && p->IsRemoteEnabled() && p->IsReady();
}

bool AdsManager::UsableForInterstitial(std::size_t i) {
  auto* p = Provider(i);
  return p && p->IsRemoteEnabled() && p->IsInterstitialAdsReady();
}

// Returns the first live match in list order and looks at neither the remote switch nor readiness,
// so a default network found this way is asked regardless.
AdsScript* AdsManager::FindByTypeId(const std::string& typeId) {
  for (std::size_t i = 0; i < AdsProvider.size(); ++i)
    if (auto* p = Provider(i); p && p->GetTypeID() == typeId) return p;
  return nullptr;
}

std::string AdsManager::GetDefaultAdsProvider() {
  return platform::RemoteSettings::GetString("DefaultAdsProvider", "VendorAds");
}

std::string AdsManager::GetDefaultInterstitialAdsProvider() {
  return platform::RemoteSettings::GetString("DefaultInterstitialAdsProvider", "AdMobAds");
}

// ---- Rewarded ----

void AdsManager::ShowAds(AdShowOptions options) {
  const auto id = Open(Kind::Rewarded, std::move(options.resultCallback));
  // From here on options holds the relay; the caller's own callback stays in the request, so the
  // network never holds it.
  options = Relay(id);
  OnShowAdsBegin.Invoke();
  const std::size_t n = AdsProvider.size();
  if (n == 0) {
    // Nothing to rotate over: the same as no network being ready.
    Log::Error("==== [Ads] No Ads to ShowAds, no advert network is set up!");
    Answer(id, AdShowResult::Failed, true);
    ++AutoSwitchAdsCount;
    return;
  }
  // With three networks and a counter of 4 the turn falls to index 1. If that one is not usable,
  // the loop below starts from 0 and takes the first usable entry in list order, not the next
  // after 1.
  const auto idx = static_cast<std::size_t>(AutoSwitchAdsCount) % n;
  Log::Info("********* ShowAds Counter:{0} idx:{1}", AutoSwitchAdsCount, idx);
  AdsScript* chosen = nullptr;
  if (UsableForRewarded(idx)) chosen = Provider(idx);
  for (std::size_t i = 0; !chosen && i < n; ++i)
    if (UsableForRewarded(i)) chosen = Provider(i);
  if (chosen) {
    chosen->ShowRewardedVideo(std::move(options));
    Log::Info("==== [Ads] using [{0}] to ShowAds!", chosen->GetTypeID());
  } else if (auto* fallback = FindByTypeId(GetDefaultAdsProvider())) {
    // The default network is asked even when it has nothing loaded or is switched off.
    fallback->ShowRewardedVideo(std::move(options));
    Log::Info("==== [Ads] using {0} to ShowAds!", GetDefaultAdsProvider());
  } else {
    Log::Error("==== [Ads] No Ads to ShowAds, try interstitial ads!");
    ServeWithInterstitial(std::move(options), id);
  }
  // Back to 0 at the top, since going past INT32_MAX would be signed overflow.
  if (AutoSwitchAdsCount < INT32_MAX) ++AutoSwitchAdsCount;
  else AutoSwitchAdsCount = 0;
}

void AdsManager::ShowInterstitialAdsWithRewards(AdShowOptions options) {
  // Opened as Rewarded although an interstitial plays; the kind only picks the wording of the log
  // lines.
  const auto id = Open(Kind::Rewarded, std::move(options.resultCallback));
  OnShowAdsBegin.Invoke();
  ServeWithInterstitial(Relay(id), id);
}

void AdsManager::ServeWithInterstitial(AdShowOptions options, std::uint64_t id) {
  if (auto* p = FindByTypeId(GetDefaultInterstitialAdsProvider())) {
    // The rewarded caller gets the interstitial's result.
    p->ShowInterstitialAds(std::move(options));
    return;
  }
  Log::Error("==== [Ads] No Ads to ShowInterstitialAdsWithRewards, directly complete!");
  Answer(id, AdShowResult::Failed, true);
}

// ---- Interstitials ----

void AdsManager::ShowInterstitialAds(AdShowOptions options) {
  const auto id = Open(Kind::Interstitial, std::move(options.resultCallback));
  options = Relay(id);
  OnShowAdsBegin.Invoke();
  const std::size_t n = AdsProvider.size();
  // With an empty list the index is 0, which avoids a modulo by zero; the default lookup then
  // finds nothing and the request fails.
  const std::size_t idx = n ? static_cast<std::size_t>(AutoSwitchAdsInterstitialCount) % n : 0;
  Log::Info("********* ShowInterstitialAds Counter:{0} idx:{1}", AutoSwitchAdsInterstitialCount, idx);
  AdsScript* chosen = nullptr;
  if (n && UsableForInterstitial(idx)) chosen = Provider(idx);
  for (std::size_t i = 0; !chosen && i < n; ++i)
    if (UsableForInterstitial(i)) chosen = Provider(i);
  if (chosen) {
    chosen->ShowInterstitialAds(std::move(options));
    Log::Info("==== [Ads] using [{0}] to ShowInterstitialAds!", chosen->GetTypeID());
  } else if (auto* fallback = FindByTypeId(GetDefaultInterstitialAdsProvider())) {
    fallback->ShowInterstitialAds(std::move(options));
    Log::Info("==== [Ads] using {0} to ShowInterstitialAds!", GetDefaultInterstitialAdsProvider());
  } else {
    // Answered all the same, so the waiting popup and the muted music come back.
    Log::Error("==== [Ads] No Ads to ShowInterstitialAds!");
    Answer(id, AdShowResult::Failed);
  }
  if (AutoSwitchAdsInterstitialCount < INT32_MAX) ++AutoSwitchAdsInterstitialCount;
  else AutoSwitchAdsInterstitialCount = 0;
}

void AdsManager::ShowInterstitialAdsDefault() {
  if (!platform::RemoteSettings::GetBool("ShowInterstitialAds", false)) return;
  AdShowOptions options;
  // An empty handler rather than none, so an adapter that checks HoldsCallback() sees this show as
  // pending too. No request is opened, so neither the timeout nor PendingRequests() covers it.
  options.resultCallback = [](AdShowResult) {};
  if (auto* p = FindByTypeId(GetDefaultInterstitialAdsProvider())) p->ShowInterstitialAds(std::move(options));
}

// ---- Life ----

void AdsManager::Start() {
  ShowTimeoutSeconds = platform::RemoteSettings::GetFloat("Ads.ShowTimeoutSeconds", ShowTimeoutSeconds);
  for (std::size_t i = 0; i < AdsProvider.size(); ++i)
    if (auto* p = Provider(i)) p->InitSDKEx();
  After(VersionCheckDelay, [this] { CheckVerUpdate(); });
}

void AdsManager::OnApplicationPause(bool paused) {
  if (!paused) UpdateRemoteSettings();
}

void AdsManager::OnDestroy() {
  // Provider skips adapters already destroyed, and one shut down here does nothing more in its own
  // OnDestroy, as UninitSDKEx returns early once the SDK is down.
  for (std::size_t i = 0; i < AdsProvider.size(); ++i)
    if (auto* p = Provider(i)) p->UninitSDKEx();
  // The scene is going: nobody is left to hear the answers.
  requests_.clear();
}

void AdsManager::UpdateRemoteSettings() {
  Log::Info("================= UpdateRemoteSettings =================");
  platform::RemoteSettings::Refresh();
}

void AdsManager::CheckVerUpdate() {
  const std::string local = VersionUpdate::LocalVersion();
  const std::string server = VersionUpdate::ServerVersion();
  Log::Info("========= Local Ver:{0}  Server Ver:{1}", local, server);
  if (!VersionUpdate::HasNewVersion()) return;
  // The key contains the installed version: local version 1.2.0 reads "1.2.0_ForceUpdate", so an
  // update can be forced for single versions.
  const bool force = platform::RemoteSettings::GetBool(local + "_ForceUpdate", false);
  const std::string text = "Would you like to update to newest version?\n " + local + " -> " + server;
  using foundation::ActionQueue;
  // When forced, both buttons end in QuitTheApp, and "Yes" opens the store page first; otherwise
  // the game goes on after either answer. The forced handlers also call OnActionExecuted(), and do
  // so before quitting, since QuitTheApp simply returns when there is no window.
  if (force) {
    foundation::OrvTool::ShowDialog(
        "New Version Available!", text,
        [] {
          VersionUpdate::ShowAppStoreGamePage();
          ActionQueue::OnActionExecuted();
          QuitTheApp();
        },
        [] {
          ActionQueue::OnActionExecuted();
          QuitTheApp();
        },
        "Yes", "Quit", true);
  } else {
    foundation::OrvTool::ShowDialog(
        "New Version Available!", text,
        [] {
          ActionQueue::OnActionExecuted();
          VersionUpdate::ShowAppStoreGamePage();
        },
        [] { ActionQueue::OnActionExecuted(); }, "Yes", "Later", true);
  }
}

}  // namespace monetization
