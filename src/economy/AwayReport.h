#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace economy {

// What the game did for the player's time away, as the welcome-back popup tells it: how long
// they were gone, the boxes that really dropped, the gold really paid and the timers that ran
// out. Each part of the catch-up adds what it did as it does it (the boxes come before the
// gold, the timers after it), so nothing is worked out twice or guessed. A second absence
// while the first is still on offer adds to it, as the popup's amount does; the report starts
// over when the game starts, when the offer is settled, and when the game leaves with no
// offer open.
class AwayReport {
 public:
  // The timers' names as the report keeps them: a counter's id, or one of these.
  static constexpr const char* DoubleMoney = "DoubleMoney";
  static constexpr const char* FreeGift = "FreeGift";

  struct Summary {
    std::int64_t seconds = 0;
    // Of those, the seconds the gold was paid for (the two-hour cap cuts a long absence), and
    // the seconds of them that double money paid twice.
    std::int64_t paidSeconds = 0;
    std::int64_t doubledSeconds = 0;
    std::int32_t boxesDropped = 0;
    double goldEarned = 0;
    // In the order they ran out, each once.
    std::vector<std::string> timersEnded;
  };

  static const Summary& Current();
  // Changes with every addition and every clearing: a screen that shows the report redraws
  // when it differs from what it drew.
  static std::uint64_t Version();
  static bool Empty();

  static void Clear();
  static void AddSeconds(std::int64_t seconds, std::int64_t paidSeconds, std::int64_t doubledSeconds);
  static void AddBoxes(std::int32_t count);
  static void AddGold(double gold);
  static void AddTimerEnded(const std::string& name);
};

}  // namespace economy
