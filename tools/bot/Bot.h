#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bot/SessionPlan.h"
#include "platform/DateTime.h"

namespace app {
class Driver;
}
namespace platform {
class GameObject;
}
namespace ui {
class Popup;
}

namespace bot {

// One look at the game, taken while it runs.
struct Sample {
  double day = 0;        // calendar days since the first start
  double playHours = 0;  // hours spent in sessions
  int playerLevel = 1;
  int bestPet = 1;     // the highest pet level ever reached
  double gold = 0;     // held
  double earned = 0;   // taken in since the first start (the game's own total)
  double earning = 0;  // gold a second, as the HUD's earning line shows it
};

// What the bot did, counted as it did it.
struct Moves {
  long spawnerTaps = 0;
  long boxesOpened = 0;
  long merges = 0;
  long petsBought = 0;
  long offersTaken = 0;  // adverts watched for a boost or a reward, balloons, gifts, daily rewards
  long popupsClosed = 0;
};

// Plays the real game scene, headless, through the automation driver, as a simple player
// would: one move a second of play, the first of these that applies.
//   0. Something new on screen (a popup, a tutorial lesson) is read for two seconds first.
//   1. The tutorial: do what it points at.
//   2. A popup is open: buy in the shop (5.), take the shop's free gift, claim the daily
//      reward; with adverts on, also watch the advert for what a popup offers (the welcome-back
//      double, the balloon's boost, the slot box's better pet); otherwise close the popup.
//   3. Take what the HUD offers: the daily reward, a running tap boost (open all boxes, merge
//      all), and with adverts on the balloon.
//   4. Open a box.
//   5. Merge the lowest pair of equal pets (below level 50).
//   6. With a free stand, buy the best pet the gold affords: the gold row whose pet earns the
//      most for its price (the game's own table and the shop's price); the shop stays open
//      while there is more to buy.
//   7. Tap the spawner while a stand is free.
// It never spends diamonds, buys nothing with real money, and leaves the permanent upgrades
// and the achievements alone. Between sessions the game is quit and the clock jumps to the
// next session's start, where the game starts again on the same save.
class Bot {
 public:
  struct Options {
    SessionPlan plan;
    std::uint64_t seed = 1;
    platform::DateTime start{2026, 3, 2, 8, 0, 0};
    double sampleSeconds = 60;  // a sample every so many seconds of play, and at each session's end
    bool adverts = false;       // also watch every advert the game offers a reward or a boost for
    // Every move as the driver line it was: a script `tindlers --headless --script` replays.
    std::ostream* trace = nullptr;
  };
  static constexpr double MoveSeconds = 1;
  static constexpr int ReadMoves = 2;

  // The services the game needs for a bot's run, installed for this process: the save in
  // memory, silent sound, simulated adverts, store and desktop services, and the data tables
  // from `resourceDir` (empty: next to the executable, else the working folder). Empty when
  // the game can be played, else the reason.
  static std::string InstallServices(const std::string& resourceDir);

  explicit Bot(Options options);
  ~Bot();

  // Plays the whole plan. `progress` hears the share of play done (0 to 1) and the latest
  // sample after every sample taken. Stops early, with `stop` returning true (checked at each
  // sample). False, with the reason, when the game could not be played.
  bool Run(const std::function<void(double, const Sample&)>& progress, const std::function<bool()>& stop,
           std::string* error);

  const std::vector<Sample>& Samples() const { return samples_; }
  const Moves& Counted() const { return moves_; }
  const Options& options() const { return options_; }

 private:
  bool Do(const std::string& line);
  void Trace(const std::vector<std::string>& words, const std::string& line);
  bool Click(platform::GameObject* obj);
  static bool Clickable(platform::GameObject* obj);
  bool PlaySession(const SessionPlan::Session& s, double playedBefore,
                   const std::function<void(double, const Sample&)>& progress, const std::function<bool()>& stop);
  void Move();
  // True while what is on screen is new to the bot: it reads for ReadMoves moves first.
  bool Reading(const std::string& what);
  bool Tutorial();
  bool Popups();
  bool HandlePopup(ui::Popup* popup);
  bool Shop(bool open);
  bool Offers();
  bool OpenBox();
  bool Merge();
  bool TapSpawner();
  Sample Look(double played) const;

  Options options_;
  std::ostringstream out_, err_;
  std::unique_ptr<app::Driver> driver_;
  std::vector<Sample> samples_;
  Moves moves_;
  std::string failure_;
  long traceFrames_ = 0;  // frames run since the last line traced
  // What the bot is looking at (a popup, a lesson) and for how many moves; a popup with no way
  // out for a minute stops the run.
  std::string seen_;
  int seenMoves_ = 0;
};

}  // namespace bot
