/*
 * Plays the Tapjoy SDK on top of a SimAdNetwork core. Connect only starts a timer; DispatchEvents
 * has to be called repeatedly, settles the connection when the time has come and then runs the
 * core's queue. Each placement owns one ad unit in the shared core and turns the answers to its
 * loads and shows into events raised on the SDK object. A request made while not connected is
 * answered with OnRequestFailure.
 */
#include "platform/sim/SimTapjoySdk.h"

#include "platform/Services.h"

namespace platform {

class SimTapjoySdk::Placement : public ITapjoyPlacement, public std::enable_shared_from_this<SimTapjoySdk::Placement> {
 public:
  Placement(SimTapjoySdk& sdk, std::string name)
      : sdk_(sdk),
        core_(sdk.core_),
        name_(std::move(name)),
        unit_(core_->AddUnit(name_ == "rewardVideo" ? AdFormat::Rewarded : AdFormat::Interstitial)) {}
  ~Placement() override { core_->RemoveUnit(unit_); }

  const std::string& Name() const override { return name_; }
  void RequestContent() override {
    // Callbacks hold a weak pointer, so a pending answer neither keeps the placement alive nor
    // reaches one that is gone. shared_from_this needs a shared_ptr owner, which CreatePlacement
    // provides.
    std::weak_ptr<Placement> self = shared_from_this();
    if (!sdk_.connected_) {
      core_->Post([self] {
        if (auto me = self.lock()) me->sdk_.OnRequestFailure.Invoke(me.get(), "not connected");
      });
      return;
    }
    core_->Load(unit_, [self](bool filled, const std::string&) {
      auto me = self.lock();
      if (!me) return;
      me->sdk_.OnRequestSuccess.Invoke(me.get());
      if (filled) me->sdk_.OnContentReady.Invoke(me.get());
    });
  }
  bool IsContentReady() const override { return core_->IsLoaded(unit_); }
  bool IsContentAvailable() const override { return core_->IsLoaded(unit_); }
  void ShowContent() override {
    std::weak_ptr<Placement> self = shared_from_this();
    core_->Show(unit_, {[self] {
                          if (auto me = self.lock()) {
                            me->sdk_.OnContentShow.Invoke(me.get());
                            me->sdk_.OnVideoStart.Invoke(me.get());
                          }
                        },
                        [self](const std::string& why) {
                          if (auto me = self.lock()) me->sdk_.OnVideoError.Invoke(me.get(), why);
                        },
                        [self](AdViewEnd how) {
                          auto me = self.lock();
                          if (!me) return;
                          if (how == AdViewEnd::Completed) me->sdk_.OnVideoComplete.Invoke(me.get());
                          me->sdk_.OnContentDismiss.Invoke(me.get());
                        }});
  }

 private:
  // A plain reference, so the SDK must outlive any use of the placement. The core is held by
  // shared_ptr instead, which lets the destructor remove its unit even after the SDK has gone.
  SimTapjoySdk& sdk_;
  std::shared_ptr<SimAdNetwork> core_;
  std::string name_;
  SimAdNetwork::UnitId unit_;
};

SimTapjoySdk::SimTapjoySdk(std::uint64_t seed) : core_(std::make_shared<SimAdNetwork>("Tapjoy", seed)) {}

void SimTapjoySdk::Connect(const std::string& sdkKey) {
  sdkKey_ = sdkKey;
  // A repeated call replaces the key but does not restart the timer. After a failed connect both
  // flags are false, so Connect may be tried again.
  if (connected_ || connecting_) return;
  connecting_ = true;
  connectAt_ = Services::GameTime().Time() + ConnectSeconds;
  core_->Note("connecting");
}

std::shared_ptr<ITapjoyPlacement> SimTapjoySdk::CreatePlacement(const std::string& name) {
  return std::make_shared<Placement>(*this, name);
}

void SimTapjoySdk::DispatchEvents() {
  // Connecting at 10.0 sets connectAt_ to 10.5: a dispatch at 10.4 changes nothing, the first at
  // 10.5 or later settles it. Clearing connecting_ makes that happen once per attempt.
  if (connecting_ && Services::GameTime().Time() >= connectAt_) {
    connecting_ = false;
    if (core_->Settings().startFails) {
      core_->Note("connect failed");
      core_->Post([this] { OnConnectFailure.Invoke(); });
    } else {
      connected_ = true;
      core_->SetStarted(true);
      core_->Note("connected");
      core_->Post([this] { OnConnectSuccess.Invoke(); });
    }
  }
  core_->Dispatch();
}

}  // namespace platform
