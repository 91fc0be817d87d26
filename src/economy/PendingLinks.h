#pragma once
#include <cmath>
#include <cstdint>
#include <string>

#include <fmt/format.h>

// Switch on once the wall-clock counters are part of the game.
#define ECONOMY_WITH_COUNTERS 0

#if ECONOMY_WITH_COUNTERS
#include "time/OrvCounterManager.h"
#endif

namespace economy {

// The wallet's and the lifecycle's calls into pieces of the game that are still being put
// together: the amount formatter and the wall-clock counters. Everything in economy goes
// through here, so each one is switched over in one place.
class PendingLinks {
 public:
  // Gold in unit notation (1.00K, 12.34M, ...).
  static std::string UnitString(double v) {
    if (std::isnan(v)) return "???";
    if (std::isinf(v)) return fmt::format("{:.3G}", v);
    std::string sci = fmt::format("{:.5e}", v);  // d.ddddde+XX after rounding to six digits
    auto epos = sci.find('e');
    int e = std::stoi(sci.substr(epos + 1));
    if (e <= 2) {
      if (v < 1) return fmt::format("{}", static_cast<float>(std::trunc(v * 100)) / 100.0f);
      return fmt::format("{}", static_cast<long long>(std::floor(v)));
    }
    if (e >= 93) return fmt::format("{:.3G}", v);
    static const char* const kSuffix[] = {"K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff",
                                          "gg", "hh", "ii", "jj", "kk", "ll", "mm", "nn", "oo", "pp",
                                          "qq", "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};
    std::string digits;
    for (std::size_t i = 0; i < epos; ++i)
      if (sci[i] >= '0' && sci[i] <= '9') digits += sci[i];
    int r = e % 3;
    std::string out = digits.substr(0, static_cast<std::size_t>(r + 1)) + "." +
                      digits.substr(static_cast<std::size_t>(r + 1), 2);
    if (v < 0) out = "-" + out;
    return out + kSuffix[e / 3 - 1];
  }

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
