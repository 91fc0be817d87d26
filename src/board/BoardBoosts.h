#pragma once

namespace board {

// What the boosts above the board change in it: how fast and how much its pets earn, and
// whether the spawner drops boxes without a wait while pets are merged automatically. The perks
// manager installs itself here as it is created (and removes itself as it goes); without it the
// board runs at its plain rates.
class IBoardBoosts {
 public:
  virtual ~IBoardBoosts() = default;
  // The earning cycle is divided by this.
  virtual float SpeedUpRatio() const = 0;
  // Each earning is multiplied by this.
  virtual double TotalMoneyXRate() const = 0;
  virtual bool IsAutoComposing() const = 0;
};

namespace Boosts {
void Install(const IBoardBoosts* boosts);
// Removes the one given, if it is still the installed one.
void Uninstall(const IBoardBoosts* boosts);
float SpeedUpRatio();      // 1 without boosts
double TotalMoneyXRate();  // 1 without boosts
bool IsAutoComposing();    // false without boosts
}  // namespace Boosts

}  // namespace board
