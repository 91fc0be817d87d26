#include "boosts/PerksManager.h"

#include <cstdlib>

#include "boosts/AutoComposePet.h"
#include "monetization/AdsManager.h"
#include "platform/Log.h"
#include "platform/RemoteSettings.h"
#include "platform/Services.h"
#include "state/FileModel.h"
#include "state/PetManager.h"
#include "state/PlayerPrefsManager.h"

namespace boosts {
namespace {

// A factor that was never stored reads as 1, which leaves a product unchanged. The stage prefix
// gives each stage its own set.
float StoredFactor(const char* name) {
  return platform::Services::Store().GetFloat(state::PlayerPrefsManager::NowStageString() + name, 1.0f);
}
void StoreFactor(const char* name, float v) {
  platform::Services::Store().SetFloat(state::PlayerPrefsManager::NowStageString() + name, v);
}

bool Running(gametime::OrvTimeBasedCounter& c) { return c.TimeLeftSeconds() > 0; }

// A fresh start (or test) begins with no listeners.
const bool kEventsReset = [] {
  platform::ProcessState::OnReset([] { PerksManager::OnPerksChecked.Clear(); });
  return true;
}();

}  // namespace

gametime::OrvTimeBasedCounter& PerksManager::Counter(std::unique_ptr<gametime::OrvTimeBasedCounter> PerksManager::*slot,
                                                     const char* id, int capacity, int longest) {
  PerksManager* m = Instance();
  if (!m) {
    // Only a scene assembled without the lifecycle, which makes the manager, gets here.
    platform::Log::Error("The {0} counter is asked for with no perks manager in the scene", id);
    std::abort();
  }
  auto& p = m->*slot;
  if (!p) p = std::make_unique<gametime::OrvTimeBasedCounter>(id, capacity, longest);
  return *p;
}

// 120 applies when the remote settings have no value. The result is used when a tap counter is
// created, so a later remote change does not resize an existing one.
int PerksManager::TapBoostCapacity() { return platform::RemoteSettings::GetInt("BoostTapToMergeTime", 120); }

// The longest each runs: what one more grant adds to a counter just short of its capacity (two
// hours on a speed-up below a day), or for the rewards that stack, an hour of them; the daily
// multiplier's four hours stay within its day.
gametime::OrvTimeBasedCounter& PerksManager::SpeedUpTimer() {
  return Counter(&PerksManager::speedUp_, "SpeedUp", 86400, 86400 + 7200);
}
gametime::OrvTimeBasedCounter& PerksManager::SpeedUpTimer4X() {
  return Counter(&PerksManager::speedUp4X_, "SpeedUp4X", 60, 3600);
}
gametime::OrvTimeBasedCounter& PerksManager::SpeedUpTimerX() {
  return Counter(&PerksManager::speedUpX_, "SpeedUpX", 60, 3600);
}
gametime::OrvTimeBasedCounter& PerksManager::MoneyXTimer() {
  return Counter(&PerksManager::moneyX_, "MoneyXTimer", 86400);
}
gametime::OrvTimeBasedCounter& PerksManager::TapOpenAllBoxTimer() {
  return Counter(&PerksManager::tapOpenAll_, "TapOpenAllBoxTimer", TapBoostCapacity());
}
gametime::OrvTimeBasedCounter& PerksManager::TapMergePetTimer() {
  return Counter(&PerksManager::tapMerge_, "TapMergePetTimer", TapBoostCapacity());
}

float PerksManager::SpeedUpRatio() { return StoredFactor("SpeedUpRatio"); }
void PerksManager::SetSpeedUpRatio(float v) { StoreFactor("SpeedUpRatio", v); }
float PerksManager::SpeedUpMultiplyTimes() { return StoredFactor("SpeedUpMultiplyTimes"); }
void PerksManager::SetSpeedUpMultiplyTimes(float v) { StoreFactor("SpeedUpMultiplyTimes", v); }
float PerksManager::SpeedUpMultiplyTimesAdd() { return StoredFactor("SpeedUpMultiplyTimesAdd"); }
void PerksManager::SetSpeedUpMultiplyTimesAdd(float v) { StoreFactor("SpeedUpMultiplyTimesAdd", v); }
float PerksManager::SpeedUpXMultiplyTimesAdd() { return StoredFactor("SpeedUpXMultiplyTimesAdd"); }
void PerksManager::SetSpeedUpXMultiplyTimesAdd(float v) { StoreFactor("SpeedUpXMultiplyTimesAdd", v); }

// Multiplies the stored factors without asking the counters, so it relies on CheckSpeedUp to put
// expired ones back to 1. Factors of 2, 4 and 1.5 give 12.
float PerksManager::TotalSpeedUpMultiplyTimes() {
  return SpeedUpMultiplyTimes() * SpeedUpMultiplyTimesAdd() * SpeedUpXMultiplyTimesAdd();
}

bool PerksManager::Runs(gametime::OrvTimeBasedCounter& (*counter)()) {
  return InstanceIfExists() && Running(counter());
}

double PerksManager::TotalSpeedXRate() {
  float a = Runs(&SpeedUpTimer) ? SpeedUpMultiplyTimes() : 1.0f;
  float b = Runs(&SpeedUpTimer4X) ? SpeedUpMultiplyTimesAdd() : 1.0f;
  return static_cast<double>(a * b);
}

double PerksManager::TotalMoneyXRate() {
  double r = MoneyEarnGlobalRate() + 1;
  if (state::PlayerPrefsManager::DoubleMoneyTime() > 0) r *= 2;
  // A save from before the multiplier was stored with its timer can hold a running timer with
  // no multiplier; that means no multiplier, not pets that earn nothing.
  if (Runs(&MoneyXTimer))
    if (const int times = state::PlayerPrefsManager::XMoneyEarnAdd(); times > 0) r *= times;
  return r;
}

double PerksManager::TotalMoneyEarnRate() { return TotalMoneyXRate() * TotalSpeedXRate(); }

// The level is the row index, starting at 0. A level outside the table, or an empty table, gives
// 0, meaning no bonus.
double PerksManager::RowValue(const std::vector<state::CostInfo>& table, int level) {
  if (level < 0 || level >= static_cast<int>(table.size())) return 0.0;
  return static_cast<double>(table[static_cast<std::size_t>(level)].VarValue);
}

// With no manager alive the bonus is 0, so TotalMoneyXRate starts from a plain 1. The two getters
// below follow the same pattern.
double PerksManager::MoneyEarnGlobalRate() {
  auto* m = InstanceIfExists();
  return m ? RowValue(m->CostConfig_GlobalMoneyEarn, state::PlayerPrefsManager::GlobalMoneyEarnLevel()) : 0.0;
}
double PerksManager::BuyPetDiscount() {
  auto* m = InstanceIfExists();
  return m ? RowValue(m->CostConfig_BuyPetDiscount, state::PlayerPrefsManager::BuyPetDiscountLevel()) : 0.0;
}
double PerksManager::OfflineEarnAdd() {
  auto* m = InstanceIfExists();
  return m ? RowValue(m->CostConfig_OfflineAdd, state::PlayerPrefsManager::OfflineAddLevel()) : 0.0;
}

void PerksManager::Awake() {
  SetInstance(this);
  // The counters exist before the game's start-up lets them catch up with the time away;
  // one made later would load its saved seconds without the reduction.
  SpeedUpTimer();
  SpeedUpTimer4X();
  SpeedUpTimerX();
  MoneyXTimer();
  TapOpenAllBoxTimer();
  TapMergePetTimer();
  // The tables are needed by the offline earnings paid in the game's own start, which runs
  // before this component's Start.
  LoadCostTables();
  // Before any Start: the shop prices its rows in its own Start, and they must carry the
  // discount from the first frame.
  state::PetManager::SetDiscount(this);
  board::Boosts::Install(&boardBoosts_);
}

bool PerksManager::BoardBoosts::IsAutoComposing() const { return AutoComposePet::IsAutoComposing(); }

void PerksManager::Start() {
  Repeat(0, 1, [this] {
    CheckSpeedUp();
    OnPerksChecked.Invoke();
  });
  adsBeginToken_ = monetization::AdsManager::OnShowAdsBegin.Subscribe([this] { OnAdsBegin(); });
  adsEndToken_ = monetization::AdsManager::OnShowAdsEnd.Subscribe([this] { OnAdsEnd(); });
}

void PerksManager::OnDestroy() {
  monetization::AdsManager::OnShowAdsBegin.Unsubscribe(adsBeginToken_);
  monetization::AdsManager::OnShowAdsEnd.Unsubscribe(adsEndToken_);
  if (state::PetManager::Discount() == this) state::PetManager::SetDiscount(nullptr);
  board::Boosts::Uninstall(&boardBoosts_);
}

void PerksManager::LoadCostTables() {
  auto load = [](const char* name) {
    auto t = state::FileModel::LoadJsonConfig<state::AllCostInfo>(name);
    // A table that fails to load becomes an empty one, and its upgrade then counts as 0.
    return t ? t->CostInfos : std::vector<state::CostInfo>{};
  };
  CostConfig_GlobalMoneyEarn = load("Config/GlobalMoneyEarnRate");
  CostConfig_BuyPetDiscount = load("Config/BuyPetDiscount");
  CostConfig_OfflineAdd = load("Config/OfflineAdd");
}

void PerksManager::CheckSpeedUp() {
  if (!Running(SpeedUpTimer4X())) SetSpeedUpMultiplyTimesAdd(1);
  if (!Running(SpeedUpTimer())) SetSpeedUpMultiplyTimes(1);
  if (!Running(SpeedUpTimerX())) SetSpeedUpXMultiplyTimesAdd(1);
  SetSpeedUpRatio(TotalSpeedUpMultiplyTimes());
}

void PerksManager::OnAdsBegin() {
  // An advert must not eat into the short tap boosts the player paid for.
  for (auto* c : {&TapOpenAllBoxTimer(), &TapMergePetTimer()})
    if (Running(*c)) c->Pause();
}

void PerksManager::OnAdsEnd() {
  // The end event can arrive with nothing paused, for example when no tap boost was running, so
  // each counter is asked before it is restored.
  if (TapOpenAllBoxTimer().HasPaused()) TapOpenAllBoxTimer().Restore();
  auto& merge = TapMergePetTimer();
  if (merge.HasPaused()) {
    platform::Log::Info("******** Resotre TapMergePetTimer PauseSecondsLeft:{0} CurrentLeft:{1}",
                        merge.PauseSecondsLeft(), merge.TimeLeftSeconds());
    merge.Restore();
  }
}

}  // namespace boosts
