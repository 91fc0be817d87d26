#include "economy/lifecycle/GameSystem.h"

#include <algorithm>
#include <limits>

#include "board/CatObjectGroup.h"
#include "board/SpawnBox.h"
#include "boosts/PerksManager.h"
#include "economy/AwayReport.h"
#include "economy/GameInfo.h"
#include "economy/OfflineEarnings.h"
#include "economy/PlayerAction.h"
#include "foundation/Saturating.h"
#include "monetization/AdsManager.h"
#include "monetization/PurchaserManager.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "platform/StoreTransaction.h"
#include "rewards/PopupBackEarn.h"
#include "rewards/PopupBreadMaker.h"
#include "services/SocialController.h"
#include "services/analytics/OrvAnalytics.h"
#include "shop/PopupShop.h"
#include "state/PlayerPrefsManager.h"
#include "time/OrvCounterManager.h"
#include "ui/kit/MusicManager.h"
#include "ui/kit/Screens.h"

namespace economy {

using state::PlayerPrefsManager;

namespace {

constexpr double kVipBackEarnShare = 0.20000000298023224;
constexpr int kShopHintLevel = 2;  // above this the shop is open

void ShowShopHint(bool on) {
  if (auto* hud = ui::Screens::Hud()) hud->SetBadge(ui::Badge::Shop, on);
}

}  // namespace

// ---- Creation and start ----

void GameSystem::Awake() {
  SetInstance(this);
  Lifecycle::Install(this);
  if (auto* board = board::CatObjectGroup::Instance()) board->CheckEarn();

  // IsSetValue is still false: restoring the level adds no stand and reports nothing.
  if (auto* info = GameInfo::Instance()) {
    info->SetLevel(PlayerPrefsManager::Level());
    info->SetExp(PlayerPrefsManager::Exp());
    info->RealTimeMoney = PlayerPrefsManager::Money();
    info->moneyChanged = true;
    info->SetDiamond(PlayerPrefsManager::Diamond());
  }

  adsBegin_ = monetization::AdsManager::OnShowAdsBegin.Subscribe([this] { OnShowAdsBegin(); });
  adsEnd_ = monetization::AdsManager::OnShowAdsEnd.Subscribe([this] { OnShowAdsEnd(); });
  // The leaderboards' sign-in and the perks manager are the lifecycle's to make.
  auto* social = services::SocialController::InstanceIfExists();
  if (!social) social = services::SocialController::Create(scene());
  social->Login();
  if (!boosts::PerksManager::InstanceIfExists()) boosts::PerksManager::Create(scene());
  if (auto* hud = ui::Screens::Hud()) hud->CheckShowBoostUpgrade();
}

void GameSystem::Start() {
  if (auto* popups = ui::Screens::Popups()) popups->ApplySettings();
  CalcBackEarn();
  CheckRecoverDoubleMoney();
  CheckRecoverFreeGiftTime();
  if (auto* music = ui::MusicManager::Instance()) music->PlayBGM(ui::BGMName::Stage1, true);
  PlayerPrefsManager::SetIsSetValue(true);
  CheckTutorial();
  if (PlayerPrefsManager::IsFirstTimeRun()) {
    PlayerPrefsManager::SetIsFirstTimeRun(false);
    PlayerPrefsManager::SetFirstTimeRunTime(platform::Services::Clock().UtcNow());
    services::OrvAnalytics::SendRegister();
  }
  MarkTimeAwayPaid();
  doubleMoneyCountdown_ = Repeat(0, delay, [this] {
    PlayerAction second;
    const int left = PlayerPrefsManager::DoubleMoneyTime();
    if (left > 0) PlayerPrefsManager::SetDoubleMoneyTime(left - 1);
    PlayerPrefsManager::SetPlaySeconds(foundation::AddSaturated(PlayerPrefsManager::PlaySeconds(), 1));
    // The last moment the game is known to have run, stored with the gold: a game killed now
    // is paid at its next start for the time it was really away, not for the time it played.
    // Not while a return from the background is still to be paid for: that needs the moment
    // the game left.
    if (!awayUnpaid_) PlayerPrefsManager::SetLeaveTime(platform::Services::Clock().UtcNow());
  });
}

void GameSystem::OnDestroy() {
  Lifecycle::Uninstall(this);
  monetization::AdsManager::OnShowAdsBegin.Unsubscribe(adsBegin_);
  monetization::AdsManager::OnShowAdsEnd.Unsubscribe(adsEnd_);
}

void GameSystem::CheckTutorial() {
  auto* popups = ui::Screens::Popups();
  if (!popups) return;
  if (PlayerPrefsManager::IsFinishTutorial())
    popups->Close(ui::PopupName::Tutorial);
  else
    popups->Show(ui::PopupName::Tutorial);
}

// ---- Offline earnings ----

void GameSystem::CalcBackEarn() {
  if (!PlayerPrefsManager::IsFinishTutorial()) return;
  int s = SecondsSince(PlayerPrefsManager::LeaveTime());
  platform::Log::Info("####### CalcBackEarn seconds:{0}", s);
  if (s <= MinBackEarnSeconds) return;
  // Told as it was (paid up to the cap), up to the moment the player came back.
  const std::int64_t away =
      returnedAt_
          ? std::max<std::int64_t>(
                (*returnedAt_ - PlayerPrefsManager::LeaveTime()).Ticks() / platform::TimeSpan::TicksPerSecond, 0)
          : s;
  s = std::min(s, MaxBackEarnSeconds);

  const int d = PlayerPrefsManager::DoubleMoneyTime();
  const double moneyEarn = PlayerPrefsManager::MoneyEarn();
  const std::int64_t plain = static_cast<std::int64_t>(s) - d;  // seconds away without double money
  platform::Log::Info("####### CalcBackEarn seconds:{0} doubleMoneySeconds:{1} MoneyEarn:{2}", s, plain, moneyEarn);
  const double earn = OfflineEarn(moneyEarn, s, d);
  platform::Log::Info("Time span total second:{0} Earn:{1}", s, earn);

  if (earn > 0) {
    AwayReport::AddSeconds(away, s, DoubledSeconds(s, d));
    PayBackEarn(earn, monetization::PurchaserManager::IsVIP(), boosts::PerksManager::OfflineEarnAdd());
    if (PopupBackEarnScript) PopupBackEarnScript->ShowBackEarn(earn, "BackEarn");
  }
  ShowInterstitialAds();
}

void GameSystem::PayBackEarn(double earn, bool isVip, double offlineEarnAdd) {
  auto* info = GameInfo::Instance();
  if (!info) return;
  const double before = info->Money();
  info->SetMoney(info->Money() + earn);
  if (isVip) info->SetMoney(info->Money() + earn * kVipBackEarnShare);
  info->SetMoney(info->Money() + earn * offlineEarnAdd);
  PlayerPrefsManager::SetBackEarnTotal(PlayerPrefsManager::BackEarnTotal() + (info->Money() - before));
  AwayReport::AddGold(info->Money() - before);
}

void GameSystem::ShowInterstitialAds() {
  // Any completed purchase buys the player out of interstitials.
  if (PlayerPrefsManager::IsNoInterstitialAds()) return;
  platform::Log::Info("Interstitial requested");
  if (auto* ads = monetization::AdsManager::Instance()) ads->ShowInterstitialAdsDefault();
}

// ---- Double money ----

void GameSystem::AddDoubleMoney() {
  PlayerAction action;
  PlayerPrefsManager::SetDoubleMoneyTime(
      foundation::AddSaturated(PlayerPrefsManager::DoubleMoneyTime(), DoubleMoneySeconds));
  PlayerPrefsManager::SetMoney2XTimes(foundation::AddSaturated(PlayerPrefsManager::Money2XTimes(), 1));
  PlayerPrefsManager::CountBoostUsed();
}

void GameSystem::CheckRecoverDoubleMoney() {
  // A clock set back never adds boost time: time that ran backwards counts as none.
  const int p = std::max(SecondsSince(PlayerPrefsManager::CloseTime()), 0);
  const std::int64_t left = static_cast<std::int64_t>(PlayerPrefsManager::DoubleMoneyTime()) - p;
  if (PlayerPrefsManager::DoubleMoneyTime() > 0 && left <= 0) AwayReport::AddTimerEnded(AwayReport::DoubleMoney);
  PlayerPrefsManager::SetDoubleMoneyTime(static_cast<int>(std::clamp<std::int64_t>(left, 0, MostDoubleMoneySeconds)));
  if (auto* counters = gametime::OrvCounterManager::Instance())
    for (const auto& id : counters->CheckRecover(p)) AwayReport::AddTimerEnded(id);
}

void GameSystem::CalcDoubleMoneyTime() { CheckRecoverDoubleMoney(); }

void GameSystem::CheckDoubleMoneyNotActive() {
  if (!PlayerPrefsManager::IsFinishTutorial()) {
    TimerCheckDouble = 0;
    return;
  }
  const char* wanted = nullptr;
  if (PlayerPrefsManager::DoubleMoneyTime() > 0) {
    TimerCheckDouble = 0;
    wanted = "StopShining";
  } else {
    TimerCheckDouble += DeltaTime();
    if (TimerCheckDouble >= CheckDoubleMax) wanted = "Shining";
  }
  if (wanted && AnimatorLigth && AnimatorLigth->CurrentState() != wanted) AnimatorLigth->Play(wanted);
}

// ---- Free gift ----

void GameSystem::SetFreeGiftTime(int value) {
  freegifttime = std::max(0, value);
  PlayerPrefsManager::SetFreeGiftTime(freegifttime);
  if (auto* shop = shop::PopupShop::Instance()) shop->CheckButtonState(freegifttime);
}

void GameSystem::StartFreeGiftTime() {
  SetFreeGiftTime(FreeGiftSeconds);
  ShowShopHint(false);
  StartFreeGiftCountdown();
}

void GameSystem::StartFreeGiftCountdown() {
  // One countdown at a time: a gift taken in the second before the last one ended must not
  // leave two running at double speed.
  freeGiftCountdown_.Cancel();
  freeGiftCountdown_ = Repeat(0, delay, [this] {
    if (freegifttime <= 0) {
      SetFreeGiftTime(0);
      ShowShopHint(true);
      freeGiftCountdown_.Cancel();
      return;
    }
    SetFreeGiftTime(freegifttime - 1);
  });
}

void GameSystem::CheckRecoverFreeGiftTime() {
  const int a = SecondsSince(PlayerPrefsManager::LeaveTime());
  const std::int64_t left = static_cast<std::int64_t>(PlayerPrefsManager::FreeGiftTime()) - a;
  if (a > 0 && PlayerPrefsManager::FreeGiftTime() > 0 && left <= 0) AwayReport::AddTimerEnded(AwayReport::FreeGift);
  if (a <= 0 || left <= 0) {
    SetFreeGiftTime(0);
    if (PlayerPrefsManager::Level() > kShopHintLevel) ShowShopHint(true);
    return;
  }
  // A saved wait longer than a whole gift's is not the game's own.
  SetFreeGiftTime(static_cast<int>(std::min<std::int64_t>(left, FreeGiftSeconds)));
  ShowShopHint(false);
  StartFreeGiftCountdown();
}

void GameSystem::CalcFreeGiftTime() {
  // A clock set back while away does not lengthen the wait beyond what it was.
  const int away = std::max(SecondsSince(PlayerPrefsManager::LeaveTime()), 0);
  const std::int64_t left = static_cast<std::int64_t>(freegifttime) - away;
  if (freegifttime > 0 && left <= 0) AwayReport::AddTimerEnded(AwayReport::FreeGift);
  SetFreeGiftTime(static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<std::int32_t>::max())));
}

