/*
 * Gives each kind of reward to the player and says what was given. Every Reward() opens a
 * PlayerAction first, then changes gold, diamonds, gifts or boosts, and last shows the tips
 * notice. The action is a local that lives until the method returns, so all the writes in between
 * belong to it. Gold and diamonds go through the live wallet when there is one, and straight to
 * the stored totals when there is none.
 */
#include "rewards/RewardItems.h"

#include <limits>

#include "boosts/PerksManager.h"
#include "economy/GameInfo.h"
#include "economy/PlayerAction.h"
#include "foundation/OrvTool.h"
#include "monetization/PurchaserManager.h"
#include "rewards/PopupRandomRewards.h"
#include "rewards/RewardTexts.h"
#include "services/analytics/OrvAnalytics.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/Screens.h"
#include "ui/kit/UIIcons.h"

namespace rewards {

using state::PlayerPrefsManager;

namespace {

// A share of the amount after the boosts: 0.2 turns 1000 gold into 1200.
constexpr double kVipBonus = 0.2;

void SendEvent(const char* action, long value) {
  services::OrvAnalytics::SendEventHit("DailyReward", action, std::to_string(PlayerPrefsManager::PlayedDays()), value,
                                       false);
}

// Without a popup manager only the notice is dropped; the reward itself has been given by then.
void ShowTips(const std::string& icon, const std::string& title, const std::string& text) {
  if (auto* pm = ui::Screens::Popups()) pm->ShowTips(icon, title, text, nullptr);
}

// The scene's picture for a reward; none without a scene.
std::string Icon(std::string ui::UIIcons::*which) {
  // Callers name the picture by member pointer, so the check for a missing scene is made once,
  // here.
  auto* icons = ui::UIIcons::Instance();
  return icons ? icons->*which : std::string();
}

// Inside a player action the wallet's gold is stored when the action ends.
void AddGold(double amount) {
  if (auto* wallet = economy::GameInfo::InstanceIfExists()) {
    // The total is read from the same place it is written to. Adding to the stored total while a
    // wallet is live would miss gold the wallet has not stored yet.
    wallet->SetMoney(wallet->Money() + amount);
  } else {
    PlayerPrefsManager::SetMoney(PlayerPrefsManager::Money() + amount);
  }
}

// Adds in 64 bits and stops at the 32-bit limits instead of overflowing: 2147483000 + 1000 gives
// 2147483647.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = std::int64_t{a} + b;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

void AddDiamonds(std::int32_t count) {
  if (auto* wallet = economy::GameInfo::InstanceIfExists())
    wallet->SetDiamond(SaturatingAdd(wallet->Diamond(), count));
  else
    PlayerPrefsManager::SetDiamond(SaturatingAdd(PlayerPrefsManager::Diamond(), count));
}

}  // namespace

std::string RewardTips::GoldenGiftText(std::int32_t count) {
  return ui::LocaliztionManager::Format(RewardTexts::GoldenGiftDescFmt, {std::to_string(count)});
}
std::string RewardTips::SpeedUpText(std::int32_t times) {
  return ui::LocaliztionManager::Format(ui::UIIcons::SpeedUpDescFmtId, {std::to_string(times)});
}
std::string RewardTips::XMoneyText(std::int32_t times, std::int32_t hours) {
  // The order matters: times fills {0} and hours fills {1}, as in "Money 2x 4 Hours".
  return ui::LocaliztionManager::Format(RewardTexts::MoneyXDescFmt, {std::to_string(times), std::to_string(hours)});
}

void Reward_Diamonds::Reward() {
  economy::PlayerAction action;
  AddDiamonds(Count);
  SendEvent("Diamonds", -1);
  ShowTips(Icon(&ui::UIIcons::DiamondIcon), ui::UIIcons::DiamondTitle(), std::to_string(Count));
}

void Reward_Golds::Reward() {
  economy::PlayerAction action;
  AddGold(Count);
  ShowTips(Icon(&ui::UIIcons::CoinIcon), ui::UIIcons::CoinTitle(), std::to_string(Count));
}

void Reward_GoldenGift::Reward() {
  economy::PlayerAction action;
  PopupRandomRewards::RewardGoldenGift(Count);
  SendEvent("GoldenGift", -1);
  ShowTips(Icon(&ui::UIIcons::GoldenGiftIcon), ui::LocaliztionManager::Text(RewardTexts::GoldenGiftTitle),
           RewardTips::GoldenGiftText(Count));
}

double Reward_SkipXHours::Amount() const {
  double amount =
      PlayerPrefsManager::MoneyEarn() * (Hours * 3600.0) * (boosts::PerksManager::MoneyEarnGlobalRate() + 1);
  if (monetization::PurchaserManager::IsVIP()) amount += amount * kVipBonus;
  return amount;
}

void Reward_SkipXHours::Reward() {
  economy::PlayerAction action;
  // Worked out once, so the gold added and the number shown are the same.
  const double amount = Amount();
  AddGold(amount);
  SendEvent("SkipXHours", -1);
  ShowTips(Icon(&ui::UIIcons::CoinIcon), ui::UIIcons::CoinTitle(),
           foundation::OrvTool::ShowDoubleInShortString(amount));
}

void Reward_SpeedUp::Reward() {
  economy::PlayerAction action;
  boosts::PerksManager::SetSpeedUpXMultiplyTimesAdd(static_cast<float>(Times));
  boosts::PerksManager::SpeedUpTimerX().AddSeconds(Seconds);
  PlayerPrefsManager::CountBoostUsed();
  SendEvent("SpeedUp", -1);
  ShowTips(Icon(&ui::UIIcons::TimeIcon), ui::UIIcons::SpeedUpTitle(), RewardTips::SpeedUpText(Times));
}

void Reward_XMoney::Reward() {
  economy::PlayerAction action;
  // The multiplier is stored with the timer: a timer running without it would make every pet
  // earn nothing.
  PlayerPrefsManager::SetXMoneyEarnAdd(Times);
  boosts::PerksManager::MoneyXTimer().AddHours(Hours);
  PlayerPrefsManager::CountBoostUsed();
  // This event carries the multiplier as its value, where the other rewards here that send one
  // pass -1.
  SendEvent("XMoney", Times);
  ShowTips(Icon(&ui::UIIcons::CoinIcon), ui::LocaliztionManager::Text(RewardTexts::MoneyXTitle),
           RewardTips::XMoneyText(Times, Hours));
}

}  // namespace rewards
