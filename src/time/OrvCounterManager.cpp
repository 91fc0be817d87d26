/*
 * Keeps non-owning lists of counters and displays and drives both: Start sets up a repeating
 * one-second tick, and Update refreshes the displays. Time-outs and updaters can change these
 * lists while they are being walked, so the loops that call them work on copies or by index.
 * Ticking itself does not write to the store; SaveCounters does.
 */
#include "time/OrvCounterManager.h"

#include <algorithm>

#include "platform/Log.h"

namespace gametime {

void OrvCounterManager::Start() {
  Repeat(1.0f, 1.0f, [this] { TickTimers(); });
}

void OrvCounterManager::Update() {
  // By index: an updater may leave the list during the pass; it is blanked, then swept.
  ++updatePass_;
  // The size is read again on each step, so an updater added during the pass is refreshed in that
  // same pass.
  for (std::size_t i = 0; i < Updaters_.size(); ++i)
    if (auto* u = Updaters_[i]) u->Update();
  if (--updatePass_ == 0) std::erase(Updaters_, nullptr);
}

void OrvCounterManager::AddCounter(const std::string& id, OrvTimeBasedCounter* counter) {
  // The first holder of an id keeps it; a refused counter is not ticked or saved by the manager.
  if (Find(id)) {
    platform::Log::Error("OrvCounterManager::AddCounter Counter {0} already exists!", id);
    return;
  }
  if (counter) _Counters.emplace_back(id, counter);
}

void OrvCounterManager::RemoveCounter(const std::string& id) {
  auto it = std::find_if(_Counters.begin(), _Counters.end(), [&](auto& e) { return e.first == id; });
  if (it == _Counters.end()) {
    platform::Log::Error("OrvCounterManager::AddCounter Counter {0} not found!", id);
    return;
  }
  _Counters.erase(it);
}

void OrvCounterManager::Forget(const OrvTimeBasedCounter* counter) {
  // Matching by pointer, not id, keeps the first holder registered when a refused duplicate dies.
  std::erase_if(_Counters, [&](auto& e) { return e.second == counter; });
}

void OrvCounterManager::AddToList(IOrvTimeBasedCounterUpdater* updater) { Updaters_.push_back(updater); }

void OrvCounterManager::RemoveFromList(IOrvTimeBasedCounterUpdater* updater) {
  auto it = std::find(Updaters_.begin(), Updaters_.end(), updater);
  if (it == Updaters_.end()) return;
  // Erasing mid-pass would shift the list: if B left A, B, C during its own turn, C would be
  // skipped.
  if (updatePass_ > 0)
    *it = nullptr;
  else
    Updaters_.erase(it);
}

OrvTimeBasedCounter* OrvCounterManager::Find(const std::string& id) const {
  for (auto& [key, counter] : _Counters)
    if (key == id) return counter;
  return nullptr;
}

std::vector<OrvTimeBasedCounter*> OrvCounterManager::Counters() const {
  std::vector<OrvTimeBasedCounter*> out;
  out.reserve(_Counters.size());
  for (auto& e : _Counters) out.push_back(e.second);
  return out;
}

void OrvCounterManager::TickTimers() {
  // A time-out may register or destroy counters: each is looked up again before its turn.
  auto snapshot = _Counters;
  for (auto& [id, counter] : snapshot)
    if (Find(id) == counter) counter->Tick(1);
}

void OrvCounterManager::SaveCounters() {
  for (auto* c : Counters()) c->Save();
}

void OrvCounterManager::LoadCounters() {
  for (auto* c : Counters()) c->Load();
}

void OrvCounterManager::DeleteCounters() {
  for (auto* c : Counters()) c->DeleteSave();
}

std::vector<std::string> OrvCounterManager::CheckRecover(std::int32_t secondsPast) {
  LoadCounters();
  std::vector<std::string> ended;
  // A clock set back gives no boost time: time that ran backwards counts as none.
  if (secondsPast <= 0) return ended;
  auto snapshot = _Counters;
  for (auto& [id, counter] : snapshot) {
    if (Find(id) != counter) continue;
    // Taken before the tick, which stops at 0: 30 seconds left with 100 past is listed, a counter
    // already at 0 is not.
    const bool running = counter->TimeLeftSeconds() > 0;
    counter->Tick(secondsPast);
    // The time-out may have destroyed it.
    if (running && (Find(id) != counter || counter->TimeLeftSeconds() <= 0)) ended.push_back(id);
  }
  return ended;
}

}  // namespace gametime
