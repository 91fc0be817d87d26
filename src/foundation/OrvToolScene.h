#pragma once
#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace foundation {

// The scene operations of the general utility class (OrvTool derives from this).
class OrvToolScene {
 public:
  // Depth-first by name, the node itself first, children in order; null when absent.
  static platform::GameObject* FindChild(platform::GameObject* node, const std::string& childName);

  // Every component of type T on the object and, depth-first, on its descendants.
  template <typename T>
  static std::vector<T*> FindAllComponents(platform::GameObject* obj, std::vector<T*>* list = nullptr) {
    std::vector<T*> local;
    std::vector<T*>& out = list ? *list : local;
    if (obj) Collect(obj, out);
    return out;
  }

  static platform::Vector3 GetBoundingSize(platform::GameObject* obj);
  static void ScaleParticleValues(platform::GameObject* parent, float scaleValue);
  static float GetGravityScale();
  // Nothing to collect: objects are freed at the end of each frame and the art is loaded once.
  static void ClearMemory() {}

 private:
  template <typename T>
  static void Collect(platform::GameObject* o, std::vector<T*>& out) {
    for (auto& c : o->components())
      if (!c->IsDestroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto* ch : o->children()) Collect(ch, out);
  }
};

}  // namespace foundation