// ---- Frames, adverts, pause ----

void GameSystem::Update() {
  // A press the board took (putting a lifted pet back) closes and leaves nothing.
  if (scene().BackKeyDown() && !scene().BackKeyUsed()) {
    if (auto* popups = ui::Screens::Popups()) {
      if (popups->HasOtherPageShow()) {
        popups->CloseAllPage();
        scene().UseBackKey();
      } else {
        popups->Show(ui::PopupName::QuitGame);
      }
    }
  }
  CheckDoubleMoneyNotActive();
}

void GameSystem::OnShowAdsBegin() {
  CurrentMuteBgm = PlayerPrefsManager::IsMuteBGM();
  CurrentMuteSound = PlayerPrefsManager::IsMuteSound();
  if (auto* popups = ui::Screens::Popups()) popups->ShowLoading("Show Ads");
  auto* music = ui::MusicManager::Instance();
  {
    // Muting for the advert is not the player's choice: their saved setting is written back,
    // in the same transaction, so not even a kill during the advert can keep the mute.
    platform::StoreTransaction keepSetting;
    if (music) music->SetBGMMute(true);
    PlayerPrefsManager::SetIsMuteBGM(CurrentMuteBgm);
  }
  if (music) music->MuteByAds = true;
}

void GameSystem::OnShowAdsEnd() {
  if (auto* popups = ui::Screens::Popups()) popups->CloseLoading();
  if (auto* music = ui::MusicManager::Instance()) {
    music->SetBGMMute(CurrentMuteBgm);
    music->MuteByAds = false;
  }
}

