/*
 * Hands out instances of templates by path and takes them back for reuse. Two maps share the path
 * as key: one caches templates, the other queues idle objects. CreateFromPrefab prefers the queue
 * and builds a new instance only when it is empty; Destroy parks an object instead of freeing it.
 */
#include "foundation/PrefabObjectPool.h"

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Services.h"

namespace foundation {

std::map<std::string, platform::Template>& PrefabObjectPool::_PrefabPool() {
  static std::map<std::string, platform::Template> m = [] {
    platform::ProcessState::OnReset([] { _PrefabPool().clear(); });
    return std::map<std::string, platform::Template>();
  }();
  return m;
}

std::map<std::string, std::deque<PrefabObjectPool::Idle>>& PrefabObjectPool::_PrefabObjectPool() {
  static std::map<std::string, std::deque<Idle>> m = [] {
    platform::ProcessState::OnReset([] { _PrefabObjectPool().clear(); });
    return std::map<std::string, std::deque<Idle>>();
  }();
  return m;
}

platform::GameObject* PrefabObjectPool::CreateFromPrefab(const std::string& prefabPath,
                                                         platform::GameObject* parent) {
  auto& templates = _PrefabPool();
  auto t = templates.find(prefabPath);
  // Loaded once per path and kept, also when there was nothing to load.
  if (t == templates.end()) t = templates.emplace(prefabPath, platform::Templates::Get(prefabPath)).first;
  // Indexing creates the queue even when nothing is built; Destroy accepts only paths that have
  // one.
  auto& idle = _PrefabObjectPool()[prefabPath];
  // A pooled object may have died with its parent since it was parked.
  while (!idle.empty() && !*idle.front().alive) idle.pop_front();
  // Oldest first. The parent argument is not applied to a reused object.
  if (!idle.empty()) {
    platform::GameObject* obj = idle.front().obj;
    idle.pop_front();
    return obj;
  }
  platform::Scene* scene = platform::Scene::Active();
  if (!t->second || !scene) return nullptr;
  return t->second(*scene, parent);
}

// Park an object once per use: a second call would queue it twice and hand it to two callers. It
// is moved off screen even if the path is unknown.
void PrefabObjectPool::Destroy(platform::GameObject* obj, const std::string& prefabPath) {
  if (!obj) return;
  obj->transform().SetPosition(OutOfScreenPos);
  auto& pools = _PrefabObjectPool();
  auto it = pools.find(prefabPath);
  if (it == pools.end()) {
    platform::Log::Error("Object prefab not found:{0}", obj->name());
    return;
  }
  it->second.push_back({obj, obj->AliveToken()});
}

// May include objects that have died, since dead entries are dropped only from the front during
// CreateFromPrefab.
std::size_t PrefabObjectPool::IdleCount(const std::string& prefabPath) {
  auto& pools = _PrefabObjectPool();
  auto it = pools.find(prefabPath);
  return it == pools.end() ? 0 : it->second.size();
}

}  // namespace foundation
