/*
 * Works out the gold in the bread maker from the time since the last collection, and pays it into
 * the wallet on request. The collection time is saved per stage, and moving it to now is what
 * empties the bread maker. The display, the collect button and the payout all take their figure
 * from GetOfflineMoney, so they follow the same rule. A paid capacity step raises the cap on the
 * time that counts, and an open popup refreshes itself through a repeating timer.
 */
#include "rewards/PopupBreadMaker.h"

#include <algorithm>
#include <cstdint>

#include "boosts/PerksManager.h"
#include "economy/GameInfo.h"
#include "economy/OfflineEarnings.h"
#include "economy/PlayerAction.h"
#include "foundation/OrvTool.h"
#include "platform/Services.h"
#include "rewards/PopupBackEarn.h"
#include "services/analytics/OrvAnalytics.h"
#include "shop/Button_CostDiamonds.h"
#include "state/PlayerPrefsManager.h"
#include "state/SavedText.h"
#include "ui/kit/MusicManager.h"

namespace rewards {

using state::PlayerPrefsManager;

// Reading can also write: a missing or future time is replaced in the store by the current one.
// The key starts with the current stage, so each stage keeps its own collection time.
platform::DateTime PopupBreadMaker::CollectTime() {
  auto& store = platform::Services::Store();
  const std::string key = PlayerPrefsManager::NowStageString() + "CollectTime";
  auto now = platform::Services::Clock().UtcNow();
  // A new player's bread maker starts empty: the first read stores now.
  if (!store.HasKey(key)) store.SetString(key, state::SavedText::FormatDateTime(now));
  auto parsed = state::SavedText::ParseDateTime(store.GetString(key, ""));
  // A collection in the future (a session under a clock set years ahead) would keep the bread
  // maker empty until then: it reads as now, and is stored so, and fills from here.
  if (parsed && *parsed > now) {
    store.SetString(key, state::SavedText::FormatDateTime(now));
    return now;
  }
  return parsed ? *parsed : now;
}

void PopupBreadMaker::SetCollectTime(platform::DateTime when) {
  platform::Services::Store().SetString(PlayerPrefsManager::NowStageString() + "CollectTime",
                                        state::SavedText::FormatDateTime(when));
}

void PopupBreadMaker::SetCollected(bool collected) {
  platform::Services::Store().SetInt("Collected", collected ? 1 : 0);
}
bool PopupBreadMaker::Collected() { return platform::Services::Store().GetInt("Collected", 0) == 1; }

double PopupBreadMaker::GetOfflineMoney() {
  std::int64_t s = platform::Services::Clock().SecondsSince(CollectTime());
  // Up to and including 60 seconds the contents count as zero; from 61 seconds on the whole time
  // counts, the first minute included.
  if (s <= 60) return 0;
  // Time beyond the capacity earns nothing: with 30 minutes of capacity, 45 minutes away (2700
  // seconds) count as 1800.
  s = std::min<std::int64_t>(s, static_cast<std::int64_t>(PlayerPrefsManager::BreadMakerEarnMinutes()) * 60);
  // The same rule as the offline earnings, with the capacity as the cap.
  const double base = economy::OfflineEarn(PlayerPrefsManager::MoneyEarn(), s, PlayerPrefsManager::DoubleMoneyTime());
  // The two bonuses multiply each other instead of adding up: rates of 0.5 and 0.2 give 1.5 * 1.2
  // = 1.8 times the base.
  return base * (boosts::PerksManager::MoneyEarnGlobalRate() + 1) * (boosts::PerksManager::OfflineEarnAdd() + 1);
}

void PopupBreadMaker::Start() {
  AddClickEvent(ButtonClose, [this](platform::GameObject*) { ClosePage(); });
  if (CollectButton) CollectButton->onClick.Subscribe([this] { CollectGold(); });
  // The handler holds a bare pointer to this popup, so the token is kept for OnDestroy to take the
  // handler off again.
  if (BtnAddMinutes) diamondToken_ = BtnAddMinutes->OnCostDiamondSucceeded.Subscribe([this] { AddCapacity(); });
  UpdateUI();
  // The contents grow while the popup is open.
  Repeat(1, 1, [this] {
    if (IsShow()) UpdateUI();
  });
}

void PopupBreadMaker::OnDestroy() {
  // The button may have been destroyed before the popup, so it is checked before it is used; a
  // zero token means nothing was subscribed.
  if (BtnAddMinutes && !BtnAddMinutes->IsDestroyed() && diamondToken_)
    BtnAddMinutes->OnCostDiamondSucceeded.Unsubscribe(diamondToken_);
}

void PopupBreadMaker::Show() {
  MoveInScreen();
  UpdateUI();
}

void PopupBreadMaker::UpdateUI() {
  const int capacity = PlayerPrefsManager::BreadMakerEarnMinutes();
  // At full capacity there is no step left to sell, so the button is hidden.
  if (BtnAddMinutes) BtnAddMinutes->gameObject().SetActive(capacity != PlayerPrefsManager::MaxBreadMakerMinutes);
  // The slider shows the capacity as a share of the maximum, not how full the bread maker is: 360
  // minutes of 720 give 0.5.
  if (BreadMakerCapacity)
    BreadMakerCapacity->SetValue(static_cast<float>(capacity) /
                                 static_cast<float>(PlayerPrefsManager::MaxBreadMakerMinutes));
  if (CapacityTimer)
    CapacityTimer->text = foundation::OrvTool::ShowTimeSpanHoursMinutes(platform::TimeSpan::FromMinutes(capacity));
  const double contents = GetOfflineMoney();
  if (CurrentEarnMoney) CurrentEarnMoney->text = foundation::OrvTool::ShowDoubleInShortString(contents);
  if (CollectButton) CollectButton->interactable = contents > 0;
}

void PopupBreadMaker::AddCapacity() {
  economy::PlayerAction action;
  ui::MusicManager::Play(ui::SoundName::ShopButtons);
  const int capacity = PlayerPrefsManager::BreadMakerEarnMinutes();
  // The last step is cut to fit the maximum: with a maximum of 720, 700 + 30 becomes 720.
  if (capacity < PlayerPrefsManager::MaxBreadMakerMinutes)
    PlayerPrefsManager::SetBreadMakerEarnMinutes(
        std::min(capacity + CapacityStepMinutes, PlayerPrefsManager::MaxBreadMakerMinutes));
  UpdateUI();
}

void PopupBreadMaker::CollectGold() {
  const double contents = GetOfflineMoney();
  // Written as a negated comparison so that a NaN amount is turned away along with zero and
  // negative ones.
  if (!(contents > 0)) return;
  {
    // The payment, the new collection time and the flag belong to one player action; its scope
    // ends before the popup and the analytics call.
    economy::PlayerAction action;
    ui::MusicManager::Play(ui::SoundName::ShopButtons);
    if (auto* wallet = economy::GameInfo::Instance()) wallet->SetMoney(wallet->Money() + contents);
    SetCollectTime(platform::Services::Clock().UtcNow());
    SetCollected(true);
  }
  // The amount read at the top is passed on, since working it out again after the collection time
  // has moved would give zero. The gold is already in the wallet, and that popup offers only what
  // a multiple adds.
  if (PopupBackEarnScript) PopupBackEarnScript->ShowBackEarn(contents, "Toaster");
  UpdateUI();
  services::OrvAnalytics::SendEventHit("Toaster", "Collect",
                                       std::to_string(PlayerPrefsManager::BreadMakerEarnMinutes()), -1, false);
}

}  // namespace rewards
