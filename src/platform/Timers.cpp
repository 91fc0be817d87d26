/*
 * Runs routines of actions, waits and conditions step by step on a clock supplied by the caller.
 * Add runs a new routine up to its first unmet wait or condition, and Tick resumes it from there.
 * A shared alive flag marks entries as finished or cancelled, and Tick erases the dead ones after
 * its pass.
 */
#include "platform/Timers.h"

#include <algorithm>

namespace platform {

Routine& Routine::Wait(float seconds) {
  steps_.push_back({Step::Kind::Wait, seconds, nullptr, nullptr});
  return *this;
}
Routine& Routine::Then(std::function<void()> action) {
  steps_.push_back({Step::Kind::Action, 0, std::move(action), nullptr});
  return *this;
}
Routine& Routine::WaitUntil(std::function<bool()> predicate) {
  steps_.push_back({Step::Kind::Until, 0, nullptr, std::move(predicate)});
  return *this;
}
// The index counts steps from zero; one at or past the end makes the routine finish instead of
// looping.
Routine& Routine::LoopFrom(std::size_t index) {
  loops_ = true;
  loopFrom_ = index;
  return *this;
}

TimerHandle Scheduler::Add(Component* owner, double now, Routine routine) {
  auto e = std::make_unique<Entry>();
  e->owner = owner;
  e->alive = std::make_shared<bool>(true);
  e->routine = std::move(routine);
  TimerHandle h(e->alive);
  // The entry is heap-allocated, so this reference survives list growth when a leading action adds
  // another routine.
  Entry& ref = *e;
  entries_.push_back(std::move(e));
  // Leading actions run at once, as a coroutine's body does until its first wait.
  Advance(ref, now);
  return h;
}

void Scheduler::Advance(Entry& e, double now) {
  auto& steps = e.routine.steps_;
  // Bounded so a looping routine without any wait cannot hang a frame.
  for (std::size_t guard = 0; guard < steps.size() * 2 + 2 && *e.alive; ++guard) {
    if (e.step >= steps.size()) {
      if (e.routine.loops_ && e.routine.loopFrom_ < steps.size()) {
        e.step = e.routine.loopFrom_;
      } else {
        *e.alive = false;
        return;
      }
    }
    auto& s = steps[e.step];
    switch (s.kind) {
      case Routine::Step::Kind::Action:
        // Moves on before the call, so an action that throws is not repeated on the next tick.
        ++e.step;
        if (s.action) {
          auto act = s.action;
          act();
        }
        break;
      case Routine::Step::Kind::Wait:
        if (!e.waiting) {
          e.waiting = true;
          // Timing starts when the step is reached: Wait(2) reached at 10 wakes at 12, but if the
          // next tick comes at 12.3, a following Wait(2) ends at 14.3.
          e.wakeAt = now + s.seconds;
        }
        if (now + 1e-9 < e.wakeAt) return;
        e.waiting = false;
        ++e.step;
        break;
      case Routine::Step::Kind::Until:
        if (s.until && !s.until()) return;
        ++e.step;
        break;
    }
  }
}

void Scheduler::Tick(double now) {
  // Entries added while ticking wait for the next frame.
  std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (!*e.alive) continue;
    auto& steps = e.routine.steps_;
    if (e.step < steps.size() && steps[e.step].kind == Routine::Step::Kind::Wait && e.waiting &&
        now + 1e-9 < e.wakeAt)
      continue;
    Advance(e, now);
  }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](auto& e) { return !*e->alive; }),
                 entries_.end());
}

// Clears flags without erasing, so an action may call this during Tick without shifting the
// indices. A null owner cancels the entries added without one.
void Scheduler::CancelOwner(const Component* owner) {
  for (auto& e : entries_)
    if (e->owner == owner) *e->alive = false;
}

std::size_t Scheduler::Count() const {
  return std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return *e->alive; });
}

}  // namespace platform
