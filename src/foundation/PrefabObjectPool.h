#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/Templates.h"

namespace foundation {

// Instances of templates kept for reuse: returned objects are parked far off screen and
// handed out again, as they are, by the next CreateFromPrefab of the same path.
class PrefabObjectPool {
 public:
  struct Idle {
    platform::GameObject* obj;
    std::shared_ptr<bool> alive;
  };
  static constexpr platform::Vector3 OutOfScreenPos{-10000, -10000, 0};

  static platform::GameObject* CreateFromPrefab(const std::string& prefabPath, platform::GameObject* parent);
  static void Destroy(platform::GameObject* obj, const std::string& prefabPath);
  static std::size_t IdleCount(const std::string& prefabPath);

  static std::map<std::string, platform::Template>& _PrefabPool();
  static std::map<std::string, std::deque<Idle>>& _PrefabObjectPool();
};

}  // namespace foundation
