/*
 * Connects to Tapjoy and turns its events into advert states and show results. InitSDK only
 * listens for the connection; a successful one adds the placement handlers, requests content for
 * both placements and starts the timer that keeps the state current. A show starts at once when
 * its content is ready, otherwise it requests content and waits. The video's completion sets
 * ShouldReward, and the dismissal that follows reads it to report Finished or Skipped.
 */
#include "monetization/AdsScriptTapjoyAds.h"

#include "platform/Services.h"

namespace monetization {
namespace {

// Subscribes a handler and stores the action that undoes it. That action keeps a reference to the
// event itself, so it must run while the SDK object still exists.
template <typename... A, typename F>
void Listen(std::vector<std::function<void()>>& drops, platform::Event<A...>& e, F&& f) {
  auto token = e.Subscribe(std::forward<F>(f));
  drops.push_back([&e, token] { e.Unsubscribe(token); });
}

}  // namespace

void AdsScriptTapjoyAds::InitSDK() {
  sdk_ = platform::Services::Get<platform::ITapjoySdk>();
  if (!sdk_) {
    DebugLog("no Tapjoy SDK on this device");
    return;
  }
  sdk_->SetDebugEnabled(false);
  // Both connection handlers are in place before Connect, so its answer cannot be missed. They
  // have their own list because HandleConnectSuccess empties handlers_, and a later connection
  // must still be heard.
  Listen(connectUnsubscribe_, sdk_->OnConnectSuccess, [this] { HandleConnectSuccess(); });
  Listen(connectUnsubscribe_, sdk_->OnConnectFailure, [this] { DebugLog("====== [Tapjoy] Handle Connect Failure\n"); });
  sdk_->Connect(SDKKeyAndroid);
}

void AdsScriptTapjoyAds::HandleConnectSuccess() {
  DebugLog("====== Handle Connect Success\n");
  // A second connection would otherwise subscribe every handler again and report each event twice.
  RemoveHandles();
  DebugLog("-- Adding Tapjoy Placement delegates");
  // The handlers go in before content is requested, so that they hear the answers.
  AddPlacementHandlers();
  SetAdsStates(AdsState::WaitingForContent);
  // A placement made by an earlier connection is kept, because OnContentReady recognises the
  // rewarded one by its pointer.
  if (!TapjoyRewardVideoPlacement) TapjoyRewardVideoPlacement = sdk_->CreatePlacement(RewardPlacementID);
  if (!TapjoyInterstitialPlacement) TapjoyInterstitialPlacement = sdk_->CreatePlacement(InterstitialPlacementID);
  if (sdk_->IsConnected()) {
    TapjoyRewardVideoPlacement->RequestContent();
    TapjoyInterstitialPlacement->RequestContent();
  }
  StopWaiting();
  // The timer of an earlier connection is stopped first, so only one sets the state.
  watcher_.Cancel();
  watcher_ = Repeat(0, delay, [this] {
    // An advert on screen keeps its state; the timer would otherwise overwrite PlayingContent on
    // its next tick.
    if (AdsStates() == AdsState::PlayingContent) return;
    const bool ready = TapjoyRewardVideoPlacement && TapjoyRewardVideoPlacement->IsContentReady();
    SetAdsStates(ready ? AdsState::Ready : AdsState::WaitingForContent);
  });
}

// The handlers serve both placements, and the placement passed with the event tells which one it
// concerns. It may be null, which is why the name falls back to a question mark.
void AdsScriptTapjoyAds::AddPlacementHandlers() {
  auto& s = *sdk_;
  auto name = [](platform::ITapjoyPlacement* p) { return p ? p->Name() : std::string("?"); };
  Listen(handlers_, s.OnRequestSuccess, [this, name](platform::ITapjoyPlacement* p) {
    DebugLog((p && p->IsContentAvailable() ? "Content available for:" : "No content available for:") + name(p));
  });
  Listen(handlers_, s.OnRequestFailure, [this, name](platform::ITapjoyPlacement* p, std::string error) {
    DebugLog("Request failure for:" + name(p) + " " + error);
  });
  Listen(handlers_, s.OnContentReady, [this, name](platform::ITapjoyPlacement* p) {
    DebugLog("Content ready for:" + name(p));
    // Only the rewarded placement moves the state to Ready; interstitial content is just logged.
    if (p && p == TapjoyRewardVideoPlacement.get()) SetAdsStates(AdsState::Ready);
    if (p && !p->IsContentAvailable()) DebugLog("no content:" + name(p));
  });
  Listen(handlers_, s.OnContentShow, [this, name](platform::ITapjoyPlacement* p) { DebugLog("Content show:" + name(p)); });
  Listen(handlers_, s.OnContentDismiss, [this, name](platform::ITapjoyPlacement* p) {
    DebugLog("Content dismiss:" + name(p));
    // Relies on the video's completion arriving before the dismissal. A video closed halfway
    // leaves ShouldReward false and is reported as Skipped.
    if (HoldsCallback()) Report(ShouldReward ? AdShowResult::Finished : AdShowResult::Skipped);
  });
  Listen(handlers_, s.OnPurchaseRequest,
         [this, name](platform::ITapjoyPlacement* p, std::string requestId, std::string product) {
           DebugLog("Purchase request:" + name(p) + " " + product);
           // Acknowledges the request to the SDK; nothing is granted to the player here.
           if (sdk_) sdk_->CompleteActionRequest(requestId);
         });
  Listen(handlers_, s.OnRewardRequest,
         [this, name](platform::ITapjoyPlacement* p, std::string requestId, std::string item, int quantity) {
           DebugLog("Reward request:" + name(p) + " " + item + " x" + std::to_string(quantity));
           if (sdk_) sdk_->CompleteActionRequest(requestId);
         });
  Listen(handlers_, s.OnVideoStart, [this, name](platform::ITapjoyPlacement* p) { DebugLog("Video start:" + name(p)); });
  // A video that cannot play ends the show: the network's usual handler only logs, which
  // would leave the caller waiting.
  Listen(handlers_, s.OnVideoError, [this, name](platform::ITapjoyPlacement* p, std::string error) {
    DebugLog("Video error:" + name(p) + " " + error);
    if (HoldsCallback()) Report(AdShowResult::Failed);
  });
  Listen(handlers_, s.OnVideoComplete, [this, name](platform::ITapjoyPlacement* p) {
    DebugLog("Video complete:" + name(p));
    ShouldReward = true;
    // Fetches the next advert for the same placement while this one is still being closed.
    if (p) p->RequestContent();
  });
  // Builds one logging handler for each currency event. The label is captured as a bare pointer,
  // so pass string literals, which outlive the subscription.
  auto currency = [this](const char* what) {
    return [this, what](std::string currencyName, int balance) {
      DebugLog(std::string(what) + ":" + currencyName + " " + std::to_string(balance));
    };
  };
  auto currencyFailure = [this](const char* what) {
    return [this, what](std::string error) { DebugLog(std::string(what) + ":" + error); };
  };
  Listen(handlers_, s.OnAwardCurrencyResponse, currency("Award currency"));
  Listen(handlers_, s.OnAwardCurrencyResponseFailure, currencyFailure("Award currency failure"));
  Listen(handlers_, s.OnSpendCurrencyResponse, currency("Spend currency"));
  Listen(handlers_, s.OnSpendCurrencyResponseFailure, currencyFailure("Spend currency failure"));
  Listen(handlers_, s.OnGetCurrencyBalanceResponse, currency("Currency balance"));
  Listen(handlers_, s.OnGetCurrencyBalanceResponseFailure, currencyFailure("Currency balance failure"));
  Listen(handlers_, s.OnEarnedCurrency, [this](std::string currencyName, int amount) {
    DebugLog("Earned currency:" + currencyName + " " + std::to_string(amount));
    if (sdk_) sdk_->ShowDefaultEarnedCurrencyAlert();
  });
}

void AdsScriptTapjoyAds::RemoveHandles() {
  for (auto& drop : handlers_) drop();
  // Emptied so that a second call does not unsubscribe the same tokens again.
  handlers_.clear();
}

// Shared by both kinds of show. The earlier result is cleared first, and PlayingContent keeps the
// timer from changing the state during the show or the wait for it.
void AdsScriptTapjoyAds::Show(const std::shared_ptr<platform::ITapjoyPlacement>& placement, const char* cachingLine) {
  ShouldReward = false;
  SetAdsStates(AdsState::PlayingContent);
  if (!placement) return;
  if (placement->IsContentReady()) {
    StopWaiting();
    placement->ShowContent();
    return;
  }
  placement->RequestContent();
  DebugLog(cachingLine);
  // Both functions hold their own shared pointer, so the placement stays alive for as long as the
  // wait lasts.
  WaitThenShow([placement] { return placement->IsContentReady(); }, [placement] { placement->ShowContent(); });
}

void AdsScriptTapjoyAds::ShowRewardedVideo(AdShowOptions options) {
  AdsScript::ShowRewardedVideo(options);
  Hold(options);
  Show(TapjoyRewardVideoPlacement, "[Tapjoy] caching content....");
}

void AdsScriptTapjoyAds::ShowInterstitialAds(AdShowOptions options) {
  AdsScript::ShowInterstitialAds(options);
  Hold(options);
  Show(TapjoyInterstitialPlacement, "[Tapjoy] caching content TapjoyInterstitialPlacement....");
}

void AdsScriptTapjoyAds::Update() {
  if (sdk_) sdk_->DispatchEvents();
}

void AdsScriptTapjoyAds::UninitSDK() {
  DebugLog("Disabling and removing Tapjoy Delegates");
  RemoveHandles();
  // The connection handlers capture this adapter, so they have to go as well, along with the
  // timer.
  for (auto& drop : connectUnsubscribe_) drop();
  connectUnsubscribe_.clear();
  watcher_.Cancel();
  sdk_ = nullptr;
}

}  // namespace monetization
