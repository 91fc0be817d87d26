/*
 * Offers to multiply gold earned while the player was away, beside a summary of the absence.
 * ShowBackEarn opens the offer, and it ends once: by the advert (x2), by diamonds (x3), by the
 * close button, or in Update when the page goes away by itself. The amount itself was paid before
 * the popup opened, so RewardMoney adds only what the multiplier brings on top. Each way out calls
 * EndOffer before it pays, and the handlers do nothing without an open offer, so one offer cannot
 * be paid twice.
 */
#include "rewards/PopupBackEarn.h"

#include <algorithm>
#include <limits>

#include "economy/GameInfo.h"
#include "economy/PlayerAction.h"
#include "foundation/SystemTools.h"
#include "monetization/AdsManager.h"
#include "monetization/PurchaserManager.h"
#include "rewards/PopupBackEarnDoubleTips.h"
#include "services/analytics/OrvAnalytics.h"
#include "shop/Button_CostDiamonds.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/MusicManager.h"
#include "ui/kit/PopupStatistics.h"

namespace rewards {

using state::PlayerPrefsManager;

namespace {
// Either source is enough, so a cached VIP counts even when the purchaser does not report one.
bool IsVip() { return monetization::PurchaserManager::IsVIP() || PlayerPrefsManager::IsCachedVIP(); }

// The name a player knows a timer by; empty for one that is not theirs to know of.
std::string TimerName(const std::string& id) {
  using ui::LocaliztionManager;
  if (id == economy::AwayReport::DoubleMoney) return LocaliztionManager::Text(1400007);
  if (id == "SpeedUp") return LocaliztionManager::Format(1700003, {"2"});
  if (id == "SpeedUp4X") return LocaliztionManager::Format(1700003, {"4"});
  if (id == "SpeedUpX") return LocaliztionManager::Text(1400008);
  if (id == "MoneyXTimer") return LocaliztionManager::Text(1700006);
  if (id == "TapOpenAllBoxTimer") return LocaliztionManager::Text(1400009);
  if (id == "TapMergePetTimer") return LocaliztionManager::Text(1400010);
  return {};
}
}  // namespace

// Builds the summary from the parts that have something to tell, so an absence with nothing to
// report gives an empty text. Boxes and gold share one line.
std::string PopupBackEarn::SummaryText(const economy::AwayReport::Summary& away) {
  namespace T = ui::StatisticsTexts;
  using ui::LocaliztionManager;
  std::string lines;
  auto line = [&](const std::string& l) {
    if (!lines.empty()) lines += "\n";
    lines += l;
  };
  // Away 10 hours and paid for 2, the line names both times; paid in full, or not at all, it names
  // only the time away.
  if (away.seconds > 0) {
    // A long absence is paid up to the cap: the player sees where the time was cut.
    if (away.paidSeconds > 0 && away.paidSeconds < away.seconds)
      line(LocaliztionManager::Format(T::AwayForPaid,
                                      {ui::DurationText(away.seconds), ui::DurationText(away.paidSeconds)}));
    else
      line(LocaliztionManager::Format(T::AwayFor, {ui::DurationText(away.seconds)}));
    if (away.doubledSeconds > 0)
      line(LocaliztionManager::Format(T::PaidDouble, {ui::DurationText(away.doubledSeconds)}));
  }
  std::string counts;
  if (away.boxesDropped > 0) counts = LocaliztionManager::Format(T::BoxesDropped, {std::to_string(away.boxesDropped)});
  if (away.goldEarned > 0) {
    if (!counts.empty()) counts += "   ";
    counts += LocaliztionManager::Format(T::GoldPaid, {foundation::SystemTools::ToUnitString(away.goldEarned)});
  }
  if (!counts.empty()) line(counts);
  std::string ended;
  bool freeGift = false;
  // The free gift is kept out of the joined names and gets the last line of its own, wherever it
  // stands in the list. Timers without a name for the player are skipped.
  for (const auto& id : away.timersEnded) {
    if (id == economy::AwayReport::FreeGift) {
      freeGift = true;
      continue;
    }
    const std::string name = TimerName(id);
    if (name.empty()) continue;
    if (!ended.empty()) ended += ", ";
    ended += name;
  }
  if (!ended.empty()) line(LocaliztionManager::Format(T::TimersEnded, {ended}));
  if (freeGift) line(LocaliztionManager::Text(T::FreeGiftReady));
  return lines;
}

void PopupBackEarn::ShowSummary() {
  // The version shown is remembered so that Update rebuilds the text only after the report has
  // changed.
  summaryVersion_ = economy::AwayReport::Version();
  if (TextSummary) TextSummary->text = SummaryText(economy::AwayReport::Current());
}

// The offer is settled: what it told is told, and the next absence starts a report of its own.
void PopupBackEarn::EndOffer() {
  offering_ = false;
  economy::AwayReport::Clear();
  summaryVersion_ = economy::AwayReport::Version();
}

// What a multiplier adds to gold already paid. For 100 gold, x1 gives 0 and x3 gives 200; a VIP
// gets VipShare of that extra again, so a share of 0.5 would make it 300.
double PopupBackEarn::ExtraFor(double earn, int x, bool vip) {
  double extra = earn * (x - 1);
  if (vip) extra += earn * static_cast<double>(VipShare) * (x - 1);
  return extra;
}

void PopupBackEarn::Start() {
  AddClickEvent(ButtonWatch, [this](platform::GameObject* o) { OnClickEvent(o); });
  AddClickEvent(ButtonClose, [this](platform::GameObject* o) { OnClickEvent(o); });
  if (Button3X) diamondToken_ = Button3X->OnCostDiamondSucceeded.Subscribe([this] { Reward3X(); });
}

void PopupBackEarn::OnDestroy() {
  if (Button3X && !Button3X->IsDestroyed() && diamondToken_) Button3X->OnCostDiamondSucceeded.Unsubscribe(diamondToken_);
}

void PopupBackEarn::ShowBackEarn(double earn, const std::string& category) {
  Category = category;
  // A second amount joins an offer still on screen: 100 followed by 50 offers 150. Otherwise the
  // new amount stands alone.
  Earn = offering_ && IsShow() ? Earn + earn : earn;
  offering_ = true;
  if (TextGet) TextGet->text = foundation::SystemTools::ToUnitString(Earn);
  ShowSummary();
  MoveInScreen();
}

void PopupBackEarn::OnClickEvent(platform::GameObject* clicked) {
  // Without an open offer a click does nothing, so a second tap while the page closes pays
  // nothing.
  if (!clicked || !offering_) return;
  const double earn = Earn;
  if (clicked == ButtonWatch) {
    ui::MusicManager::Play(ui::SoundName::Buttons);
    // The offer goes with the advert: its answer pays this amount, whatever is shown later.
    EndOffer();
    ClosePageNoSound();
    auto* ads = monetization::AdsManager::Instance();
    // With no adverts to show, x1 adds no gold and only the tips popup follows.
    if (!ads) {
      RewardMoney(earn, 1);
      return;
    }
    // Counted before the call, so an answer that comes within it still finds its advert counted.
    ++advertsPending_;
    // The advert may answer after this popup is destroyed; the token then keeps the callback from
    // touching it.
    auto alive = AliveToken();
    ads->ShowAds({[this, alive, earn](monetization::AdShowResult r) {
      if (*alive) AdsResult(earn, r);
    }});
  } else if (clicked == ButtonClose) {
    EndOffer();
    RewardMoney(earn, 1);
    ClosePage();
  }
}

// Takes the amount from the callback, not from Earn, which a newer offer may have replaced by now.
// An advert not finished falls back to x1: the player keeps the base and gets no extra.
void PopupBackEarn::AdsResult(double earn, monetization::AdShowResult result) {
  --advertsPending_;
  // Spans both the gold and the count of doubled offers, so that they reach the save together.
  economy::PlayerAction action;
  if (result == monetization::AdShowResult::Finished) {
    services::OrvAnalytics::SendEventHit(StatCategory, "Click.BackEarnX2", "Value", 5, false);
    RewardMoney(earn, 2);
    PlayerPrefsManager::SetBackupEarnX2Times(PlayerPrefsManager::BackupEarnX2Times() + 1);
  } else {
    RewardMoney(earn, 1);
    services::OrvAnalytics::SendEventHit(StatCategory, "Click.BackEarnX1", "Value", 1, false);
  }
}

// Runs once the diamonds have been spent, as the button's success event calls it.
void PopupBackEarn::Reward3X() {
  if (!offering_) return;
  // EndOffer leaves Earn untouched, so the amount can still be paid below.
  EndOffer();
  economy::PlayerAction action;
  ui::MusicManager::Play(ui::SoundName::ShopButtons);
  RewardMoney(Earn, 3);
  PlayerPrefsManager::SetBackupEarnX3Times(PlayerPrefsManager::BackupEarnX3Times() + 1);
  services::OrvAnalytics::SendEventHit(StatCategory, "Click.BackEarnX3", "Value", 5, false);
  ClosePageNoSound();
}

void PopupBackEarn::RewardMoney(double earn, int x) {
  economy::PlayerAction action;
  if (auto* wallet = economy::GameInfo::Instance()) {
    const double before = wallet->Money();
    wallet->SetMoney(wallet->Money() + ExtraFor(earn, x, IsVip()));
    // The total grows by what the wallet really gained, read back after SetMoney, not by the
    // computed extra.
    PlayerPrefsManager::SetBackEarnTotal(PlayerPrefsManager::BackEarnTotal() + (wallet->Money() - before));
  }
  if (PopupBackEarnDoubleTipsScript) PopupBackEarnDoubleTipsScript->ShowBackEarnTips(earn, x);
}

void PopupBackEarn::Update() {
  // Put away without a choice (the back key closes every page): the base was paid already,
  // so the offer simply ends; a later amount gets an offer of its own.
  if (offering_ && !IsShow()) EndOffer();
  // The catch-up goes on after the popup opens (the timers run down after the gold is paid).
  if (offering_ && summaryVersion_ != economy::AwayReport::Version()) ShowSummary();
}

}  // namespace rewards
