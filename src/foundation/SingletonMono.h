#pragma once
#include <memory>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/TypeName.h"

namespace foundation {

// A scene component found lazily: Instance() answers the live component of the type in the
// active scene. It never creates one: the scene's assembly makes every component (or, where the
// design has one part make another, that part does, with Create), so a missing one is a fault
// of the assembly. Instance() then says so in the log, once per type, and answers null;
// InstanceIfExists() answers null without a word, for callers that may run without it.
template <typename T>
class SingletonMono : public platform::Component {
 public:
  static T* Instance() {
    T* found = InstanceIfExists();
    if (!found && platform::Scene::Active() && !Cache().reported) {
      Cache().reported = true;
      platform::Log::Error("No {0} in the scene: the scene's assembly makes it", platform::TypeFullName<T>());
    }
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
  // Adds one on an object of its own, named after the type.
  static T* Create(platform::Scene& scene) {
    T* made = scene.CreateObject(platform::TypeFullName<T>())->template AddComponent<T>();
    SetInstance(made);
    return made;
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
    bool reported = false;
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
