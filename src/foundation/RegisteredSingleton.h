#pragma once
#include <memory>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/TypeName.h"

namespace foundation {

namespace detail {

// Shared machinery of the registering patterns. `Replace` decides whether a newer object takes
// over (Phonenix, NoInit) or is destroyed (TSingleton); `Create` whether Instance() creates one.
// `Base` is the component class the singleton is (a popup is a ui::Popup), so every kind of
// component is a single instance the same way.
template <typename T, bool Replace, bool Create, typename Base = platform::Component>
class RegisteredSingleton : public Base {
 public:
  static T* Instance() {
    auto& r = Registered();
    if (r.ptr && r.alive && *r.alive) return r.ptr;
    r = {};
    if (!Create) return nullptr;
    platform::Scene* s = platform::Scene::Active();
    if (!s) return nullptr;
    s->CreateObject(platform::TypeShortName<T>())->template AddComponent<T>();
    return Registered().ptr;
  }
  static bool IsSingletonCreated() {
    auto& r = Registered();
    return r.ptr && r.alive && *r.alive;
  }

  void Awake() final {
    auto& r = Registered();
    bool taken = r.ptr && r.alive && *r.alive && r.ptr != this;
    if (taken && !Replace) {
      this->scene().Destroy(&this->gameObject());
      return;
    }
    r.ptr = static_cast<T*>(this);
    r.alive = this->AliveToken();
    SingletonAwake();
  }
  void OnDestroy() final {
    auto& r = Registered();
    if (r.ptr == this) r = {};
    SingletonDestroy();
  }

  // The creation hook and the destruction hook, in that slot order.
  virtual void SingletonAwake() {}
  virtual void SingletonDestroy() {}

 private:
  struct Entry {
    T* ptr = nullptr;
    std::shared_ptr<bool> alive;
  };
  static Entry& Registered() {
    static Entry e = [] {
      platform::ProcessState::OnReset([] { Registered() = Entry{}; });
      return Entry{};
    }();
    return e;
  }
};

}  // namespace detail

}  // namespace foundation
