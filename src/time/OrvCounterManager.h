#pragma once
#include <string>
#include <utility>
#include <vector>

#include "foundation/TSingleton.h"
#include "time/IOrvTimeBasedCounterUpdater.h"
#include "time/OrvTimeBasedCounter.h"

namespace gametime {

// Owns every counter by name for the life of the scene: ticks them once a second on the game
// clock, saves and reloads them together, lets them catch up on time spent away, and refreshes
// the counter displays once per frame. The counters themselves belong to whoever made them;
// a counter or updater that is destroyed leaves the manager on its own.
class OrvCounterManager : public foundation::TSingleton<OrvCounterManager> {
 public:
  void AddCounter(const std::string& id, OrvTimeBasedCounter* counter);
  void RemoveCounter(const std::string& id);
  void AddToList(IOrvTimeBasedCounterUpdater* updater);
  void RemoveFromList(IOrvTimeBasedCounterUpdater* updater);

  // Tick(1) on every counter, in the order they were registered.
  void TickTimers();
  void SaveCounters();
  void LoadCounters();
  void DeleteCounters();
  // Reloads the saved values and runs them down by the seconds that passed while away; a
  // negative span (the device clock set back) counts as none.
  // Answers the ids of the counters that were running and ran out in that time.
  std::vector<std::string> CheckRecover(std::int32_t secondsPast);

  // Registered counters, in registration order.
  std::vector<OrvTimeBasedCounter*> Counters() const;
  OrvTimeBasedCounter* Find(const std::string& id) const;
  const std::vector<IOrvTimeBasedCounterUpdater*>& Updaters() const { return Updaters_; }

  // A dying counter leaving without a word.
  void Forget(const OrvTimeBasedCounter* counter);

  void Start() override;
  void Update() override;

 private:
  // Registration order is the order of ticks and saves.
  std::vector<std::pair<std::string, OrvTimeBasedCounter*>> _Counters;
  std::vector<IOrvTimeBasedCounterUpdater*> Updaters_;
  int updatePass_ = 0;
};

}  // namespace gametime
