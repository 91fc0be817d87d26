#pragma once
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "platform/Clock.h"
#include "platform/KeyValueStore.h"
#include "platform/Random.h"

namespace platform {

// The process-wide bundle of platform services. app/ (or a test fixture) installs each
// service once; the game logic reaches them through Get<T>() or the shorthands below.
// Any service type can be installed, keyed by its type, so a new service needs no change here.
class Services {
 public:
  // Drop every service and install the defaults: an in-memory store, the system clock,
  // a random source seeded with 1, a fresh game clock and resources from "./Config".
  static void Reset();

  template <typename T>
  static T* Get() {
    auto& m = Map();
    auto it = m.find(std::type_index(typeid(T)));
    return it == m.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  // The installed service itself, for one that wraps it and keeps it alive.
  template <typename T>
  static std::shared_ptr<T> GetShared() {
    auto& m = Map();
    auto it = m.find(std::type_index(typeid(T)));
    return it == m.end() ? nullptr : std::static_pointer_cast<T>(it->second);
  }
  template <typename T>
  static T* Install(std::shared_ptr<T> service) {
    Map()[std::type_index(typeid(T))] = service;
    RefreshShortcuts();
    return service.get();
  }
  template <typename T>
  static void Remove() {
    Map().erase(std::type_index(typeid(T)));
    RefreshShortcuts();
  }

  // Closes every service while the rest of the process, the log above all, still works: the
  // save first (its last write may need to report), then the others. The app calls it last.
  static void Shutdown();

  static IKeyValueStore& Store();
  static void SetStore(std::shared_ptr<IKeyValueStore> store);
  static DeviceClock& Clock();
  static GameClock& GameTime();
  static Random& Rng();

 private:
  static std::map<std::type_index, std::shared_ptr<void>>& Map();
  // The store and the clocks are asked for many times a frame; they are kept at hand instead
  // of being looked up by type each time.
  static void RefreshShortcuts();
  struct Shortcuts {
    IKeyValueStore* store = nullptr;
    DeviceClock* clock = nullptr;
    GameClock* gameTime = nullptr;
    Random* rng = nullptr;
  };
  static Shortcuts& Cached();
};

// Process-wide state that a test or the driver's "start" must be able to wipe: singletons,
// static caches and static events register a reset here.
class ProcessState {
 public:
  static void OnReset(std::function<void()> fn);
  static void ResetAll();
};

}  // namespace platform
