#pragma once
#include <memory>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/TypeName.h"

namespace foundation {

// A scene component found lazily: Instance() answers the live component of the type in the
// active scene, or creates an object named after the type's full name and adds one. Null
// only when no scene is active.
template <typename T>
class SingletonMono : public platform::Component {
 public:
  static T* Instance() {
    auto& c = Cache();
    if (c.ptr && c.alive && *c.alive) return c.ptr;
    platform::Scene* s = platform::Scene::Active();
    if (!s) return nullptr;
    T* found = s->FindObjectOfType<T>();
    if (!found) found = s->CreateObject(platform::TypeFullName<T>())->template AddComponent<T>();
    SetInstance(found);
    return found;
  }
  // The live instance if there is one; never creates (for "when the screen exists" calls).
  static T* InstanceIfExists() {
    auto& c = Cache();
    if (c.ptr && c.alive && *c.alive) return c.ptr;
    platform::Scene* s = platform::Scene::Active();
    T* found = s ? s->FindObjectOfType<T>() : nullptr;
    if (found) SetInstance(found);
    return found;
  }
  static void SetInstance(T* instance) {
    auto& c = Cache();
    c.ptr = instance;
    c.alive = instance ? instance->AliveToken() : nullptr;
  }

 private:
  struct Entry {
    T* ptr = nullptr;
    std::shared_ptr<bool> alive;
  };
  static Entry& Cache() {
    static Entry e = [] {
      platform::ProcessState::OnReset([] { Cache() = Entry{}; });
      return Entry{};
    }();
    return e;
  }
};

}  // namespace foundation
