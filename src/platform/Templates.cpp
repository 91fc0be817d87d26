/*
 * Maps paths to factory functions and builds objects by running a factory against the active
 * scene. The map is created on first use and emptied on process reset, so templates must be
 * registered again afterwards.
 */
#include "platform/Templates.h"

#include <map>

#include "platform/Scene.h"
#include "platform/Services.h"

namespace platform {
namespace {
std::map<std::string, Template>& Registry() {
  static std::map<std::string, Template> r = [] {
    ProcessState::OnReset([] { Registry().clear(); });
    return std::map<std::string, Template>();
  }();
  return r;
}
}  // namespace

// Registering a path again replaces the earlier factory.
void Templates::Register(const std::string& path, Template factory) { Registry()[path] = std::move(factory); }
bool Templates::Has(const std::string& path) { return Registry().count(path) != 0; }
Template Templates::Get(const std::string& path) {
  auto it = Registry().find(path);
  return it == Registry().end() ? Template() : it->second;
}
GameObject* Templates::Instantiate(const std::string& path, GameObject* parent) {
  auto t = Get(path);
  Scene* s = Scene::Active();
  if (!t || !s) return nullptr;
  return t(*s, parent);
}

}  // namespace platform
