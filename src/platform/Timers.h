#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Component;

// A multi-step sequence on the game clock: waits, actions and waits for a condition, run in
// order; optionally looping back to a step. Built with the fluent calls, run through
// Component::Run.
class Routine {
 public:
  Routine& Wait(float seconds);
  Routine& Then(std::function<void()> action);
  // Wait until the predicate is true (checked once per frame).
  Routine& WaitUntil(std::function<bool()> predicate);
  // After the last step, continue from step `index` (0 = from the start) forever.
  Routine& LoopFrom(std::size_t index);
  // Marks the position the next LoopFrom(Here()) jumps to.
  std::size_t Here() const { return steps_.size(); }

 private:
  friend class Scheduler;
  struct Step {
    enum class Kind { Wait, Action, Until } kind;
    float seconds = 0;
    std::function<void()> action;
    std::function<bool()> until;
  };
  std::vector<Step> steps_;
  bool loops_ = false;
  std::size_t loopFrom_ = 0;
};

// Handle to a running wait; cancelling an ended one is harmless.
class TimerHandle {
 public:
  TimerHandle() = default;
  explicit TimerHandle(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {}
  void Cancel() {
    if (alive_) *alive_ = false;
  }
  bool IsActive() const { return alive_ && *alive_; }

 private:
  std::shared_ptr<bool> alive_;
};

// Runs every component's waits and sequences on the game clock, once per frame.
class Scheduler {
 public:
  TimerHandle Add(Component* owner, double now, Routine routine);
  // Fires what is due at `now`; each entry advances at most one step per wait per frame.
  void Tick(double now);
  void CancelOwner(const Component* owner);
  void Clear() { entries_.clear(); }
  std::size_t Count() const;

 private:
  struct Entry {
    Component* owner;
    std::shared_ptr<bool> alive;
    Routine routine;
    std::size_t step = 0;
    double wakeAt = 0;  // when the current wait step ends
    bool waiting = false;
  };
  void Advance(Entry& e, double now);
  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace platform
