#pragma once
#include <memory>
#include <vector>

#include "board/BoardBoosts.h"
#include "foundation/SingletonMono.h"
#include "platform/Event.h"
#include "state/CostInfo.h"
#include "state/PetManager.h"
#include "time/OrvTimeBasedCounter.h"

namespace boosts {

// The one place that knows which boosts run and how strong they are: six wall-clock counters,
// the persisted multipliers that go with them and the three upgrade tables. Every rate is
// recomputed from the saved values on each query, so a change anywhere shows at once.
class PerksManager : public foundation::SingletonMono<PerksManager>, public state::IPetPriceDiscount {
 public:
  std::vector<state::CostInfo> CostConfig_GlobalMoneyEarn;
  std::vector<state::CostInfo> CostConfig_BuyPetDiscount;
  std::vector<state::CostInfo> CostConfig_OfflineAdd;

  // Raised every second once the speed-up is worked out: the HUD then draws the bread maker's
  // mark and the tap boosts' buttons with their seconds.
  static inline platform::Event<> OnPerksChecked;

  // The counters, each created on first use and kept for the manager's life. They need the
  // manager in the scene (the lifecycle makes it); the rates below work without it, with no
  // timed boost running.
  static gametime::OrvTimeBasedCounter& SpeedUpTimer();
  static gametime::OrvTimeBasedCounter& SpeedUpTimer4X();
  static gametime::OrvTimeBasedCounter& SpeedUpTimerX();
  static gametime::OrvTimeBasedCounter& MoneyXTimer();
  static gametime::OrvTimeBasedCounter& TapOpenAllBoxTimer();
  static gametime::OrvTimeBasedCounter& TapMergePetTimer();

  // Persisted multipliers (stage-prefixed floats, default 1).
  static float SpeedUpRatio();
  static void SetSpeedUpRatio(float v);
  static float SpeedUpMultiplyTimes();
  static void SetSpeedUpMultiplyTimes(float v);
  static float SpeedUpMultiplyTimesAdd();
  static void SetSpeedUpMultiplyTimesAdd(float v);
  static float SpeedUpXMultiplyTimesAdd();
  static void SetSpeedUpXMultiplyTimesAdd(float v);

  // Derived rates.
  static float TotalSpeedUpMultiplyTimes();
  static double TotalSpeedXRate();
  static double TotalMoneyXRate();
  static double TotalMoneyEarnRate();
  static double MoneyEarnGlobalRate();
  static double BuyPetDiscount();
  static double OfflineEarnAdd();

  // The pet prices' discount while this manager runs (BuyPetDiscount).
  double PetPriceDiscount() const override { return BuyPetDiscount(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void LoadCostTables();
  void CheckSpeedUp();
  void OnAdsBegin();
  void OnAdsEnd();

 private:
  static gametime::OrvTimeBasedCounter& Counter(std::unique_ptr<gametime::OrvTimeBasedCounter> PerksManager::*slot,
                                                const char* id, int capacity, int longest = 0);
  static int TapBoostCapacity();
  // Whether that counter runs; without a perks manager in the scene none does.
  static bool Runs(gametime::OrvTimeBasedCounter& (*counter)());
  static double RowValue(const std::vector<state::CostInfo>& table, int level);

  std::unique_ptr<gametime::OrvTimeBasedCounter> speedUp_, speedUp4X_, speedUpX_, moneyX_, tapOpenAll_, tapMerge_;
  // The board's view of the boosts, installed while this manager lives.
  struct BoardBoosts : board::IBoardBoosts {
    float SpeedUpRatio() const override { return PerksManager::SpeedUpRatio(); }
    double TotalMoneyXRate() const override { return PerksManager::TotalMoneyXRate(); }
    bool IsAutoComposing() const override;
  } boardBoosts_;
  std::uint64_t adsBeginToken_ = 0, adsEndToken_ = 0;
};

}  // namespace boosts
