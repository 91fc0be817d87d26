#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/AdNetworkControl.h"
#include "platform/AdViewer.h"
#include "platform/Random.h"

namespace platform {

struct SimAdSettings {
  double fill = 1;            // chance that a load finds an advert, 0 to 1
  float loadSeconds = 2;      // from a load request to its answer, game seconds
  float advertSeconds = 5;    // the length of an advert
  AdPlayOutcome outcome = AdPlayOutcome::Finished;
  bool startFails = false;    // the SDK cannot start (a connect that fails)
};

// What every simulated advert network shares: its settings, the seeded fill draws, timed
// loads and the playing of an advert, through the installed viewer (the window's house
// advert) or, without one, unseen on the game clock. Answers never come inside the call that
// asked: they are queued and go out from Dispatch(), on the main thread, as a real SDK posts
// its callbacks to the main loop.
class SimAdNetwork {
 public:
  using UnitId = int;
  using LoadDone = std::function<void(bool filled, const std::string& why)>;
  struct ShowHandlers {
    std::function<void()> opened;
    std::function<void(const std::string& why)> failed;
    std::function<void(AdViewEnd how)> ended;
  };

  SimAdNetwork(std::string name, std::uint64_t seed);
  ~SimAdNetwork() { *alive_ = false; }
  SimAdNetwork(const SimAdNetwork&) = delete;
  SimAdNetwork& operator=(const SimAdNetwork&) = delete;

  const std::string& Name() const { return name_; }
  SimAdSettings& Settings() { return settings_; }
  const SimAdSettings& Settings() const { return settings_; }
  void Reseed(std::uint64_t seed) { rng_.Seed(seed); }

  bool Started() const { return started_; }
  void SetStarted(bool on) { started_ = on; }

  // A place that holds and shows one advert at a time (an ad unit, a placement, a zone).
  UnitId AddUnit(AdFormat format);
  // A removed unit's pending answers are dropped.
  void RemoveUnit(UnitId unit);
  // Starts a load unless the unit is loading, holds an advert or is showing one. Without a
  // started SDK the load fails at the next dispatch.
  void Load(UnitId unit, LoadDone done);
  bool IsLoaded(UnitId unit) const;
  bool IsLoading(UnitId unit) const;
  // Plays the unit's advert. False, with nothing queued, when it holds none. When the
  // outcome is "failed" the advert stays loaded and `failed` is told.
  bool Show(UnitId unit, ShowHandlers handlers);

  // Runs whatever is due on the game clock, then every queued answer, in order.
  void Dispatch();
  // Queues a callback for the next dispatch (the facades' own events).
  void Post(std::function<void()> fn) { queue_.push_back(std::move(fn)); }

  AdNetworkStatus Status() const;
  void Note(std::string event) { lastEvent_ = std::move(event); }

 private:
  enum class State { Empty, Loading, Loaded, Showing };
  struct Unit {
    AdFormat format = AdFormat::Rewarded;
    State state = State::Empty;
    double readyAt = 0;
    LoadDone loadDone;
    // Played without a viewer: when it ends and how.
    bool unseen = false;
    double endsAt = 0;
    AdViewEnd endsHow = AdViewEnd::Completed;
    ShowHandlers show;
  };
  static double Now();
  void Finish(UnitId id, AdViewEnd how);
  bool DrawFill();

  std::string name_;
  SimAdSettings settings_;
  Random rng_;
  bool started_ = false;
  std::map<UnitId, Unit> units_;
  UnitId nextUnit_ = 0;
  std::vector<std::function<void()>> queue_;
  std::string lastEvent_ = "idle";
  // A viewer may answer after this network is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  int loads_ = 0, noFills_ = 0, shows_ = 0, completed_ = 0;
};

}  // namespace platform