void GameSystem::StoreLeaving() {
  PlayerPrefsManager::SetCurrentStage(platform::SceneManager::ActiveBuildIndex());
  const platform::DateTime now = platform::Services::Clock().UtcNow();
  PlayerPrefsManager::SetLeaveTime(now);
  PlayerPrefsManager::SetCloseTime(now);
  rewards::PopupBreadMaker::SetCollected(false);
  if (auto* counters = gametime::OrvCounterManager::Instance()) counters->SaveCounters();
}

// The break has been paid for (offline gold, catch-up boxes, timers run down): its end is stored
// with the gold and the timers, so a game killed later is not paid for the same break again.
void GameSystem::MarkTimeAwayPaid() {
  awayUnpaid_ = false;
  const platform::DateTime now = platform::Services::Clock().UtcNow();
  PlayerPrefsManager::SetLeaveTime(now);
  PlayerPrefsManager::SetCloseTime(now);
  if (auto* counters = gametime::OrvCounterManager::Instance()) counters->SaveCounters();
  if (auto* info = GameInfo::InstanceIfExists()) info->StoreMoney();
}

void GameSystem::OnApplicationPause(bool paused) {
  if (paused) {
    // A catch-up still waiting from the last return would count this break a second time.
    resumeCatchUp_.Cancel();
    // A new absence is told on its own, unless the last one is still on offer: then the
    // popup offers both, and tells both.
    if (!(PopupBackEarnScript && PopupBackEarnScript->Offering())) AwayReport::Clear();
    StoreLeaving();
    awayUnpaid_ = true;
    return;
  }
  PlayerPrefsManager::SetCurrentStage(platform::SceneManager::ActiveBuildIndex());
  returnedAt_ = platform::Services::Clock().UtcNow();
  // The frame timers stood still in the background: apply the wall-clock time that passed.
  resumeCatchUp_ = Run(platform::Routine().Wait(delay).Then([this] {
    PlayerAction catchUp;
    if (auto* spawner = board::SpawnBox::Instance()) spawner->CatchUp();
    CalcBackEarn();
    returnedAt_.reset();
    CalcDoubleMoneyTime();
    CalcFreeGiftTime();
    MarkTimeAwayPaid();
  }));
}

void GameSystem::OnApplicationQuit() { StoreLeaving(); }

}  // namespace economy
