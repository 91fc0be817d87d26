#include "ui/WalletView.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "board/CatObjectGroup.h"
#include "boosts/PerksManager.h"
#include "economy/GameInfo.h"
#include "foundation/SystemTools.h"
#include "platform/Scene.h"
#include "state/LevelManager.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/LocaliztionManager.h"

namespace ui {

using state::PlayerPrefsManager;

namespace {

// The level table holds only the game scene's levels.
constexpr int kStage = 1;
// "MAX": the experience bar of the top player level.
constexpr std::uint32_t kExpMaxTextId = 1400114;

void SetText(platform::Text* t, const std::string& s) {
  if (t) t->text = s;
}

}  // namespace

void WalletView::Awake() {
  moneyToken_ = PlayerPrefsManager::OnMoneyChange.Subscribe(
      [this](double gold) { SetText(TextMoney, foundation::SystemTools::ToUnitString(gold)); });
  diamondToken_ = PlayerPrefsManager::OnDiamondChanged.Subscribe(
      [this](std::int32_t n) { SetText(TextDiamond, std::to_string(n)); });
  levelToken_ =
      economy::GameInfo::OnLevelChange.Subscribe([this](int level) { SetText(TextLevel, std::to_string(level)); });
  expToken_ = economy::GameInfo::OnExpChange.Subscribe([this] { ShowExp(); });
}

void WalletView::Start() {
  Repeat(delay, delay, [this] {
    CheckDoubleMoeny();
    // A new notation chosen in the options: the gold is written again in it.
    if (const auto notation = foundation::SystemTools::CurrentNotation(); notation != notation_) {
      notation_ = notation;
      if (auto* wallet = economy::GameInfo::InstanceIfExists())
        SetText(TextMoney, foundation::SystemTools::ToUnitString(wallet->Money()));
    }
  });
}

void WalletView::OnDestroy() {
  PlayerPrefsManager::OnMoneyChange.Unsubscribe(moneyToken_);
  PlayerPrefsManager::OnDiamondChanged.Unsubscribe(diamondToken_);
  economy::GameInfo::OnLevelChange.Unsubscribe(levelToken_);
  economy::GameInfo::OnExpChange.Unsubscribe(expToken_);
}

void WalletView::ShowExp() {
  auto* wallet = economy::GameInfo::InstanceIfExists();
  if (!wallet) return;
  auto& levels = state::LevelManager::Instance();
  const int level = wallet->Level();
  if (level >= levels.MaxLevel(kStage)) {
    ShowExpMax();
    return;
  }
  const int exp = wallet->Exp();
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

void WalletView::ShowExpMax() {
  SetText(TextExpLeft, "");
  SetText(TextExpRight, "");
  SetText(TextExpMid, LocaliztionManager::Text(kExpMaxTextId));
  if (SliderExp) {
    if (expTween_) expTween_->Kill();
    SliderExp->SetValue(SliderExp->maxValue);
  }
}

std::string WalletView::MoneyEarnText(double rate, double goldPerSecond) {
  // The multiplier is cut (not rounded) to one decimal: 2.97 shows as 2.9.
  double tenths = std::trunc(rate * 10);
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  if (!(tenths >= lo)) tenths = std::isnan(tenths) ? 0 : lo;
  if (tenths > hi) tenths = hi;
  const float shown = static_cast<float>(static_cast<int>(tenths)) / 10.0f;
  // A young board's rate, in the gold's own whole numbers, would read 1/s for 1.87: below 100
  // the hundredths are shown too (cut, as the gold's are), so a stopwatch agrees with it.
  if (goldPerSecond >= 1 && goldPerSecond < 100) {
    const float cut = static_cast<float>(std::trunc(goldPerSecond * 100) / 100);
    return fmt::format("{0}/s  ({1}x)", cut, shown);
  }
  return fmt::format("{0}/s  ({1}x)", foundation::SystemTools::ToUnitString(goldPerSecond), shown);
}

int WalletView::MoneyEarnColorIndex(double rate) {
  if (rate >= 8) return 3;
  if (rate >= 4) return 2;
  if (rate >= 2) return 1;
  return 0;
}

void WalletView::CheckDoubleMoeny() {
  if (!TextMoneyEarn) return;
  // "/s" is what the counter really does each second, not one cycle's table earning: idle
  // players check it with a stopwatch. The multiplier beside it is the one that rate holds: the
  // cycle's own speed-up, so the daily reward's speed-up counts as the other boosts do.
  const double rate =
      boosts::PerksManager::TotalMoneyXRate() * static_cast<double>(boosts::PerksManager::SpeedUpRatio());
  TextMoneyEarn->text = MoneyEarnText(rate, board::CatObjectGroup::GoldPerSecond());
  TextMoneyEarn->color = TextMoneyEarnColor[static_cast<std::size_t>(MoneyEarnColorIndex(rate))];
}

}  // namespace ui
