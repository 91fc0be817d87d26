/*
 * Drives the game's lifecycle object through start, pause, return and quit with a clock and store
 * the tests control, and checks what each step pays, counts down, saves or shows. A test puts
 * saved values and a time away in place, boots or calls one step directly, then reads the wallet,
 * the popups and the store. Order matters: the start reads what was saved before it, and frames or
 * seconds must run before countdowns and delayed catch-ups act. Booting with false stops short of
 * the first frame.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "monetization/AdsManager.h"
#include "platform/Log.h"
#include "platform/sim/SimTrackers.h"
#include "services/analytics/OrvAnalytics.h"
#include "state/PlayerPrefsManager.h"
#include "support/EconomyFixture.h"
#include "time/OrvTimeBasedCounter.h"
#include "ui/kit/MusicManager.h"

using economy::GameSystem;
using platform::LogLevel;
using state::PlayerPrefsManager;

namespace {

// Short reads of the offline earnings popup and the log. An advert request is seen through its log
// line, so a test with several cases must restart the capture between them.
class LifecycleTest : public economytest::EconomyFixture {
 protected:
  bool InterstitialAsked() const { return platform::Log::Contains(LogLevel::Log, "Interstitial requested"); }
  double PopupEarn() const { return popups->PopupBackEarnScript->Earn; }
  bool PopupShown() const { return popups->PopupBackEarnScript->IsShow(); }
};

TEST_F(LifecycleTest, CreationLoadsTheWalletBeforeTheRestoreIsMarkedDone) {
  PlayerPrefsManager::SetLevel(3);
  PlayerPrefsManager::SetExp(7);
  PlayerPrefsManager::SetMoney(123.5);
  PlayerPrefsManager::SetDiamond(9);
  Boot(false);
  EXPECT_EQ(info->Level(), 3);
  EXPECT_EQ(info->Exp(), 7);
  EXPECT_DOUBLE_EQ(info->Money(), 123.5);
  EXPECT_TRUE(info->moneyChanged);
  EXPECT_EQ(info->Diamond(), 9);
  // Creation alone has filled the wallet; the mark follows one frame later, so code waiting for it
  // finds the saved values already loaded.
  EXPECT_FALSE(PlayerPrefsManager::IsSetValue());
  run->Frames(1);
  EXPECT_TRUE(PlayerPrefsManager::IsSetValue());
}

TEST_F(LifecycleTest, TheFirstRunIsRecordedOnceAndTheTutorialShownUntilFinished) {
  // Installed before Boot, because the registration is sent during the first start and would
  // otherwise reach another tracker.
  auto registrations = std::make_shared<platform::SimAppLovinTracker>();
  platform::Services::Install<platform::IAppLovinTracker>(registrations);
  auto registered = [&] {
    return std::count_if(registrations->calls.begin(), registrations->calls.end(),
                         [](const platform::TrackerCall& c) { return c.name == "registration"; });
  };
  Boot();
  EXPECT_FALSE(PlayerPrefsManager::IsFirstTimeRun());
  EXPECT_EQ(platform::Services::Store().GetInt("IsFirstTimeRun", -1), 0);
  EXPECT_EQ(PlayerPrefsManager::FirstTimeRunTime(), economytest::kNow);  // saved to the second
  EXPECT_EQ(registered(), 1);
  EXPECT_TRUE(popups->PopupTutorialScript->IsShow());
  EXPECT_EQ(popups->PopupTutorialScript->Step, 1);

  // A later start: no second registration, and a finished tutorial stays closed.
  PlayerPrefsManager::SetIsFinishTutorial(true);
  // Puts the popup in view before the second start, so that finding it closed afterwards is the
  // work of Start.
  popups->PopupTutorialScript->MoveInScreen();
  game->Start();
  EXPECT_EQ(registered(), 1);
  EXPECT_FALSE(popups->PopupTutorialScript->IsShow());
}

// Gold worked out by hand agrees to the cent: the single-precision rates add far less.
constexpr double kCent = 0.01;

// One break: seconds away, seconds of double money left, gold expected, and whether an advert is
// asked for. At 10 * 0.6 = 6 gold a second, 1000 away with 400 of double money gives 6 * (1000 +
// 400) = 8400.
struct AwayCase {
  int away;
  int doubleMoney;
  double earn;
  bool interstitial;
};

TEST_F(LifecycleTest, OfflineEarningsByTimeAwayAndDoubleMoneyLeft) {
  Boot();  // tutorial not finished: the start paid nothing
  PlayerPrefsManager::SetMoneyEarn(10);
  // A break of 60 seconds pays nothing, while 61 pays for all of its seconds, 61 * 6 = 366. Three
  // hours with 7500 left stops at 7200 seconds in both parts: 6 * (7200 + 7200) = 86400.
  const AwayCase cases[] = {
      {60, 0, 0, false},
      // 10 gold a second, 0.6 of it for every second of the capped break, and again for each
      // second double money covered: double money bought never leaves the player with less.
      {61, 0, 366, true},
      {3 * 3600, 0, 43200, true},  // capped at two hours
      {3 * 3600, 1000, 49200, true},
      {3 * 3600, 7500, 86400, true},  // double money outlasts the capped break
      {1000, 400, 8400, true},
      {1000, 999, 11994, true},
      {1000, 1000, 12000, true},  // double money covered the whole break
      {1000, 5000, 12000, true},
      {-500, 0, 0, false},  // the clock was set back
  };
  // The cases share one game object, so wallet, popup and log are reset first. Otherwise a case
  // that pays nothing would still find the amount, category or advert request of the case before
  // it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.away);
    platform::Log::StartCapture();
    info->RealTimeMoney = 0;
    popups->PopupBackEarnScript->Earn = 0;
    popups->PopupBackEarnScript->Category.clear();
    popups->PopupBackEarnScript->MoveOutScreen();
    SavedAway(c.away);
    PlayerPrefsManager::SetDoubleMoneyTime(c.doubleMoney);
    game->CalcBackEarn();
    EXPECT_NEAR(info->Money(), c.earn, kCent);
    EXPECT_EQ(PopupShown(), c.earn > 0);
    EXPECT_NEAR(PopupEarn(), c.earn, kCent);
    EXPECT_EQ(popups->PopupBackEarnScript->Category, c.earn > 0 ? "BackEarn" : "");
    EXPECT_EQ(InterstitialAsked(), c.interstitial);
  }
}

TEST_F(LifecycleTest, NothingIsPaidBeforeTheTutorialIsFinished) {
  Boot();
  PlayerPrefsManager::SetMoneyEarn(10);
  SavedAway(3 * 3600);
  // Cleared after SavedAway, which leaves the tutorial finished: other tests here are paid with no
  // other call that could finish it. With the flag set, this break would pay 43200.
  PlayerPrefsManager::SetIsFinishTutorial(false);
  game->CalcBackEarn();
  EXPECT_EQ(info->Money(), 0);
  EXPECT_FALSE(PopupShown());
  EXPECT_FALSE(InterstitialAsked());
}

TEST_F(LifecycleTest, AfterAPurchaseTheInterstitialIsNotAskedFor) {
  Boot();
  PlayerPrefsManager::SetMoneyEarn(10);
  PlayerPrefsManager::SetIsNoInterstitialAds(true);
  SavedAway(600);
  game->CalcBackEarn();
  EXPECT_GT(info->Money(), 0);
  EXPECT_FALSE(InterstitialAsked());
}

TEST_F(LifecycleTest, VipAndTheOfflineUpgradeAddTheirSharesOnTopOfTheBase) {
  Boot();
  info->RealTimeMoney = 0;
  // Each share is taken of the base and then added: 1000 + 200 for VIP + 500 for the upgrade =
  // 1700. Multiplied together they would give 1000 * 1.2 * 1.5 = 1800.
  GameSystem::PayBackEarn(1000, true, 0.5);
  EXPECT_NEAR(info->Money(), 1000 + 200 + 500, kCent);
  info->RealTimeMoney = 0;
  GameSystem::PayBackEarn(1000, false, 0.5);
  EXPECT_DOUBLE_EQ(info->Money(), 1500);
}

TEST_F(LifecycleTest, TheOfflineUpgradeAddsItsShareToThePayout) {
  Boot();
  PlayerPrefsManager::SetMoneyEarn(10);
  PlayerPrefsManager::SetOfflineAddLevel(1);
  SavedAway(1000);
  game->CalcBackEarn();
  EXPECT_NEAR(info->Money(), 6000 * 1.5, kCent);
  EXPECT_NEAR(PopupEarn(), 6000, kCent);  // the popup shows the base amount
}

TEST_F(LifecycleTest, TheStartPaysWhatTheBoardEarnedWhileAway) {
  SavedAway(100);
  PlayerPrefsManager::SetMoney(50);
  Boot(false);
  // The rate goes in after creation but before the first frame, which makes the payout: 100
  // seconds * 2 * 0.6 = 120 on top of the saved 50.
  PlayerPrefsManager::SetMoneyEarn(2);  // what the restored board counts
  run->Frames(1);
  EXPECT_NEAR(info->Money(), 50 + 120, kCent);
  EXPECT_TRUE(PopupShown());
}

TEST_F(LifecycleTest, DoubleMoneyRunsDownByTheBreakAndThenEverySecond) {
  struct Case {
    int away, left, afterStart;
  } cases[] = {{100, 500, 400},
               {700, 500, 0},
               // A clock set back adds nothing, however far back.
               {-50, 100, 100},
               {-315532800, 1, 1},
               // A saved amount no purchase can reach is cut to the most one can.
               {0, 2147483647, GameSystem::MostDoubleMoneySeconds}};
  // Each case builds its own object and calls the recovery with no frame run, so no countdown step
  // mixes in: 500 - 100 = 400, while 500 - 700 stops at 0.
  for (auto c : cases) {
    SCOPED_TRACE(c.away);
    SavedAway(c.away);
    PlayerPrefsManager::SetDoubleMoneyTime(c.left);
    game = scene->CreateObject("GameSystem")->AddComponent<GameSystem>();
    game->CheckRecoverDoubleMoney();
    EXPECT_EQ(PlayerPrefsManager::DoubleMoneyTime(), c.afterStart);
    scene->Destroy(&game->gameObject());
  }

  // Now the whole start: 500 less the break of 100 is 400, and the countdown's step within Boot
  // leaves 399.
  SavedAway(100);
  PlayerPrefsManager::SetDoubleMoneyTime(500);
  Boot();
  EXPECT_EQ(PlayerPrefsManager::DoubleMoneyTime(), 399);  // the countdown's first step is immediate
  run->Seconds(1);
  EXPECT_EQ(PlayerPrefsManager::DoubleMoneyTime(), 398);
}

TEST_F(LifecycleTest, CountersCatchUpOnTheBreakAtStartAndAreSavedOnPause) {
  platform::Services::Store().SetInt("TestBoost", 500);
  gametime::OrvTimeBasedCounter boost("TestBoost", 7200);
  SavedAway(100);
  Boot();
  EXPECT_EQ(boost.TimeLeftSeconds(), 400);
  boost.Tick(50);  // not saved yet
  // The pause must write the value held in memory, 400 - 50 = 350, or the ticked seconds would
  // come back.
  scene->SendApplicationPause(true);
  EXPECT_EQ(platform::Services::Store().GetInt("TestBoost", 0), 350);
}

TEST_F(LifecycleTest, AddDoubleMoneyAddsTwoHoursEachTime) {
  Boot(false);
  // No frame has run since creation, so no countdown step is missing from the sum: 2 * 7200 =
  // 14400.
  game->AddDoubleMoney();
  game->AddDoubleMoney();
  EXPECT_EQ(PlayerPrefsManager::DoubleMoneyTime(), 14400);
  EXPECT_EQ(PlayerPrefsManager::Money2XTimes(), 2);
}

TEST_F(LifecycleTest, TheFreeGiftCatchesUpOnTheBreakAtStart) {
  // After the same break, level 3 gets the mark and level 2 does not. With 100 seconds away, 600
  // becomes 500 and the first countdown step leaves 499. A break of zero or less makes the gift
  // ready at once instead of keeping the 600 seconds.
  struct Case {
    int level, left, away, after;
    bool mark;
  } cases[] = {{3, 600, 700, 0, true}, {2, 600, 700, 0, false}, {4, 600, 100, 499, false},
               {3, 600, -10, 0, true}, {3, 600, 0, 0, true}};
  PlayerPrefsManager::SetMaxLevel(5);  // the shop is open: its mark does not wait for it
  for (auto c : cases) {
    SCOPED_TRACE(::testing::Message() << c.level << " " << c.away);
    PlayerPrefsManager::SetLevel(c.level);
    PlayerPrefsManager::SetFreeGiftTime(c.left);
    SavedAway(c.away);
    page->HideExclamationShop();
    Boot();
    EXPECT_EQ(game->FreeGiftTime(), c.after);
    EXPECT_EQ(PlayerPrefsManager::FreeGiftTime(), c.after);
    EXPECT_EQ(ShopMarkShown(), c.mark);
    scene->Destroy(&game->gameObject());
    run->Frames(1);
  }
}

TEST_F(LifecycleTest, TheFreeGiftCountsDownFromTenMinutesAndThenShowsTheMark) {
  PlayerPrefsManager::SetMaxLevel(5);  // the shop is open: its mark does not wait for it
  Boot();
  page->ShowExclamationShop();
  game->StartFreeGiftTime();
  game->StartFreeGiftTime();  // taken again at once: still one countdown
  EXPECT_FALSE(ShopMarkShown());
  run->Frames(1);
  EXPECT_EQ(game->FreeGiftTime(), 599);
  // Two countdowns side by side would take 20 off in these ten seconds instead of 10.
  run->Seconds(10);
  EXPECT_EQ(game->FreeGiftTime(), 589);
  // The time reaches 0 here, but the mark waits for the next step, a second later.
  run->Seconds(589);
  EXPECT_EQ(game->FreeGiftTime(), 0);
  EXPECT_FALSE(ShopMarkShown());
  run->Seconds(1);
  EXPECT_TRUE(ShopMarkShown());
  EXPECT_EQ(PlayerPrefsManager::FreeGiftTime(), 0);
}

TEST_F(LifecycleTest, TheBackKeyClosesOpenPagesAndOtherwiseStaysInTheGame) {
  PlayerPrefsManager::SetIsFinishTutorial(true);
  Boot();
  popups->FillPopupList();
  popups->ShowPopupOption();
  scene->PressBackKey();
  run->Frames(1);
  EXPECT_FALSE(popups->PopupOptionScript->IsShow());
  EXPECT_FALSE(popups->HasOtherPageShow());

  scene->PressBackKey();
  run->Frames(1);
  EXPECT_FALSE(popups->HasOtherPageShow());
  EXPECT_FALSE(scene->HasEnded());
}

TEST_F(LifecycleTest, AdvertsShowTheLoadingPopupAndMuteMusicWithoutTouchingTheSetting) {
  auto* music = ui::MusicManager::Instance();
  PlayerPrefsManager::SetIsMuteBGM(false);
  // Opposite values for the two settings reveal a swap between CurrentMuteBgm and
  // CurrentMuteSound, which equal values would hide.
  PlayerPrefsManager::SetIsMuteSound(true);
  Boot();
  monetization::AdsManager::OnShowAdsBegin.Invoke();
  EXPECT_TRUE(popups->PopupLoadingScript->IsShow());
  EXPECT_EQ(popups->PopupLoadingScript->ActionDesc, "Show Ads");
  // The advert mutes through a flag of its own, so the player's saved choice need not be restored
  // when it ends.
  EXPECT_TRUE(music->MuteByAds);
  EXPECT_FALSE(PlayerPrefsManager::IsMuteBGM());
  EXPECT_FALSE(game->CurrentMuteBgm);
  EXPECT_TRUE(game->CurrentMuteSound);
  monetization::AdsManager::OnShowAdsEnd.Invoke();
  EXPECT_FALSE(popups->PopupLoadingScript->IsShow());
  EXPECT_FALSE(music->MuteByAds);

  // Other managers listen too; the lifecycle leaves with its own two handlers.
  const auto begins = monetization::AdsManager::OnShowAdsBegin.Count();
  const auto ends = monetization::AdsManager::OnShowAdsEnd.Count();
  scene->Destroy(&game->gameObject());
  run->Frames(1);
  EXPECT_EQ(monetization::AdsManager::OnShowAdsBegin.Count(), begins - 1);
  EXPECT_EQ(monetization::AdsManager::OnShowAdsEnd.Count(), ends - 1);
}

TEST_F(LifecycleTest, TheDoubleMoneyButtonShinesAfterFourIdleMinutes) {
  PlayerPrefsManager::SetIsFinishTutorial(true);
  Boot();
  run->Seconds(239);
  EXPECT_EQ(light->PlayCount(), 0);
  run->Seconds(1);
  EXPECT_EQ(light->CurrentState(), "Shining");
  run->Seconds(5);
  EXPECT_EQ(light->PlayCount(), 1);  // played once, not every frame
  // Double money in effect stops the light and zeroes the idle timer, so a later hint needs the
  // full 240 seconds again.
  PlayerPrefsManager::SetDoubleMoneyTime(100);
  run->Frames(1);
  EXPECT_EQ(light->CurrentState(), "StopShining");
  EXPECT_EQ(game->TimerCheckDouble, 0);

  PlayerPrefsManager::SetIsFinishTutorial(false);  // no hint during the tutorial
  PlayerPrefsManager::SetDoubleMoneyTime(0);
  run->Seconds(300);
  EXPECT_EQ(light->CurrentState(), "StopShining");
  EXPECT_EQ(game->TimerCheckDouble, 0);
}

TEST_F(LifecycleTest, PauseAndQuitStoreTheTimesTheNextStartNeeds) {
  Boot();
  // Set to 1 before the pause and again before the quit, so each 0 read afterwards was written by
  // that event.
  platform::Services::Store().SetInt("Collected", 1);
  scene->SendApplicationPause(true);
  const auto now = platform::Services::Clock().UtcNow().TruncatedToSeconds();  // saved to the second
  EXPECT_EQ(PlayerPrefsManager::CurrentStage(), 1);
  EXPECT_EQ(PlayerPrefsManager::LeaveTime(), now);
  EXPECT_EQ(PlayerPrefsManager::CloseTime(), now);
  EXPECT_EQ(platform::Services::Store().GetInt("Collected", -1), 0);

  platform::Services::Clock().Advance(platform::TimeSpan::FromSeconds(30));
  platform::Services::Store().SetInt("Collected", 1);
  scene->SendApplicationQuit();
  EXPECT_EQ(PlayerPrefsManager::CloseTime(), platform::Services::Clock().UtcNow().TruncatedToSeconds());
  EXPECT_EQ(platform::Services::Store().GetInt("Collected", -1), 0);
}

TEST_F(LifecycleTest, ResumingAfterAnHourPaysAndCatchesUpOneSecondLater) {
  PlayerPrefsManager::SetIsFinishTutorial(true);
  Boot();
  PlayerPrefsManager::SetMoneyEarn(10);
  PlayerPrefsManager::SetDoubleMoneyTime(1000);
  game->SetFreeGiftTime(5000);
  scene->SendApplicationPause(true);
  platform::Services::Clock().Advance(platform::TimeSpan::FromHours(1));
  scene->SendApplicationPause(false);
  const double before = info->Money();
  // The catch-up waits a full second after the return, so halfway through it nothing is paid.
  run->Seconds(0.5);
  EXPECT_EQ(info->Money(), before);
  run->Seconds(0.5);
  // 3601 s away by then, each paid once; double money had 999 s left after the countdown's step
  // in that second, and those are paid again.
  EXPECT_NEAR(info->Money(), before + 6 * (3601 + 999), kCent);
  EXPECT_NEAR(PopupEarn(), 6 * (3601 + 999), kCent);
  // Both timers lose the same 3601 seconds that were paid: 999 stops at 0, and 5000 becomes 1399.
  EXPECT_EQ(PlayerPrefsManager::DoubleMoneyTime(), 0);
  EXPECT_EQ(game->FreeGiftTime(), 5000 - 3601);
}

TEST_F(LifecycleTest, AClockSetBackDuringABreakLengthensNoTimer) {
  PlayerPrefsManager::SetIsFinishTutorial(true);
  platform::Services::Store().SetInt("TestBoost", 500);
  gametime::OrvTimeBasedCounter boost("TestBoost", 7200);
  Boot();
  PlayerPrefsManager::SetDoubleMoneyTime(1000);
  game->SetFreeGiftTime(300);
  scene->SendApplicationPause(true);
  // About ten years back makes the break negative; subtracting it unchecked would add those years
  // to every timer.
  platform::Services::Clock().Advance(platform::TimeSpan::FromDays(-3650));
  scene->SendApplicationPause(false);
  run->Seconds(1.5);
  // One countdown step of each in the second after the return, and nothing added.
  EXPECT_LE(PlayerPrefsManager::DoubleMoneyTime(), 1000);
  EXPECT_LE(game->FreeGiftTime(), 300);
  EXPECT_LE(boost.TimeLeftSeconds(), 500);
  EXPECT_GE(boost.TimeLeftSeconds(), 498);
}

TEST_F(LifecycleTest, ABreakTakenWhileTheLastOneIsBeingCaughtUpIsPaidOnce) {
  PlayerPrefsManager::SetIsFinishTutorial(true);
  Boot();
  PlayerPrefsManager::SetMoneyEarn(10);
  scene->SendApplicationPause(true);
  platform::Services::Clock().Advance(platform::TimeSpan::FromSeconds(30));
  scene->SendApplicationPause(false);
  // Half a second falls inside the one-second wait, so the first return's catch-up is still
  // pending when the next pause comes.
  run->Seconds(0.5);
  scene->SendApplicationPause(true);
  platform::Services::Clock().Advance(platform::TimeSpan::FromHours(1));
  scene->SendApplicationPause(false);
  run->Seconds(3);
  EXPECT_EQ(platform::Log::Count(LogLevel::Log, "Time span total second:"), 1);
  // Only the second break is paid, its 3600 seconds plus the second waited: 3601 * 6 = 21606. The
  // first catch-up, had it run too, would have logged its own time span.
  EXPECT_NEAR(info->Money(), 21606, kCent);
}

}  // namespace

// Time played counts the seconds the game runs in front of the player, not the time away.
TEST_F(LifecycleTest, TimePlayedCountsRunningSecondsOnly) {
  PlayerPrefsManager::SetIsFinishTutorial(true);
  Boot();
  const int first = PlayerPrefsManager::PlaySeconds();
  run->Seconds(10);
  EXPECT_EQ(PlayerPrefsManager::PlaySeconds(), first + 10);
  scene->SendApplicationPause(true);
  platform::Services::Clock().Advance(platform::TimeSpan::FromHours(3));
  scene->SendApplicationPause(false);
  run->Seconds(5);
  EXPECT_EQ(PlayerPrefsManager::PlaySeconds(), first + 15);
}

// The offline earnings collected: the payout at the return and what a choice adds to it.
TEST_F(LifecycleTest, OfflineEarningsCollectedAddUpThePayoutAndTheChosenExtra) {
  Boot();
  PlayerPrefsManager::SetMoneyEarn(10);
  SavedAway(1000);
  game->CalcBackEarn();
  const double base = 6000;
  EXPECT_NEAR(PlayerPrefsManager::BackEarnTotal(), base, kCent);
  // The payout already counted 6000, so the choice adds 12000 and the total becomes 18000.
  popups->PopupBackEarnScript->Reward3X();  // three times: twice the base more
  EXPECT_NEAR(PlayerPrefsManager::BackEarnTotal(), 3 * base, kCent);
  run->Seconds(0.25);
  EXPECT_NEAR(PlayerPrefsManager::MoneyEarnedTotal(), 3 * base, kCent);
}
