#pragma once
#include <limits>

#include "foundation/Saturating.h"
#include "foundation/SingletonMono.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace economy {

// The live wallet and progress: gold (held in memory, stored every 0.2 s), diamonds,
// experience and player level. It holds no widget: the HUD draws it when the saved gold and
// diamonds change (PlayerPrefsManager's OnMoneyChange and OnDiamondChanged) and when it tells of
// a new level or experience.
class GameInfo : public foundation::SingletonMono<GameInfo> {
 public:
  // Period of the gold refresh loop.
  static constexpr float delay = 0.2f;

  // The player level changed (restored or reached); raised once it is stored.
  static inline platform::Event<int> OnLevelChange;
  // A level set in play, once the saved game has been restored: the board adds the level's
  // stand and the level achievement counts it (neither needs the other first).
  static inline platform::Event<int> OnLevelUp;
  // The experience changed; raised once it is stored (and the level it may have brought).
  static inline platform::Event<> OnExpChange;

  double RealTimeMoney = 0;
  bool moneyChanged = false;
  int diamond = 0;
  int exp = 0;
  int level = 1;

  double Money() const { return RealTimeMoney; }
  // The wallet never holds a debt or something that is not an amount: a negative result is no
  // gold, and a result that is not a finite number leaves the gold as it was.
  void SetMoney(double v) {
    if (!(v >= 0 && v <= std::numeric_limits<double>::max())) v = UnsoundMoney(v);
    // What comes in counts towards the gold earned in all, stored with the gold.
    if (v > RealTimeMoney) earnedUnstored_ += v - RealTimeMoney;
    RealTimeMoney = v;
    moneyChanged = true;
  }
  int Diamond() const { return diamond; }
  void SetDiamond(int v);
  int Exp() const { return exp; }
  void SetExp(int value);
  int Level() const { return level; }
  void SetLevel(int value);

  void Awake() override;
  void Start() override;
  // Gold earned since the last 0.2 s store must not be lost when the app stops.
  void OnApplicationPause(bool paused) override {
    if (paused) RefreshMoney();
  }
  void OnApplicationQuit() override { RefreshMoney(); }
  // Stores the gold now when it changed, instead of at the next 0.2 s pass. A player
  // action (PlayerAction) calls it so the gold it spent or granted is stored with it.
  void StoreMoney() { RefreshMoney(); }
  void DoFlyExp(int addExp, platform::Vector3 spawnPos);
  // The two steps of the experience gain; the second adds the experience on its first step.
  void PlayFlyExp(int addExp, platform::Vector3 spawnPos);
  void PlayScaleExp(int addExp);
  void DebugAddExp(int addExp) { SetExp(foundation::AddSaturated(exp, addExp)); }

 private:
  double UnsoundMoney(double v);
  void RefreshMoney();
  bool warnedUnsoundMoney_ = false;
  double earnedUnstored_ = 0;
};

}  // namespace economy
