#include "economy/GameInfo.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "achievements/PopupAchievement.h"
#include "board/CatObjectGroup.h"
#include "foundation/SystemTools.h"
#include "boosts/PerksManager.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/StoreTransaction.h"
#include "state/LevelManager.h"
#include "state/PlayerPrefsManager.h"
#include "ui/LocaliztionManager.h"
#include "ui/PageClick.h"

namespace economy {

using state::PlayerPrefsManager;

namespace {

// The level table holds only the game scene's levels.
constexpr int kStage = 1;
constexpr int kHighestStandLevel = 50;
constexpr int kShopHintLevel = 3;

void SetText(platform::Text* t, const std::string& s) {
  if (t) t->text = s;
}

}  // namespace

void GameInfo::Awake() { SetInstance(this); }

void GameInfo::Start() {
  Repeat(delay, delay, [this] { RefreshMoney(); });
  Repeat(delay, delay, [this] { CheckDoubleMoeny(); });
}

void GameInfo::RefreshMoney() {
  if (!moneyChanged) return;
  SetText(TextMoney, foundation::SystemTools::ToUnitString(RealTimeMoney));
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
  SetText(TextDiamond, std::to_string(v));
  PlayerPrefsManager::SetDiamond(v);
}

void GameInfo::SetExp(int value) {
  auto& levels = state::LevelManager::Instance();
  if (level >= levels.MaxLevel(kStage)) {
    // Experience keeps counting at the last level; only the bar stops.
    ShowExpMax();
    exp = value;
    PlayerPrefsManager::SetExp(exp);
    return;
  }
  exp = value;
  const int need = levels.Exp(level, kStage);
  if (value >= need) {
    // One level per change: any surplus waits for the next change.
    exp -= need;
    SetLevel(level + 1);
    if (level == kShopHintLevel)
      if (auto* page = ui::PageClick::Instance()) page->ShowExclamationShop();
  }
  if (level >= levels.MaxLevel(kStage)) {
    exp = 0;
    PlayerPrefsManager::SetExp(0);
    ShowExpMax();
    return;
  }
  PlayerPrefsManager::SetExp(exp);

  const int next = levels.Exp(level, kStage);
  // A table without a threshold for this level shows a full bar rather than a broken one.
  const float bar = next > 0 ? static_cast<float>(exp) / static_cast<float>(next) : 1.0f;
  if (SliderExp) {
    if (expTween_) expTween_->Kill();
    if (CanDoExpTween)
      expTween_ = scene().tweens().SliderValue(*SliderExp, bar, ExpTweenSeconds);
    else
      SliderExp->SetValue(bar);
  }
  CanDoExpTween = true;
  SetText(TextExpLeft, std::to_string(exp));
  SetText(TextExpMid, "");
  SetText(TextExpRight, std::to_string(next));
}

namespace {
// "MAX": the experience bar of the top player level.
constexpr std::uint32_t kExpMaxTextId = 1400114;
}  // namespace

void GameInfo::ShowExpMax() {
  SetText(TextExpLeft, "");
  SetText(TextExpRight, "");
  SetText(TextExpMid, ui::LocaliztionManager::Text(kExpMaxTextId));
  if (SliderExp) {
    if (expTween_) expTween_->Kill();
    SliderExp->SetValue(SliderExp->maxValue);
  }
}

void GameInfo::SetLevel(int value) {
  if (value > state::LevelManager::Instance().MaxLevel(kStage)) return;
  level = value;
  SetText(TextLevel, std::to_string(value));
  PlayerPrefsManager::SetLevel(value);
  // While the saved game is being restored the board builds its own stands.
  if (!PlayerPrefsManager::IsSetValue()) return;
  if (value <= kHighestStandLevel && value != 1)
    if (auto* board = board::CatObjectGroup::Instance()) board->AddNewCatStand(PlayerPrefsManager::Level());
  if (auto* achievements = achievements::PopupAchievement::Instance()) achievements->AddReachLevel();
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

std::string GameInfo::MoneyEarnText(double rate, double goldPerSecond) {
  // The multiplier is cut (not rounded) to one decimal: 2.97 shows as 2.9.
  double tenths = std::trunc(rate * 10);
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  if (!(tenths >= lo)) tenths = std::isnan(tenths) ? 0 : lo;
  if (tenths > hi) tenths = hi;
  const float shown = static_cast<float>(static_cast<int>(tenths)) / 10.0f;
  return fmt::format("{0}/s  ({1}x)", foundation::SystemTools::ToUnitString(goldPerSecond), shown);
}

int GameInfo::MoneyEarnColorIndex(double rate) {
  if (rate >= 8) return 3;
  if (rate >= 4) return 2;
  if (rate >= 2) return 1;
  return 0;
}

void GameInfo::CheckDoubleMoeny() {
  if (!TextMoneyEarn) return;
  const double rate = boosts::PerksManager::TotalMoneyEarnRate();
  // "/s" is what the counter really does each second, not one cycle's table earning: idle
  // players check it with a stopwatch.
  TextMoneyEarn->text = MoneyEarnText(rate, board::CatObjectGroup::GoldPerSecond());
  TextMoneyEarn->color = TextMoneyEarnColor[static_cast<std::size_t>(MoneyEarnColorIndex(rate))];
}

}  // namespace economy
