/*
 * Runs the tester's panel from scene start to destruction and carries out its buttons. Start()
 * either destroys the panel or builds the advert rows, subscribes to the remote configuration and
 * Tapjoy, and hides it; OnDestroy() takes the subscriptions back. Operations that write to the
 * wallet or the saved preferences hold an economy::PlayerAction while they do so. Advert requests
 * carry a callback guarded by the panel's life token and report into the console. The advert loop
 * passes from an answer to the next request through looping_ and loopNext_, which Update() reads.
 */
#include "debug/DebugGamePanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/Cat.h"
#include "boosts/AutoComposePet.h"
#include "boosts/PerksManager.h"
#include "debug/DebugAdsStaus.h"
#include "debug/DebugTools.h"
#include "economy/GameInfo.h"
#include "economy/PlayerAction.h"
#include "economy/lifecycle/GameSystem.h"
#include "foundation/RectTransformUtil.h"
#include "foundation/Saturating.h"
#include "monetization/AdsManager.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/RemoteConfig.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "platform/TapjoySdk.h"
#include "rewards/DailyReward.h"
#include "rewards/PopupDailyRewards.h"
#include "shop/PopupShop.h"
#include "state/LevelManager.h"
#include "state/PetManager.h"
#include "state/PlayerPrefsManager.h"
#include "time/OrvCounterManager.h"
#include "time/OrvTime.h"
#include "ui/PopupManager.h"

