/*
 * Sells timed boosts for adverts or diamonds and shows what is left of them, in a popup, an older
 * double-money popup and two HUD badges. An advert click asks for the advert with a grant
 * attached, which runs only if the advert finishes; a diamond button runs its grant from its own
 * success event. Both routes end in the same few helpers, which extend a counter or the saved
 * double-money time. The drawing code reads those values again on each redraw, so a boost gained
 * elsewhere shows up too.
 */
#include "boosts/PopupUpgradeBoosts.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "boosts/BoostHandler.h"
#include "boosts/BoostText.h"
#include "boosts/PerksManager.h"
#include "boosts/PopupBoosts.h"
#include "economy/Lifecycle.h"
#include "economy/PlayerAction.h"
#include "foundation/OrvTool.h"
#include "foundation/SystemTools.h"
#include "monetization/AdsManager.h"
#include "platform/RemoteSettings.h"
#include "platform/TimeSpan.h"
#include "services/analytics/OrvAnalytics.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/MusicManager.h"
#include "ui/kit/Screens.h"

namespace boosts {
namespace {

using state::PlayerPrefsManager;

// These helpers skip a null widget, so a scene may leave a label, slider or button unset.
void SetText(platform::Text* t, const std::string& s) {
  if (t) t->text = s;
}
void SetSlider(platform::Slider* s, float v) {
  if (s) s->SetValue(v);
}
void SetInteractable(platform::Button* b, bool on) {
  if (b) b->interactable = on;
}
void SetInteractable(shop::Button_CostDiamonds* b, bool on) {
  if (b && b->TheButton) b->TheButton->interactable = on;
}

// A counter at exactly 0 seconds no longer runs, which reopens the tap boosts' buttons.
bool Running(gametime::OrvTimeBasedCounter& c) { return c.TimeLeftSeconds() > 0; }

// Hands the whole grant to the installed lifecycle and returns at once, because going on to the
// lines below would pay a second time. They make the grant directly on the saved values when no
// lifecycle is installed.
void AddDoubleMoney() {
  if (auto* lifecycle = economy::Lifecycle::Installed()) {
    lifecycle->AddDoubleMoney();
    return;
  }
  // Held to the end of the function, so the added time and both counts belong to one action.
  economy::PlayerAction action;
  PlayerPrefsManager::SetDoubleMoneyTime(PlayerPrefsManager::DoubleMoneyTime() +
                                         economy::ILifecycle::DoubleMoneySeconds);
  PlayerPrefsManager::SetMoney2XTimes(PlayerPrefsManager::Money2XTimes() + 1);
  PlayerPrefsManager::CountBoostUsed();
}

// A tap boost's time and the count of boosts started are stored together.
void AddTapBoost(gametime::OrvTimeBasedCounter& timer, int seconds) {
  economy::PlayerAction action;
  timer.AddSeconds(seconds);
  PlayerPrefsManager::CountBoostUsed();
}

// Callers in these popups pass 5 for a boost paid with an advert and 10 for one paid with
// diamonds.
void Perks(const char* action, long value) {
  services::OrvAnalytics::SendEventHit("Perks", action, "Value", value, false);
}

// Asks for a rewarded advert; `then` hears the result unless `owner` is gone by then. False
// when there is no advert manager to ask (nothing will answer).
bool ShowAdvert(platform::Component* owner, std::function<void(monetization::AdShowResult)> then) {
  auto* ads = monetization::AdsManager::Instance();
  if (!ads) return false;
  // The callback carries the owner's alive token because an advert can outlast its popup: `then`
  // captures the popup's pointer, so it must not run once the popup is destroyed.
  ads->ShowAds(
      monetization::AdShowOptions{[alive = owner->AliveToken(), then = std::move(then)](monetization::AdShowResult r) {
        if (*alive) then(r);
      }});
  return true;
}

}  // namespace

// Wires each row twice, once for the advert and once for the diamonds, then starts the redraw.
// Rows whose buttons are unset are skipped.
void PopupUpgradeBoosts::Start() {
  AddClickEvent(ButtonClose, [this](platform::GameObject*) { ClosePage(); });
  AddClickEvent(ButtonPetUpgrades, [](platform::GameObject*) {
    if (auto* pm = ui::Screens::Popups()) pm->Show(ui::PopupName::Boosts);
  });
  auto ad = [this](platform::Button* b, void (PopupUpgradeBoosts::*fn)()) {
    if (b) AddClickEvent(&b->gameObject(), [this, fn](platform::GameObject*) { (this->*fn)(); });
  };
  ad(BtnMoney2XAds, &PopupUpgradeBoosts::AdsAdd2XMoney);
  ad(BtnSpeedUpAds, &PopupUpgradeBoosts::AdsAddSpeedUp);
  ad(BtnOpenAllBoxesAds, &PopupUpgradeBoosts::AdsAddOpenAllBoxes);
  ad(BtnAutoMergeBoxesAds, &PopupUpgradeBoosts::AdsAddTapAutoMerge);
  // Each subscription is kept with its button so that OnDestroy can undo it. The handler runs on
  // the button's success event, so it only grants the boost and takes no payment itself.
  auto diamonds = [this](shop::Button_CostDiamonds* b, void (PopupUpgradeBoosts::*fn)()) {
    if (b) diamondTokens_.emplace_back(b, b->OnCostDiamondSucceeded.Subscribe([this, fn] { (this->*fn)(); }));
  };
  diamonds(BtnMoney2XDiamonds, &PopupUpgradeBoosts::OnAdd2XMoney);
  diamonds(BtnSpeedUpDiamonds, &PopupUpgradeBoosts::OnAddSpeedUp);
  diamonds(BtnOpenAllBoxesDiamonds, &PopupUpgradeBoosts::OnAddOpenAllBoxes);
  diamonds(BtnAutoMergeDiamonds, &PopupUpgradeBoosts::OnAddTapAutoMerge);
  // The repeat goes on while the popup is closed; the IsShow check keeps it from redrawing then.
  Repeat(0, 0.1f, [this] {
    if (IsShow()) UpdateButtonStatus();
  });
}

// The diamond buttons are separate objects whose events hold this popup's pointer, so they must be
// released here. A button destroyed before the popup is skipped, since its event can no longer be
// touched.
void PopupUpgradeBoosts::OnDestroy() {
  for (auto& [b, token] : diamondTokens_)
    if (!b->IsDestroyed()) b->OnCostDiamondSucceeded.Unsubscribe(token);
  diamondTokens_.clear();
}

void PopupUpgradeBoosts::Show() {
  // Read before the redraw, because the descriptions quote this length and the tap boosts grant
  // the same number of seconds. It falls back to 120 when the setting is absent.
  BoostAddSeconds = platform::RemoteSettings::GetInt("BoostTapToMergeTime", 120);
  UpdateButtonStatus();
  MoveInScreen();
}

// Redraws everything from the saved time and the counters, and keeps no state of its own. It runs
// on the timer, on opening and after each request or grant, so it must stay free of side effects.
void PopupUpgradeBoosts::UpdateButtonStatus() {
  const int doubleMoney = PlayerPrefsManager::DoubleMoneyTime();
  auto& speed = PerksManager::SpeedUpTimer();
  auto& openAll = PerksManager::TapOpenAllBoxTimer();
  auto& merge = PerksManager::TapMergePetTimer();
  SetText(Money2XTimerText, foundation::OrvTool::ShowTimeSpan(platform::TimeSpan(0, 0, doubleMoney), true));
  SetText(SpeedUpTimerText, speed.DisplayString());
  SetText(OpenAllBoxesTimerText, openAll.DisplayString());
  SetText(TapAutoMergeTimerText, merge.DisplayString());
  const std::string seconds = std::to_string(BoostAddSeconds);
  SetText(OpenAllBoxesDescText, FillText(ui::LocaliztionManager::Text(TextOpenAllBoxesDesc), seconds));
  SetText(TapAutoMergeDescText, FillText(ui::LocaliztionManager::Text(TextTapAutoMergeDesc), seconds));
  // The bar is the share of a full day: 21600 seconds left gives 21600 / 86400 = 0.25. The float
  // cast matters, as dividing two ints would give 0 for anything under a day.
  SetSlider(Money2XTimerProgress, static_cast<float>(doubleMoney) / DayCapSeconds);
  SetSlider(SpeedUpTimerProgress, speed.Progress());
  SetSlider(OpenAllBoxesTimerProgress, openAll.Progress());
  SetSlider(TapAutoMergeProgress, merge.Progress());
  // Double money can be topped up until a day is stored: 86399 seconds leaves the buttons open,
  // 86400 closes them. The speed-up asks its counter instead, and a tap boost cannot be bought
  // again until it has run out. A pending advert locks only that row's advert button, not its
  // diamond button.
  const bool moreMoney = doubleMoney < DayCapSeconds;
  SetInteractable(BtnMoney2XAds, moreMoney && !advertPending_[DoubleMoneyRow]);
  SetInteractable(BtnMoney2XDiamonds, moreMoney);
  SetInteractable(BtnSpeedUpAds, speed.CanCharge() && !advertPending_[SpeedUpRow]);
  SetInteractable(BtnSpeedUpDiamonds, speed.CanCharge());
  SetInteractable(BtnOpenAllBoxesAds, !Running(openAll) && !advertPending_[OpenAllBoxesRow]);
  SetInteractable(BtnOpenAllBoxesDiamonds, !Running(openAll));
  SetInteractable(BtnAutoMergeBoxesAds, !Running(merge) && !advertPending_[TapAutoMergeRow]);
  SetInteractable(BtnAutoMergeDiamonds, !Running(merge));
  if (TipPetUpgrades) {
    bool any = false;
    // The handlers can answer while the upgrades popup is closed. One payable upgrade is enough to
    // show the mark, and null entries are passed over.
    if (PopupBoostsScript)
      for (auto* h : PopupBoostsScript->Handlers) any = any || (h && h->HasUpgrade());
    TipPetUpgrades->SetActive(any);
  }
}

// The route shared by the four advert buttons. `grant` is copied into the answer, and the pending
// flag is kept per row, so adverts for two rows can be outstanding without mixing up their
// rewards. With no advert manager ShowAdvert returns false, which leaves the flag clear and the
// button usable.
void PopupUpgradeBoosts::RequestAdvert(Row row, shop::BuyAfterDo grant) {
  if (advertPending_[row]) return;
  ui::MusicManager::Play(ui::SoundName::Buttons);
  AdsCallback = grant;
  // Each advert pays for the boost it was asked for, even when another was asked meanwhile.
  advertPending_[row] = ShowAdvert(this, [this, row, grant](monetization::AdShowResult r) {
    advertPending_[row] = false;
    if (r == monetization::AdShowResult::Finished) {
      // Spans the whole grant, including the helpers that open an action of their own. An advert
      // that did not finish grants nothing but still frees the row.
      economy::PlayerAction action;
      grant();
    }
    UpdateButtonStatus();
  });
  UpdateButtonStatus();
}

void PopupUpgradeBoosts::AdsAdd2XMoney() {
  RequestAdvert(DoubleMoneyRow, [this] { _AdsAdd2XMoney(); });
}
void PopupUpgradeBoosts::AdsAddSpeedUp() {
  RequestAdvert(SpeedUpRow, [this] { _AdsAddSpeedUp(); });
}
void PopupUpgradeBoosts::AdsAddOpenAllBoxes() {
  RequestAdvert(OpenAllBoxesRow, [this] { _AddOpenAllBoxes(); });
}
void PopupUpgradeBoosts::AdsAddTapAutoMerge() {
  RequestAdvert(TapAutoMergeRow, [this] { _AddTapAutoMerge(); });
}

// Pays the grant requested last, since AdsCallback holds only one at a time. Any other result, or
// an empty callback, does nothing.
void PopupUpgradeBoosts::AdsResult(monetization::AdShowResult result) {
  if (result != monetization::AdShowResult::Finished || !AdsCallback) return;
  economy::PlayerAction action;
  AdsCallback();
}

void PopupUpgradeBoosts::_AdsAdd2XMoney() {
  Perks("Click.Add2XMoney.Ads", 5);
  AddDoubleMoney();
  UpdateButtonStatus();
}
void PopupUpgradeBoosts::_AdsAddSpeedUp() {
  Perks("Click.AddSpeedUp.Ads", 5);
  AddSpeedUpX2();
  UpdateButtonStatus();
}
void PopupUpgradeBoosts::_AddOpenAllBoxes() {
  Perks("Click.OpenAllBoxes.Ads", 5);
  AddTapBoost(PerksManager::TapOpenAllBoxTimer(), BoostAddSeconds);
  UpdateButtonStatus();
}
void PopupUpgradeBoosts::_AddTapAutoMerge() {
  Perks("Click.TapAutoMerge.Ads", 5);
  AddTapBoost(PerksManager::TapMergePetTimer(), BoostAddSeconds);
  UpdateButtonStatus();
}

void PopupUpgradeBoosts::OnAdd2XMoney() {
  Perks("Click.Add2XMoney.UseDiamonds", 10);
  AddDoubleMoney();
  UpdateButtonStatus();
}
void PopupUpgradeBoosts::OnAddSpeedUp() {
  Perks("Click.AddSpeedUp.UseDiamonds", 10);
  AddSpeedUpX2();
  UpdateButtonStatus();
}
void PopupUpgradeBoosts::OnAddOpenAllBoxes() {
  Perks("Click.OpenAllBoxes.UseDiamonds", 10);
  AddTapBoost(PerksManager::TapOpenAllBoxTimer(), BoostAddSeconds);
  UpdateButtonStatus();
}
void PopupUpgradeBoosts::OnAddTapAutoMerge() {
  Perks("Click.TapAutoMerge.UseDiamonds", 10);
  AddTapBoost(PerksManager::TapMergePetTimer(), BoostAddSeconds);
  UpdateButtonStatus();
}

// Time adds up but the factor does not: buying twice in a row adds four hours at 2x, not two hours
// at 4x, because the multiplier is set rather than multiplied.
void PopupUpgradeBoosts::AddSpeedUpX2() {
  economy::PlayerAction action;
  PerksManager::SpeedUpTimer().AddHours(2);
  PerksManager::SetSpeedUpMultiplyTimes(2);
  PlayerPrefsManager::SetSpeedUpX2Times(PlayerPrefsManager::SpeedUpX2Times() + 1);
  PlayerPrefsManager::CountBoostUsed();
}

// ---- The older double-money offer ----

void PopupDoubleMoney::Start() {
  AddClickEvent(ButtonDoIt, [this](platform::GameObject* o) { OnClickEvent(o); });
  AddClickEvent(ButtonClose, [this](platform::GameObject* o) { OnClickEvent(o); });
  if (ButtonUseDiamond)
    diamondToken_ = ButtonUseDiamond->OnCostDiamondSucceeded.Subscribe([this] { OnUseDiamondAdd(); });
  CheckButtonState(static_cast<float>(PlayerPrefsManager::DoubleMoneyTime()));
}

// The token is 0 when Start found no diamond button, and then there is nothing to release.
void PopupDoubleMoney::OnDestroy() {
  if (ButtonUseDiamond && diamondToken_ && !ButtonUseDiamond->IsDestroyed())
    ButtonUseDiamond->OnCostDiamondSucceeded.Unsubscribe(diamondToken_);
  diamondToken_ = 0;
}

// `time` decides only whether the offer is open; the clock and the bar are drawn from the saved
// value, which UpdateStatusToUI reads itself.
void PopupDoubleMoney::CheckButtonState(float time) {
  const bool open = !(time > PopupUpgradeBoosts::DayCapSeconds);
  if (RectTransformLight) RectTransformLight->SetActive(open);
  if (ButtonDoItScript) ButtonDoItScript->interactable = open;
  if (ButtonUseDiamond && ButtonUseDiamond->TheButton) ButtonUseDiamond->TheButton->interactable = open;
  UpdateStatusToUI();
}

void PopupDoubleMoney::UpdateStatusToUI() {
  const int left = PlayerPrefsManager::DoubleMoneyTime();
  SetTextRemainTime(foundation::SystemTools::TimeString(left));
  SetSliderTime(static_cast<float>(left) / PopupUpgradeBoosts::DayCapSeconds);
}

void PopupDoubleMoney::OnClickEvent(platform::GameObject* clicked) {
  if (!clicked) return;
  if (clicked == ButtonDoIt) {
    // The saved time is read again at the click, because the buttons are redrawn only at the start
    // and after a grant and may lag behind it. From 86400 seconds up the click is ignored.
    if (PlayerPrefsManager::DoubleMoneyTime() > PopupUpgradeBoosts::DayCapSeconds - 1) return;
    ui::MusicManager::Play(ui::SoundName::Buttons);
    ShowAdvert(this, [this](monetization::AdShowResult r) { AdsResult(r); });
  } else if (clicked == ButtonClose) {
    ClosePage();
  }
}

void PopupDoubleMoney::AdsResult(monetization::AdShowResult result) {
  if (result != monetization::AdShowResult::Finished) return;
  economy::PlayerAction action;
  Perks("Click.MoneyX2.Ads", 5);
  AddDoubleMoney();
  CheckButtonState(static_cast<float>(PlayerPrefsManager::DoubleMoneyTime()));
}

void PopupDoubleMoney::OnUseDiamondAdd() {
  Perks("Click.MoneyX2.UseDiamond", 10);
  AddDoubleMoney();
  CheckButtonState(static_cast<float>(PlayerPrefsManager::DoubleMoneyTime()));
}

// ---- HUD badges ----

namespace {

// How long the factor a badge shows lasts: the time left of the running boost that ends first
// (when the factor changes), as a clock; empty when none of them runs out (a permanent upgrade).
std::string FactorLasts(std::initializer_list<std::int64_t> secondsLeft) {
  // 0 stands for "none found yet", which is free to use because counters at 0 are skipped. With
  // 7200, 0 and 300 seconds left, 7200 is taken first, 0 is ignored and 300 replaces it, so the
  // badge counts down five minutes.
  std::int64_t soonest = 0;
  for (std::int64_t s : secondsLeft)
    if (s > 0 && (soonest == 0 || s < soonest)) soonest = s;
  return soonest > 0
             ? foundation::OrvTool::ShowTimeSpan(platform::TimeSpan::FromSeconds(static_cast<double>(soonest)), true)
             : std::string();
}

}  // namespace

void UpdatePerksHUD_SpeedUp::Start() {
  Repeat(0, 0.1f, [this] { Refresh(); });
}

void UpdatePerksHUD_SpeedUp::Refresh() {
  // Below 2 the badge is hidden and its labels are left as they were, to be rewritten on the next
  // refresh that shows it.
  const bool shown = PerksManager::TotalSpeedXRate() >= 2;
  if (BoostSpeedUp) BoostSpeedUp->SetActive(shown);
  if (!shown) return;
  if (text) text->text = fmt::format("{}x", PerksManager::TotalSpeedUpMultiplyTimes());
  if (SpeedTimer)
    SpeedTimer->text =
        FactorLasts({PerksManager::SpeedUpTimer().TimeLeftSeconds(), PerksManager::SpeedUpTimer4X().TimeLeftSeconds(),
                     PerksManager::SpeedUpTimerX().TimeLeftSeconds()});
}

void UpdatePerksHUD_XMoney::Start() {
  Repeat(0, 0.1f, [this] { Refresh(); });
}

void UpdatePerksHUD_XMoney::Refresh() {
  // Up while the money multiplier itself is at least doubled: a speed boost has a badge of its
  // own, and beside it this one would read "1x".
  const double rate = PerksManager::TotalMoneyXRate();
  const bool shown = rate >= 2;
  if (BoostDoubleMoney) BoostDoubleMoney->SetActive(shown);
  if (!shown) return;
  // Cuts to one decimal instead of rounding, so the badge does not overstate the factor: 2.59
  // becomes 25.9, then 25, and reads 2.5x.
  const float cut = static_cast<float>(static_cast<long long>(rate * 10)) / 10.0f;
  if (text) text->text = fmt::format("{}x", cut);
  if (MoneyTimer)
    MoneyTimer->text =
        FactorLasts({PlayerPrefsManager::DoubleMoneyTime(), PerksManager::MoneyXTimer().TimeLeftSeconds()});
}

}  // namespace boosts
