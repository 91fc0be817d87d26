/*
 * Runs each advert unit through the states empty, loading, loaded, showing and back to empty. Load
 * and Show only set times and queue callbacks; Dispatch compares those times with the game clock,
 * moves units on and then runs the queue. Adverts end either through the viewer's answer or at a
 * computed time, and both ways meet in Finish. Nothing advances unless Dispatch is called
 * regularly.
 */
#include "platform/sim/SimAdNetwork.h"

#include <memory>

#include "platform/Services.h"

namespace platform {

SimAdNetwork::SimAdNetwork(std::string name, std::uint64_t seed) : name_(std::move(name)), rng_(seed) {}

double SimAdNetwork::Now() { return Services::GameTime().Time(); }

SimAdNetwork::UnitId SimAdNetwork::AddUnit(AdFormat format) {
  // Ids start at 1 and are not reused, so a late answer for a removed unit cannot reach a newer
  // one.
  UnitId id = ++nextUnit_;
  units_[id].format = format;
  return id;
}

void SimAdNetwork::RemoveUnit(UnitId unit) { units_.erase(unit); }

bool SimAdNetwork::DrawFill() {
  // A certain result uses up no random number, so the seeded sequence moves on only for fills
  // strictly between 0 and 1.
  if (settings_.fill >= 1) return true;
  if (settings_.fill <= 0) return false;
  return rng_.Value() < settings_.fill;
}

void SimAdNetwork::Load(UnitId id, LoadDone done) {
  auto it = units_.find(id);
  // For an unknown or busy unit the callback is dropped without being called.
  if (it == units_.end() || it->second.state != State::Empty) return;
  Unit& u = it->second;
  if (!started_) {
    Post([done = std::move(done)] {
      if (done) done(false, "the SDK is not started");
    });
    return;
  }
  u.state = State::Loading;
  // Fixed at the request: a load asked for at 10 with 2 s to wait is due at 12, even if the
  // setting changes meanwhile.
  u.readyAt = Now() + settings_.loadSeconds;
  u.loadDone = std::move(done);
  lastEvent_ = std::string("loading ") + AdFormatName(u.format);
}

bool SimAdNetwork::IsLoaded(UnitId id) const {
  auto it = units_.find(id);
  return it != units_.end() && it->second.state == State::Loaded;
}

bool SimAdNetwork::IsLoading(UnitId id) const {
  auto it = units_.find(id);
  return it != units_.end() && it->second.state == State::Loading;
}

bool SimAdNetwork::Show(UnitId id, ShowHandlers handlers) {
  auto it = units_.find(id);
  if (it == units_.end() || it->second.state != State::Loaded) return false;
  Unit& u = it->second;
  // Returns before the state changes, so the unit stays loaded and can be shown again.
  if (settings_.outcome == AdPlayOutcome::Failed) {
    lastEvent_ = std::string("could not show ") + AdFormatName(u.format);
    Post([failed = std::move(handlers.failed)] {
      if (failed) failed("the advert could not be shown");
    });
    return true;
  }
  ++shows_;
  u.state = State::Showing;
  u.show = std::move(handlers);
  lastEvent_ = std::string("showing ") + AdFormatName(u.format);
  Post([this, id] {
    // Looked up again by id, because the unit may be removed before the dispatch.
    auto f = units_.find(id);
    if (f != units_.end() && f->second.show.opened) f->second.show.opened();
  });

  const float len = settings_.advertSeconds;
  // Failed has already returned above, so early covers the remaining outcomes other than Finished.
  const bool early = settings_.outcome != AdPlayOutcome::Finished;
  const AdViewEnd how = settings_.outcome == AdPlayOutcome::LeaveApp ? AdViewEnd::LeftApp
                        : early                                      ? AdViewEnd::ClosedEarly
                                                                     : AdViewEnd::Completed;
  if (auto* viewer = Services::Get<IAdViewer>()) {
    AdViewRequest r;
    r.network = name_;
    r.format = u.format;
    r.seconds = len;
    r.autoEnd = early;
    r.autoEndHow = how;
    // An early end comes halfway: after 2.5 s of a 5 s advert.
    r.autoEndAt = len / 2;
    // The viewer answers from its own frame; the answer waits for the next dispatch. A
    // shared flag keeps a second answer, or one for a unit gone since, from doing anything.
    auto once = std::make_shared<bool>(false);
    r.onEnd = [this, id, once, alive = std::weak_ptr<bool>(alive_)](AdViewEnd end) {
      auto live = alive.lock();
      if (*once || !live || !*live) return;
      *once = true;
      Post([this, id, end] { Finish(id, end); });
    };
    viewer->Present(std::move(r));
  } else {
    u.unseen = true;
    u.endsAt = Now() + (early ? len / 2 : len);
    u.endsHow = how;
  }
  return true;
}

void SimAdNetwork::Finish(UnitId id, AdViewEnd how) {
  auto it = units_.find(id);
  // The unit may have been removed, or its advert ended, while this call waited in the queue.
  if (it == units_.end() || it->second.state != State::Showing) return;
  Unit& u = it->second;
  u.state = State::Empty;
  u.unseen = false;
  if (how == AdViewEnd::Completed) ++completed_;
  lastEvent_ = std::string(AdFormatName(u.format)) + " " + AdViewEndName(how);
  // The handler is moved out and the unit emptied before the call, so the handler may load again
  // or remove the unit. The reference to the unit must not be used after it.
  auto ended = std::move(u.show.ended);
  u.show = {};
  if (ended) ended(how);
}

void SimAdNetwork::Dispatch() {
  const double now = Now();
  // This loop only queues callbacks and runs none, since a callback that adds or removes units
  // would change the map being walked.
  for (auto& [id, u] : units_) {
    if (u.state == State::Loading && now >= u.readyAt) {
      // Counts answered loads, filled or not; a request refused because the SDK is not started is
      // left out.
      ++loads_;
      const bool filled = DrawFill();
      u.state = filled ? State::Loaded : State::Empty;
      if (!filled) ++noFills_;
      lastEvent_ = std::string(filled ? "loaded " : "no fill for ") + AdFormatName(u.format);
      Post([done = std::move(u.loadDone), filled] {
        if (done) done(filled, filled ? "" : "no fill");
      });
      u.loadDone = nullptr;
    } else if (u.state == State::Showing && u.unseen && now >= u.endsAt) {
      // Cleared at once so that the end is queued a single time; the state changes later, in
      // Finish.
      u.unseen = false;
      const UnitId unit = id;
      const AdViewEnd how = u.endsHow;
      Post([this, unit, how] { Finish(unit, how); });
    }
  }
  // Answers may post further answers; those wait for the next dispatch.
  auto due = std::move(queue_);
  // Leaves a definitely empty queue after the move, ready for what the callbacks post while the
  // old batch runs.
  queue_.clear();
  for (auto& fn : due) fn();
}

AdNetworkStatus SimAdNetwork::Status() const {
  AdNetworkStatus s;
  s.network = name_;
  s.started = started_;
  // The flags are combined over all units: one loaded unit of a kind is enough to report that kind
  // as loaded.
  for (auto& [id, u] : units_) {
    bool loaded = u.state == State::Loaded;
    if (u.format == AdFormat::Rewarded)
      s.rewardedLoaded = s.rewardedLoaded || loaded;
    else
      s.interstitialLoaded = s.interstitialLoaded || loaded;
    s.loading = s.loading || u.state == State::Loading;
    s.showing = s.showing || u.state == State::Showing;
  }
  s.fill = settings_.fill;
  s.loadSeconds = settings_.loadSeconds;
  s.advertSeconds = settings_.advertSeconds;
  s.outcome = settings_.outcome;
  s.loads = loads_;
  s.noFills = noFills_;
  s.shows = shows_;
  s.completed = completed_;
  s.lastEvent = lastEvent_;
  return s;
}

}  // namespace platform