namespace debug {

using monetization::AdShowResult;
using state::PlayerPrefsManager;

namespace {

// One year of a pet's earnings, as the gold button pays them.
constexpr double kYearSeconds = 3600.0 * 24 * 30 * 12;
constexpr int kDiamondsAdded = 30;
constexpr int kVipDiscountDays = 4;

int Stage() { return platform::SceneManager::ActiveBuildIndex(); }

platform::DateTime Now() { return platform::Services::Clock().UtcNow(); }

// Called after the highest pet level has been written, so that an existing shop popup checks its
// rows against the new value.
void RecheckShop() {
  if (auto* shop = shop::PopupShop::Instance()) shop->CheckLevelUnlcok();
}

void RedrawDailyRewards() {
  auto* popups = ui::PopupManager::InstanceIfExists();
  if (popups && popups->PopupDailyRewards) popups->PopupDailyRewards->UpdateUI();
}

}  // namespace

void DebugGamePanel::Start() {
  if (!DebugTools::Enabled()) {
    // Not a tester's run: the panel goes at the end of this frame, before anybody sees it.
    scene().Destroy(&gameObject());
    // Leaving before the subscriptions keeps remote_ and tapjoy_ null, so OnDestroy() finds
    // nothing to take back.
    return;
  }
  // Counts the rows really built, not the adapters, because the list's height comes from it: five
  // adapters of which one is null give 4 * 180 = 720.
  int rows = 0;
  if (auto* ads = monetization::AdsManager::InstanceIfExists())
    for (auto* adapter : ads->AdsProvider) {
      if (!adapter || !AdsRowTemplate) continue;
      auto* obj = AdsRowTemplate(scene(), DebugAdsList);
      auto* row = obj ? obj->GetComponent<DebugAdsStaus>() : nullptr;
      if (!row) continue;
      row->SetAdsObject(adapter);
      // Fills the texts at once, so that 'debug status' has something to print before the row's
      // first Update().
      row->Refresh();
      ++rows;
    }
  if (auto* list = DebugAdsList ? platform::RectTransform::Of(DebugAdsList) : nullptr)
    foundation::RectTransformUtil::SetHeight(*list, RowHeight * static_cast<float>(rows));

  // Sharing ownership keeps the service alive until OnDestroy(), so the tokens can still be given
  // back even if everyone else has let go of it.
  remote_ = platform::Services::GetShared<platform::IRemoteConfig>();
  if (remote_) {
    // These handlers capture a bare this without the life check that Callback() makes, so every
    // subscription needs its token kept for OnDestroy().
    beforeFetch_ = remote_->OnBeforeFetch.Subscribe(
        [this] { AddRemoteLine("[Remote Settings] RemoteSettings_BeforeFetchFromServer!"); });
    completed_ = remote_->OnCompleted.Subscribe([this](bool fetched, bool changed, int keys) {
      AddRemoteLine(fmt::format("[Remote Settings] RemoteSettings_Completed arg1:{0} arg2:{1} arg3:{2}",
                                fetched ? "True" : "False", changed ? "True" : "False", keys));
    });
    // Adds a heading and then one line for each adapter present, with its remote state as it is at
    // the moment of the event.
    changed_ = remote_->OnChanged.Subscribe([this] {
      AddRemoteLine("[Remote Settings] has changed!");
      if (auto* ads = monetization::AdsManager::InstanceIfExists())
        for (auto* adapter : ads->AdsProvider)
          if (adapter)
            AddRemoteLine(fmt::format("[Remote Settings]  Ads [{0}] = {1}", adapter->GetTypeID(),
                                      adapter->IsRemoteEnabled() ? "True" : "False"));
    });
  }
  tapjoy_ = platform::Services::GetShared<platform::ITapjoySdk>();
  if (tapjoy_) {
    tapjoyOk_ = tapjoy_->OnConnectSuccess.Subscribe([this] { AppendConsole("Tapjoy: Handle Connect Success\n"); });
    tapjoyFailed_ = tapjoy_->OnConnectFailure.Subscribe([this] { AppendConsole("Tapjoy Handle Connect Failure\n"); });
  }
  // Sets the speed texts once before the panel is hidden, so that they are not empty when read
  // before the first Update().
  RefreshSpeedTexts();
  // A tester opens it when they want it (DebugGame); the game starts as a player sees it.
  gameObject().SetActive(false);
}

// A subscription left behind would call into a destroyed panel. Each pointer is reset after its
// tokens are given back, so a second call would not unsubscribe twice.
void DebugGamePanel::OnDestroy() {
  if (remote_) {
    remote_->OnBeforeFetch.Unsubscribe(beforeFetch_);
    remote_->OnCompleted.Unsubscribe(completed_);
    remote_->OnChanged.Unsubscribe(changed_);
    remote_.reset();
  }
  if (tapjoy_) {
    tapjoy_->OnConnectSuccess.Unsubscribe(tapjoyOk_);
    tapjoy_->OnConnectFailure.Unsubscribe(tapjoyFailed_);
    tapjoy_.reset();
  }
  // This override hides the base class's method, so the call has to be passed on for the base to
  // do its own part.
  DebugInstance::OnDestroy();
}

void DebugGamePanel::Update() {
  RefreshSpeedTexts();
  if (looping_ && loopNext_) {
    // Cleared before the request: if the answer came while ShowAds() was still running, it would
    // set the flag again, and clearing it afterwards would lose that and stall the loop.
    loopNext_ = false;
    monetization::AdsManager::Instance()->ShowAds(Callback(&DebugGamePanel::LoopShowAdsResult));
  }
}

bool DebugGamePanel::IsOpen() const { return !IsDestroyed() && gameObject().activeInHierarchy(); }

// Read from the list's children on each call instead of from a stored copy, so destroyed rows drop
// out by themselves. Without a list object the result is empty.
std::vector<DebugAdsStaus*> DebugGamePanel::Rows() const {
  std::vector<DebugAdsStaus*> rows;
  if (!DebugAdsList) return rows;
  for (auto* child : DebugAdsList->children())
    if (auto* row = child->GetComponent<DebugAdsStaus>(); row && !child->IsDestroyed()) rows.push_back(row);
  return rows;
}

// The caller ends the text with its own newline. The limit counts newlines, so a last piece
// without one is not counted as a line.
void DebugGamePanel::AppendConsole(const std::string& text) {
  DebugConsole += text;
  // Only the newest lines: a loop of adverts left running for an hour must not grow it forever.
  std::size_t lines = static_cast<std::size_t>(std::count(DebugConsole.begin(), DebugConsole.end(), '\n'));
  std::size_t cut = 0;
  // Each turn moves cut past one more newline from the front. With 202 newlines it runs twice, cut
  // lands on the start of the third line, and erasing up to there leaves 200. The search finds a
  // newline each time, because the loop never asks for more than were counted.
  while (lines > ConsoleLines) {
    cut = DebugConsole.find('\n', cut) + 1;
    --lines;
  }
  if (cut > 0) DebugConsole.erase(0, cut);
}

void DebugGamePanel::AddRemoteLine(const std::string& line) {
  // The line is passed as an argument and not as the format, so braces inside it are printed as
  // they are.
  platform::Log::Warning("{}", line);
  RemoteSettingsLog.push_back(line);
  // At 201 lines, 201 - 200 = 1 line is erased from the front, which keeps the newest ones in
  // order.
  if (RemoteSettingsLog.size() > ConsoleLines)
    RemoteSettingsLog.erase(RemoteSettingsLog.begin(),
                            RemoteSettingsLog.begin() + static_cast<long>(RemoteSettingsLog.size() - ConsoleLines));
}

// The speed buttons call this themselves, so a status read right after the command shows the new
// values without waiting for Update().
void DebugGamePanel::RefreshSpeedTexts() {
  SpeedUpText = fmt::format("{}", boosts::PerksManager::SpeedUpRatio());
  SpeedUpTime = boosts::PerksManager::SpeedUpTimer().DisplayString();
}

monetization::AdShowOptions DebugGamePanel::Callback(void (DebugGamePanel::*handler)(AdShowResult)) {
  // The answer comes on a later frame; the panel may have gone by then.
  std::weak_ptr<bool> alive = AliveToken();
  return {[this, alive, handler](AdShowResult r) {
    // The token must still exist and hold true before this is touched. It is captured weakly so
    // that a waiting callback does not keep the token itself alive.
    if (auto a = alive.lock(); a && *a) (this->*handler)(r);
  }};
}

// ---- The player's progress ----

void DebugGamePanel::AddPetLevel() {
  // Stays in scope until the method returns, so the write and the shop's recheck both happen while
  // the action exists.
  economy::PlayerAction action;
  // No pet goes beyond the last level, so neither does the highest one met.
  PlayerPrefsManager::SetMaxLevel(std::min(PlayerPrefsManager::MaxLevel() + 1, board::Cat::MaxLevel));
  RecheckShop();
}

void DebugGamePanel::ZeroPetLevel() {
  economy::PlayerAction action;
  PlayerPrefsManager::SetMaxLevel(1);
  // Set back before the recheck, so that CheckLevelUnlcok() sees index 0 and level 1 together.
  if (auto* shop = shop::PopupShop::Instance()) shop->UnlcokIndex = 0;
  RecheckShop();
}

void DebugGamePanel::AddExp() {
  auto amount = DebugTools::FieldNumber(ExpAdd);
  auto* wallet = economy::GameInfo::InstanceIfExists();
  // Text that gives no number, or a scene without a wallet, ends here before an action is begun.
  if (!amount || !wallet) return;
  economy::PlayerAction action;
  wallet->DebugAddExp(*amount);
}

void DebugGamePanel::LevelUp() {
  auto* wallet = economy::GameInfo::InstanceIfExists();
  if (!wallet) return;
  economy::PlayerAction action;
  // Adds the whole amount looked up for the current level and stage, without subtracting the
  // experience already gathered.
  wallet->DebugAddExp(state::LevelManager::Instance().Exp(wallet->Level(), Stage()));
}

void DebugGamePanel::AddGolds() {
  auto* wallet = economy::GameInfo::InstanceIfExists();
  if (!wallet) return;
  economy::PlayerAction action;
  // The year is 12 months of 30 days, 3600 * 24 * 30 * 12 = 31,104,000 seconds. An Earn() of 10
  // with a multiplier of 2 therefore pays 622,080,000.
  const double year = state::PetManager::Instance().Earn(board::Cat::MaxLevel, Stage()) * kYearSeconds *
                      static_cast<double>(boosts::PerksManager::TotalSpeedUpMultiplyTimes());
  wallet->SetMoney(wallet->Money() + year);
}

void DebugGamePanel::FreeGiftNow() {
  auto* system = economy::GameSystem::InstanceIfExists();
  // A gift already waiting stays ready: its countdown has ended, and 3 seconds set now would
  // never run down.
  if (!system || system->FreeGiftTime() <= 3) return;
  economy::PlayerAction action;
  system->SetFreeGiftTime(3);
}

void DebugGamePanel::ZeroDiamonds() {
  auto* wallet = economy::GameInfo::InstanceIfExists();
  if (!wallet) return;
  economy::PlayerAction action;
  wallet->SetDiamond(0);
}

void DebugGamePanel::AddDiamonds() {
  auto* wallet = economy::GameInfo::InstanceIfExists();
  if (!wallet) return;
  economy::PlayerAction action;
  // A saturating sum stops at the type's limit instead of overflowing near it; an ordinary balance
  // of 100 becomes 130.
  wallet->SetDiamond(foundation::AddSaturated(wallet->Diamond(), kDiamondsAdded));
}

// ---- Adverts ----

void DebugGamePanel::ShowRewardVideoAds() {
  // Written before the request, so this line stands above the answer even if the answer comes at
  // once.
  AppendConsole("ShowRewardVideoAd\n");
  monetization::AdsManager::Instance()->ShowAds(Callback(&DebugGamePanel::AdsResult));
}

void DebugGamePanel::ShowInterstitialAds() {
  AppendConsole("ShowInterstitialVideo\n");
  monetization::AdsManager::Instance()->ShowInterstitialAds(Callback(&DebugGamePanel::AdsResult));
}

void DebugGamePanel::LoopShowAds() {
  if (looping_) return;  // one loop at a time
  looping_ = true;
  // Keeps Update() from asking for another advert until the one requested below has answered.
  loopNext_ = false;
  monetization::AdsManager::Instance()->ShowAds(Callback(&DebugGamePanel::LoopShowAdsResult));
}

void DebugGamePanel::StopLoopShowAds() {
  // An advert already asked for is not cancelled; its answer finds looping_ false and so schedules
  // no successor.
  looping_ = false;
  loopNext_ = false;
}

void DebugGamePanel::AdsResult(AdShowResult result) {
  AppendConsole(std::string("Show Ads:") + monetization::AdShowResultName(result) + "\n");
  // Runs for every result, so the loading popup does not stay up after an advert that failed.
  if (auto* popups = ui::PopupManager::InstanceIfExists()) popups->ClosePopupLoading();
}

void DebugGamePanel::LoopShowAdsResult(AdShowResult result) {
  AppendConsole(std::string("Loop Show Ads:") + monetization::AdShowResultName(result) + "\n");
  // The next one on the next frame: asking from inside an answer would nest every advert of the
  // loop in the one before.
  if (looping_) loopNext_ = true;
}

void DebugGamePanel::ShowRateUs() {
  if (auto* popups = ui::PopupManager::InstanceIfExists()) popups->ShowPopupRateUs();
}

// ---- Boosts ----

void DebugGamePanel::ToggleAutoCompose() {
  if (auto* compose = boosts::AutoComposePet::Instance()) compose->ToggleAutoCompose();
}

void DebugGamePanel::SpeedUp() {
  economy::PlayerAction action;
  boosts::PerksManager::SetSpeedUpMultiplyTimes(boosts::PerksManager::SpeedUpMultiplyTimes() + 1);
  RefreshSpeedTexts();
}

void DebugGamePanel::SpeedDown() {
  economy::PlayerAction action;
  // The floor is 1: a factor of 3 becomes 2, 1.5 becomes 1, and 1 stays 1.
  boosts::PerksManager::SetSpeedUpMultiplyTimes(std::max(1.0f, boosts::PerksManager::SpeedUpMultiplyTimes() - 1));
  RefreshSpeedTexts();
}

void DebugGamePanel::AddSpeedUpTime() {
  economy::PlayerAction action;
  boosts::PerksManager::SpeedUpTimer().AddMinutes(1);
  RefreshSpeedTexts();
}

void DebugGamePanel::ResetBoosts() {
  economy::PlayerAction action;
  // The counters are not removed; their end is moved to the present moment.
  if (auto* counters = gametime::OrvCounterManager::Instance())
    for (auto* counter : counters->Counters()) counter->SetFunctionEndTime(Now());
  // Double money is kept in the preferences and not among those counters, so it needs its own
  // reset.
  PlayerPrefsManager::SetDoubleMoneyTime(0);
  RefreshSpeedTexts();
}

// ---- Offers, rating and the daily reward ----

void DebugGamePanel::VIPDiscountTimeOver() {
  economy::PlayerAction action;
  // Shifts the stored date instead of setting one, so the effect adds up: two presses move the
  // first run back by 8 days.
  PlayerPrefsManager::SetFirstTimeRunTime(PlayerPrefsManager::FirstTimeRunTime().AddDays(-kVipDiscountDays));
}

void DebugGamePanel::VIPDiscountTimeOn() {
  economy::PlayerAction action;
  PlayerPrefsManager::SetFirstTimeRunTime(Now());
}

void DebugGamePanel::ResetRateUs() {
  economy::PlayerAction action;
  PlayerPrefsManager::SetIsRateUs(false);
}

void DebugGamePanel::DailyRewardAdvanceToday() {
  // The first press switches the test day on, and within this class only DailyRewardReset()
  // switches it off. The day moves on from where it stands, so one step forward and one back
  // cancel out.
  rewards::DailyReward::Set_debugDailyReward(true);
  rewards::DailyReward::Set_debugRewardToday(rewards::DailyReward::_debugRewardToday().AddDays(1));
  RedrawDailyRewards();
}

void DebugGamePanel::DailyRewardDecToday() {
  rewards::DailyReward::Set_debugDailyReward(true);
  rewards::DailyReward::Set_debugRewardToday(rewards::DailyReward::_debugRewardToday().AddDays(-1));
  RedrawDailyRewards();
}

void DebugGamePanel::DailyRewardReset() {
  economy::PlayerAction action;
  // Read once, so that the test day and the saved reward date end up exactly one day apart.
  const platform::DateTime now = gametime::OrvTime::UtcNow();
  rewards::DailyReward::Set_debugDailyReward(false);
  rewards::DailyReward::Set_debugRewardToday(now);
  PlayerPrefsManager::SetDailyRewardDate(now.AddDays(-1));
  PlayerPrefsManager::SetDailyRewarded(0);
  RedrawDailyRewards();
}

// Deactivating the object leads to OnDisable(), which stops a running advert loop, so nothing has
// to be stopped here.
void DebugGamePanel::Close() { gameObject().SetActive(false); }

}  // namespace debug
