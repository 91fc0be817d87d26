#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "monetization/AdShowResult.h"
#include "platform/Component.h"
#include "platform/Timers.h"

namespace monetization {

const char* AdShowResultName(AdShowResult r);

// One advert network behind the mediation manager. Each adapter starts its network's SDK,
// says whether it has an advert loaded, plays one on request and reports the outcome once
// through the callback it holds. Its ids and keys are settings (the ads settings file, then the
// remote configuration under "<type id>.<field>"), empty unless given.
class AdsScript : public platform::Component {
 public:
  enum class AdsState : std::int32_t { NotInitialized = 0, Ready = 1, WaitingForContent = 2, PlayingContent = 3 };
  static const char* AdsStateName(AdsState s);

  // How often a waiting show looks again whether its advert has loaded.
  float delay = 0.1f;
  std::function<void(AdShowResult)> ShowAdsResultCallback;

  AdsState AdsStates() const { return _AdsState; }
  void SetAdsStates(AdsState s) { _AdsState = s; }

  virtual std::string GetTypeID() const = 0;
  virtual void InitSDK() = 0;
  virtual void UninitSDK() = 0;
  // The base ones log and send the analytics event; an adapter calls them first.
  virtual void ShowRewardedVideo(AdShowOptions options);
  virtual void ShowInterstitialAds(AdShowOptions options);
  virtual bool IsInited() = 0;
  virtual bool IsReady() = 0;
  virtual bool IsInterstitialAdsReady() = 0;

  // The remote switch named after the type id (default on).
  bool IsRemoteEnabled() const;
  void InitSDKEx();
  void UninitSDKEx();
  bool SDKInited() const { return SDKInited_; }
  void DebugLog(const std::string& message) const;

  // The adapter's ids and keys by setting name, for the settings to fill in.
  virtual std::vector<std::pair<std::string, std::string*>> SettingFields() { return {}; }
  // File values first, then the remote configuration's "<type id>.<field>" over them.
  void ApplySettings();

  // The network's name as the simulated networks know it: the type id without "Ads.".
  std::string NetworkName() const;

  // One row of the debug panel.
  struct Status {
    std::string typeId;
    std::string network;
    AdsState state = AdsState::NotInitialized;
    bool sdkInited = false;
    bool inited = false;
    bool ready = false;
    bool interstitialReady = false;
    bool remoteEnabled = true;
    bool showPending = false;  // holds a caller's callback
    std::string lastResult;    // the last outcome reported, or "none"
  };
  Status DebugStatus();

  void OnDestroy() override { UninitSDKEx(); }

 protected:
  // Reports the held show's outcome once and lets go of the callback.
  void Report(AdShowResult r);
  bool HoldsCallback() const { return static_cast<bool>(ShowAdsResultCallback); }
  void Hold(AdShowOptions& options) { ShowAdsResultCallback = std::move(options.resultCallback); }
  // Shows at once when ready, else looks again every `delay` seconds until it is. A new wait
  // replaces the one before (its caller's callback was replaced too).
  void WaitThenShow(std::function<bool()> ready, std::function<void()> show);
  void StopWaiting() { waiting_.Cancel(); }
  bool Waiting() const { return waiting_.IsActive(); }
  void NoteResult(AdShowResult r) { lastResult_ = AdShowResultName(r); }

 private:
  AdsState _AdsState = AdsState::NotInitialized;
  bool SDKInited_ = false;
  platform::TimerHandle waiting_;
  std::string lastResult_ = "none";
};

}  // namespace monetization
