#pragma once
#include <cstdint>

// Switch on once the wall-clock counters are part of the game.
#define ECONOMY_WITH_COUNTERS 0

#if ECONOMY_WITH_COUNTERS
#include "time/OrvCounterManager.h"
#endif

namespace economy {

// The lifecycle's calls into the wall-clock counters, which are still being put together.
// Everything in economy reaches them through here, so they are switched on in one place.
class PendingLinks {
 public:
  static void SaveCounters() {
#if ECONOMY_WITH_COUNTERS
    if (auto* m = gametime::OrvCounterManager::Instance()) m->SaveCounters();
#endif
  }

  static void CheckRecover(std::int32_t secondsPast) {
#if ECONOMY_WITH_COUNTERS
    if (auto* m = gametime::OrvCounterManager::Instance()) m->CheckRecover(secondsPast);
#else
    (void)secondsPast;
#endif
  }
};

}  // namespace economy
