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
template <typename T, bool Replace, bool Create>
class RegisteredSingleton : public platform::Component {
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
      scene().Destroy(&gameObject());
      return;
    }
    r.ptr = static_cast<T*>(this);
    r.alive = AliveToken();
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
