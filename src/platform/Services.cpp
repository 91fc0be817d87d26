#include "platform/Services.h"

#include <vector>

#include "platform/MemoryStore.h"
#include "platform/Resources.h"

namespace platform {

std::map<std::type_index, std::shared_ptr<void>>& Services::Map() {
  static std::map<std::type_index, std::shared_ptr<void>> m;
  return m;
}

void Services::Reset() {
  Map().clear();
  SetStore(std::make_shared<MemoryStore>());
  Install(std::make_shared<DeviceClock>());
  Install(std::make_shared<GameClock>());
  Install(std::make_shared<Random>(1));
  Install<IResources>(std::make_shared<FolderResources>("."));
}

IKeyValueStore& Services::Store() {
  auto* s = Get<std::shared_ptr<IKeyValueStore>>();
  if (!s) {
    Reset();
    s = Get<std::shared_ptr<IKeyValueStore>>();
  }
  return **s;
}

void Services::SetStore(std::shared_ptr<IKeyValueStore> store) {
  Install(std::make_shared<std::shared_ptr<IKeyValueStore>>(std::move(store)));
}

DeviceClock& Services::Clock() {
  if (!Get<DeviceClock>()) Install(std::make_shared<DeviceClock>());
  return *Get<DeviceClock>();
}

GameClock& Services::GameTime() {
  if (!Get<GameClock>()) Install(std::make_shared<GameClock>());
  return *Get<GameClock>();
}

Random& Services::Rng() {
  if (!Get<Random>()) Install(std::make_shared<Random>(1));
  return *Get<Random>();
}

namespace {
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> r;
  return r;
}
}  // namespace

void ProcessState::OnReset(std::function<void()> fn) { Resets().push_back(std::move(fn)); }
void ProcessState::ResetAll() {
  for (auto& f : Resets()) f();
}

}  // namespace platform
