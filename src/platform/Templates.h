#pragma once
#include <functional>
#include <string>

namespace platform {

class GameObject;
class Scene;

// "Prefabs": factory functions that build an object tree, registered under a resource path
// ("Prefabs/UI/MoneyEarn"). Instantiate builds a fresh copy under the given parent.
using Template = std::function<GameObject*(Scene& scene, GameObject* parent)>;

class Templates {
 public:
  static void Register(const std::string& path, Template factory);
  static bool Has(const std::string& path);
  static Template Get(const std::string& path);
  // Null when no template is registered under the path or no scene is active.
  static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
};

}  // namespace platform
