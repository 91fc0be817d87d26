#include "economy/GameInfo.h"

#include <cmath>
#include <limits>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/StoreTransaction.h"
#include "state/LevelManager.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/Screens.h"

namespace economy {

using state::PlayerPrefsManager;

namespace {

// The level table holds only the game scene's levels.
constexpr int kStage = 1;
constexpr int kShopHintLevel = 3;

// The wallet's notifications are process-wide: a fresh start (or test) begins with no listeners.
const bool kEventsReset = [] {
  platform::ProcessState::OnReset([] {
    GameInfo::OnLevelChange.Clear();
    GameInfo::OnExpChange.Clear();
    GameInfo::OnLevelUp.Clear();
  });
  return true;
}();

}  // namespace

void GameInfo::Awake() { SetInstance(this); }

void GameInfo::Start() {
  Repeat(delay, delay, [this] { RefreshMoney(); });
}

void GameInfo::RefreshMoney() {
  if (!moneyChanged) return;
  // The gold and the total it adds to are kept together, or a kill between them would count
  // the same gold twice or not at all.
  platform::StoreTransaction together;
  PlayerPrefsManager::SetMoney(RealTimeMoney);
  if (earnedUnstored_ > 0) {
    PlayerPrefsManager::SetMoneyEarnedTotal(PlayerPrefsManager::MoneyEarnedTotal() + earnedUnstored_);
    earnedUnstored_ = 0;
  }
  moneyChanged = false;
}

double GameInfo::UnsoundMoney(double v) {
  if (std::isfinite(v)) return 0;  // a debt
  if (!warnedUnsoundMoney_) {
    warnedUnsoundMoney_ = true;
    platform::Log::Warning("The wallet was handed {0} gold; it keeps {1}", v, RealTimeMoney);
  }
  return RealTimeMoney;
}

void GameInfo::SetDiamond(int v) {
  diamond = v;
  PlayerPrefsManager::SetDiamond(v);
}

void GameInfo::SetExp(int value) {
  auto& levels = state::LevelManager::Instance();
  if (level >= levels.MaxLevel(kStage)) {
    // Experience keeps counting at the last level; only the bar stops.
    exp = value;
    PlayerPrefsManager::SetExp(exp);
    OnExpChange.Invoke();
    return;
  }
  exp = value;
  const int need = levels.Exp(level, kStage);
  if (value >= need) {
    // One level per change: any surplus waits for the next change.
    exp -= need;
    SetLevel(level + 1);
    if (level == kShopHintLevel)
      if (auto* hud = ui::Screens::Hud()) hud->SetBadge(ui::Badge::Shop, true);
  }
  if (level >= levels.MaxLevel(kStage)) {
    exp = 0;
    PlayerPrefsManager::SetExp(0);
    OnExpChange.Invoke();
    return;
  }
  PlayerPrefsManager::SetExp(exp);
  OnExpChange.Invoke();
}

void GameInfo::SetLevel(int value) {
  if (value > state::LevelManager::Instance().MaxLevel(kStage)) return;
  level = value;
  PlayerPrefsManager::SetLevel(value);
  OnLevelChange.Invoke(value);
  // While the saved game is being restored the board builds its own stands.
  if (!PlayerPrefsManager::IsSetValue()) return;
  OnLevelUp.Invoke(value);
}

void GameInfo::DoFlyExp(int addExp, platform::Vector3 spawnPos) {
  if (PlayerPrefsManager::IsFinishTutorial())
    PlayFlyExp(addExp, spawnPos);
  else
    SetExp(foundation::AddSaturated(exp, addExp));
}

// The flight of the experience to the bar has no look of its own; it hands straight over to
// the scale step.
void GameInfo::PlayFlyExp(int addExp, platform::Vector3 spawnPos) {
  (void)spawnPos;
  PlayScaleExp(addExp);
}

// The bar's pulse has no look either; its first step is where the experience arrives.
void GameInfo::PlayScaleExp(int addExp) { SetExp(foundation::AddSaturated(exp, addExp)); }

}  // namespace economy
