/*
 * Turns the answers of the shared advert simulation into AdMob-style events. Each advert object
 * owns one unit in the core, passes it callbacks on load and show, and raises its events when the
 * core dispatches them. Initialize has to come before loads, which otherwise fail.
 */
#include "platform/sim/SimAdMobSdk.h"

#include "platform/Log.h"

namespace platform {

// The single rewarded video, reused for every load. It works on one unit whatever ad unit id is
// given; the id is only remembered on the SDK object.
class SimAdMobSdk::Video : public IAdMobRewardBasedVideo {
 public:
  explicit Video(SimAdMobSdk& sdk) : sdk_(sdk), unit_(sdk.core_->AddUnit(AdFormat::Rewarded)) {}

  void LoadAd(const std::string& adUnitId) override {
    sdk_.rewardedUnit_ = adUnitId;
    sdk_.core_->Load(unit_, [this](bool filled, const std::string& why) {
      if (filled)
        OnAdLoaded.Invoke();
      else
        OnAdFailedToLoad.Invoke(why);
    });
  }
  bool IsLoaded() const override { return sdk_.core_->IsLoaded(unit_); }
  void Show() override {
    sdk_.core_->Show(unit_, {[this] {
                              OnAdOpening.Invoke();
                              OnAdStarted.Invoke();
                            },
                            [this](const std::string& why) { OnAdFailedToShow.Invoke(why); },
                            [this](AdViewEnd how) {
                              // An advert closed early raises neither of these two events, just
                              // the close.
                              if (how == AdViewEnd::Completed) OnAdRewarded.Invoke(1.0, "coins");
                              if (how == AdViewEnd::LeftApp) OnAdLeavingApplication.Invoke();
                              OnAdClosed.Invoke();
                            }});
  }

 private:
  SimAdMobSdk& sdk_;
  SimAdNetwork::UnitId unit_;
};

// Its callbacks hold weak references, so a pending load or show does not keep a dropped
// interstitial alive. shared_from_this needs the object to be owned by a shared_ptr, as
// CreateInterstitial makes it.
class SimAdMobSdk::Interstitial : public IAdMobInterstitial,
                                  public std::enable_shared_from_this<SimAdMobSdk::Interstitial> {
 public:
  explicit Interstitial(std::shared_ptr<SimAdNetwork> core)
      : core_(std::move(core)), unit_(core_->AddUnit(AdFormat::Interstitial)) {}
  ~Interstitial() override { Destroy(); }

  void LoadAd() override {
    if (destroyed_) return;
    std::weak_ptr<Interstitial> self = shared_from_this();
    core_->Load(unit_, [self](bool filled, const std::string& why) {
      auto me = self.lock();
      // The answer may already be queued when Destroy is called, so the flag is checked as well as
      // the lifetime.
      if (!me || me->destroyed_) return;
      if (filled)
        me->OnAdLoaded.Invoke();
      else
        me->OnAdFailedToLoad.Invoke(why);
    });
  }
  bool IsLoaded() const override { return !destroyed_ && core_->IsLoaded(unit_); }
  void Show() override {
    if (destroyed_) return;
    std::weak_ptr<Interstitial> self = shared_from_this();
    auto alive = [self]() -> std::shared_ptr<Interstitial> {
      auto me = self.lock();
      return me && !me->destroyed_ ? me : nullptr;
    };
    // With nothing loaded the core queues nothing, and no event follows.
    core_->Show(unit_, {[alive] {
                         if (auto me = alive()) me->OnAdOpening.Invoke();
                       },
                       [alive](const std::string& why) {
                         if (auto me = alive()) me->OnAdFailedToShow.Invoke(why);
                       },
                       [alive](AdViewEnd how) {
                         // Holding the pointer keeps the object alive through both events, even if
                         // a handler of the first lets go of the last outside reference.
                         auto me = alive();
                         if (!me) return;
                         if (how == AdViewEnd::LeftApp) me->OnAdLeavingApplication.Invoke();
                         me->OnAdClosed.Invoke();
                       }});
  }
  void Destroy() override {
    // The destructor calls this too, so a second call has to do nothing.
    if (destroyed_) return;
    destroyed_ = true;
    core_->RemoveUnit(unit_);
  }

 private:
  std::shared_ptr<SimAdNetwork> core_;
  SimAdNetwork::UnitId unit_;
  bool destroyed_ = false;
};

// The core must exist before the video, whose constructor adds its unit there; the order of the
// members in the class ensures it.
SimAdMobSdk::SimAdMobSdk(std::uint64_t seed)
    : core_(std::make_shared<SimAdNetwork>("AdMob", seed)), video_(std::make_unique<Video>(*this)) {}

// Defined here because destroying the video needs its complete type, which the header only
// declares.
SimAdMobSdk::~SimAdMobSdk() = default;

IAdMobRewardBasedVideo& SimAdMobSdk::RewardBasedVideo() { return *video_; }

void SimAdMobSdk::Initialize(const std::string& appId) {
  appId_ = appId;
  core_->SetStarted(true);
  core_->Note("initialised");
}

std::shared_ptr<IAdMobInterstitial> SimAdMobSdk::CreateInterstitial(const std::string& adUnitId) {
  interstitialUnit_ = adUnitId;
  return std::make_shared<Interstitial>(core_);
}

}  // namespace platform
