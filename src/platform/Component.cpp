/*
 * Connects a component to its object, scene and timers. Delays and repeats are built as routines
 * and go through Run, which gives them to the scene's scheduler with this component as owner.
 * CancelTimers relies on that owner to find them.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"

namespace platform {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }
const std::string& Component::name() const { return owner_->name(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on || destroyed_) return;
  enabled_ = on;
  // Before Awake or on an inactive object only the flag changes; no hook runs from here.
  if (!awoken_ || !owner_->activeInHierarchy()) return;
  if (on && !started_) scene().QueueStart(this);
  if (on && !enabledCalled_) {
    // Set before the call, so an OnEnable that disables its own component still gets the matching
    // OnDisable.
    enabledCalled_ = true;
    OnEnable();
  } else if (!on && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

TimerHandle Component::After(float delaySeconds, std::function<void()> fn) {
  return Run(Routine().Wait(delaySeconds).Then(std::move(fn)));
}

TimerHandle Component::Repeat(float firstDelay, float period, std::function<void()> fn) {
  Routine r;
  if (firstDelay > 0) r.Wait(firstDelay);
  // Marked after the first wait, so firstDelay is waited only once: 2 and a period of 5 run fn at
  // about 2, 7 and 12 seconds.
  std::size_t loop = r.Here();
  r.Then(std::move(fn)).Wait(period).LoopFrom(loop);
  return Run(std::move(r));
}

TimerHandle Component::Run(Routine routine) {
  if (destroyed_) return {};
  return scene().scheduler().Add(this, Services::GameTime().Time(), std::move(routine));
}

void Component::CancelTimers() { scene().scheduler().CancelOwner(this); }

float Component::DeltaTime() const { return Services::GameTime().DeltaTime(); }

}  // namespace platform
