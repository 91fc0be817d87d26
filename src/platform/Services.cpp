/*
 * Keeps the services in a map keyed by type, with raw pointers to the four most used ones cached
 * beside it. Each change to the map is followed by RefreshShortcuts, since a cached pointer does
 * not keep its service alive. The accessors try the cache first and install a default when nothing
 * is there.
 */
#include "platform/Services.h"

#include <vector>

#include "platform/MemoryStore.h"
#include "platform/Presentation.h"
#include "platform/Resources.h"

namespace platform {

std::map<std::type_index, std::shared_ptr<void>>& Services::Map() {
  static std::map<std::type_index, std::shared_ptr<void>> m;
  return m;
}

Services::Shortcuts& Services::Cached() {
  static Shortcuts s;
  return s;
}

void Services::RefreshShortcuts() {
  auto& c = Cached();
  auto* store = Get<std::shared_ptr<IKeyValueStore>>();
  // The store's entry is a shared_ptr held inside another one, hence the second step to reach the
  // object.
  c.store = store ? store->get() : nullptr;
  c.clock = Get<DeviceClock>();
  c.gameTime = Get<GameClock>();
  c.rng = Get<Random>();
}

void Services::Reset() {
  Map().clear();
  // Nulls the shortcuts before the defaults are built, so none points at a destroyed service
  // meanwhile.
  RefreshShortcuts();
  SetStore(std::make_shared<MemoryStore>());
  Install(std::make_shared<DeviceClock>());
  Install(std::make_shared<GameClock>());
  Install(std::make_shared<Random>(1));
  Install<IResources>(std::make_shared<FolderResources>("."));
}

void Services::Shutdown() {
  auto& m = Map();
  m.erase(std::type_index(typeid(std::shared_ptr<IKeyValueStore>)));
  // Clears the store's shortcut before the remaining services are destroyed.
  RefreshShortcuts();
  m.clear();
  RefreshShortcuts();
}

IKeyValueStore& Services::Store() {
  if (auto* cached = Cached().store) return *cached;
  auto* s = Get<std::shared_ptr<IKeyValueStore>>();
  if (!s) {
    // Installs the whole default set, replacing the other services too, unlike the clocks and the
    // random source, which install only themselves.
    Reset();
    s = Get<std::shared_ptr<IKeyValueStore>>();
  }
  return **s;
}

void Services::SetStore(std::shared_ptr<IKeyValueStore> store) {
  Install(std::make_shared<std::shared_ptr<IKeyValueStore>>(std::move(store)));
}

DeviceClock& Services::Clock() {
  if (auto* cached = Cached().clock) return *cached;
  if (!Get<DeviceClock>()) Install(std::make_shared<DeviceClock>());
  return *Get<DeviceClock>();
}

GameClock& Services::GameTime() {
  if (auto* cached = Cached().gameTime) return *cached;
  if (!Get<GameClock>()) Install(std::make_shared<GameClock>());
  return *Get<GameClock>();
}

Random& Services::Rng() {
  if (auto* cached = Cached().rng) return *cached;
  if (!Get<Random>()) Install(std::make_shared<Random>(1));
  return *Get<Random>();
}

namespace {
// Built on first use, so a static initialiser in another file can register at any time.
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> r;
  return r;
}
}  // namespace

void ProcessState::OnReset(std::function<void()> fn) { Resets().push_back(std::move(fn)); }
void ProcessState::ResetAll() {
  Presentation::Reset();
  for (auto& f : Resets()) f();
}

}  // namespace platform
