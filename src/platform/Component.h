#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/Timers.h"

namespace platform {

class GameObject;
class Transform;
class Scene;

// A pointer event on a touched object: press, drag, release, click. Positions are screen pixels.
struct PointerEvent {
  Vector2 position;
  Vector2 pressPosition;
  GameObject* target = nullptr;
};

// Base of every component. Lifecycle hooks run in this fixed order:
//   Awake (on creation, or at first activation of an inactive object)
//   OnEnable (after Awake, and whenever it becomes enabled and active again)
//   Start (once, before its first Update)
//   Update / FixedUpdate / LateUpdate (each frame while enabled and active)
//   OnApplicationPause(true|false), OnApplicationQuit (app notifications, to every live component)
//   OnDisable (when disabled, deactivated or before destruction)
//   OnDestroy (once, when destroyed or when the scene ends)
// Waits, delays and sequences started through the component belong to it: they are cancelled
// when it is destroyed or its object is deactivated.
class Component {
 public:
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled, not destroyed, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyed_; }
  // Stays true until the component is destroyed; lets a cache tell a freed component apart.
  const std::shared_ptr<bool>& AliveToken() const { return alive_; }

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base per-frame hooks do nothing; the first call tells the scene that this component
  // has no such hook, and the scene stops calling it (most components only react to events).
  virtual void Update() { frameHooks_ &= ~kUpdateHook; }
  virtual void FixedUpdate() { frameHooks_ &= ~kFixedUpdateHook; }
  virtual void LateUpdate() { frameHooks_ &= ~kLateUpdateHook; }
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Input on this object's hit area.
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  // Whether this component wants pointer events (lets the router skip plain components).
  virtual bool HandlesPointer() const { return false; }
  // Which of the widgets the renderer knows a component is (its own class or one it derives
  // from): asked once a frame for every component on screen, where trying each type in turn
  // would cost a cast apiece.
  enum class Widget : unsigned char { None, Image, Text, Slider, Button, ScrollRect, Canvas };
  virtual Widget widget() const { return Widget::None; }

  // Waits on the game clock, owned by this component.
  TimerHandle After(float delaySeconds, std::function<void()> fn);
  TimerHandle Repeat(float firstDelay, float period, std::function<void()> fn);
  TimerHandle Run(Routine routine);
  void CancelTimers();

  float DeltaTime() const;

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
  bool destroyed_ = false;
  std::uint64_t order_ = 0;
  static constexpr std::uint8_t kUpdateHook = 1, kFixedUpdateHook = 2, kLateUpdateHook = 4;
  std::uint8_t frameHooks_ = kUpdateHook | kFixedUpdateHook | kLateUpdateHook;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
