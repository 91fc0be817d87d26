// The tester's debug tools in the running game, driven as a tester would through the driver's
// 'debug' command: the panel that a player's game never keeps, its operations and their
// refusals, the advert list and loop, the camera panel and the test group.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "board/CatObjectGroup.h"
#include "board/SpawnBox.h"
#include "boosts/PerksManager.h"
#include "debug/DebugAdsStaus.h"
#include "debug/DebugGamePanel.h"
#include "debug/DebugTools.h"
#include "debug/InGameDebug.h"
#include "economy/lifecycle/GameSystem.h"
#include "monetization/AdsManager.h"
#include "platform/Log.h"
#include "platform/RemoteSettings.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "platform/sim/MemoryRemoteConfig.h"
#include "platform/sim/SimAdNetworks.h"
#include "platform/sim/SimUrlOpener.h"
#include "rewards/DailyReward.h"
#include "shop/PopupShop.h"
#include "state/PetManager.h"
#include "state/PlayerPrefsManager.h"
#include "support/DurableStore.h"
#include "support/ScriptFixture.h"

using state::PlayerPrefsManager;

namespace {

// Fixes the clock and the seed so runs repeat, and marks the tutorial as done. It ends in a
// newline, so further script lines can be appended directly.
const char* kStart = "clock 2026-01-01T00:00:00Z\nseed 3\nset IsFinishTutorial int 1\n";

// Inside this file the plain name DebugTools means this fixture, which is why the switch is
// written debug::DebugTools.
class DebugTools : public testsupport::ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    platform::SimAdNetworks::Install();
    remote = std::make_shared<platform::MemoryRemoteConfig>();
    platform::RemoteSettings::Install(remote);
    opener = std::make_shared<platform::SimUrlOpener>();
    platform::Services::Install<platform::IUrlOpener>(opener);
    // Set before any script runs 'start', because it is the start that gives a game its panel or
    // leaves it without one.
    debug::DebugTools::SetEnabled(true);
  }
  // The switch is static and outlives the fixture, so leaving it on would leak the tools into
  // later tests of the same process.
  void TearDown() override { debug::DebugTools::SetEnabled(false); }

  // Starts the game with the tools and opens the panel.
  void StartOpen(const std::string& setup = "") { Do(kStart + setup + "start\nseconds 1\ndebug ShowDebugPanel\n"); }
  // The driver's message for a line it refuses (empty when it ran).
  std::string Refusal(const std::string& line) {
    // Drops messages of earlier lines, so the text returned belongs to this line alone.
    err.str("");
    std::istringstream in(line + "\n");
    if (driver.Run(in, "script") == 0) return "";
    return err.str();
  }
  std::string Status() {
    // Emptied first so that the result holds nothing but this status report.
    out.str("");
    Do("debug status\n");
    return out.str();
  }
  // Dereferences without a null check: call it only after a start with the tools switched on.
  debug::DebugGamePanel& Panel() { return *debug::DebugGamePanel::Instance(); }
  // Returns a copy from a fresh dump, so a wallet kept before a command still shows the old values
  // after it.
  nlohmann::json Wallet() { return Dump()["wallet"]; }
  // Counts overlapping matches, since the search resumes one character after the last hit: "aa" is
  // found twice in "aaa".
  int CountIn(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }

  // Held here as well as installed, so that tests can change remote values and read the opened
  // links.
  std::shared_ptr<platform::MemoryRemoteConfig> remote;
  std::shared_ptr<platform::SimUrlOpener> opener;
};

TEST_F(DebugTools, APlayersGameHasNoPanelAndATestersStartsWithItClosed) {
  // Undoes the switch from SetUp, so the first start below is a player's.
  debug::DebugTools::SetEnabled(false);
  Do(std::string(kStart) + "start\nseconds 1\n");
  EXPECT_EQ(debug::DebugGamePanel::Instance(), nullptr) << "the panel outlived the start of a player's game";
  EXPECT_EQ(Game().scene().Find("DebugGamePanel"), nullptr);
  EXPECT_NE(Refusal("debug ShowDebugPanel").find("the debug tools are off"), std::string::npos);
  EXPECT_NE(Refusal("debug AddDiamonds").find("--debug"), std::string::npos);

  debug::DebugTools::SetEnabled(true);
  // A second start on the same driver picks up the changed switch.
  Do("start\nseconds 1\n");
  ASSERT_NE(debug::DebugGamePanel::Instance(), nullptr);
  EXPECT_FALSE(Panel().IsOpen()) << "a tester's game starts as a player sees it";
  // A closed panel is refused with another message than tools that are off, so the two states can
  // be told apart.
  EXPECT_NE(Refusal("debug AddDiamonds").find("the debug panel is closed"), std::string::npos);
  Do("debug ShowDebugPanel\n");
  EXPECT_TRUE(Panel().IsOpen());
  Do("debug Close\n");
  EXPECT_FALSE(Panel().IsOpen());
}

TEST_F(DebugTools, TheGameSceneIsLoadedByTheBootstrapScene) {
  StartOpen();
  EXPECT_EQ(Game().scene().buildIndex(), 1);
  EXPECT_EQ(platform::SceneManager::ActiveBuildIndex(), 1);
  // The start must have used up the request that brought it from the bootstrap scene; one still
  // pending could load a scene again.
  EXPECT_FALSE(platform::SceneManager::TakeLoadRequest()) << "the bootstrap's request was left over";
}

TEST_F(DebugTools, BadCommandsAndArgumentsAreRefusedByName) {
  StartOpen();
  EXPECT_NE(Refusal("debug Fly").find("no debug command 'Fly'"), std::string::npos);
  EXPECT_NE(Refusal("debug AddDiamonds 3").find("takes no argument"), std::string::npos);
  EXPECT_NE(Refusal("debug OnClickReady").find("needs NETWORK"), std::string::npos);
  EXPECT_NE(Refusal("debug OnClickReady Nowhere").find("no advert row 'Nowhere'"), std::string::npos);
  // The debug panel itself is open here, so this refusal comes from the camera panel's own state.
  EXPECT_NE(Refusal("debug IncCameraSize").find("camera panel is closed"), std::string::npos);
}

// Text that is not a whole number in the experience field changes nothing.
TEST_F(DebugTools, TheExperienceFieldTakesOnlyAWholeNumber) {
  StartOpen();
  // The quotes let blanks and the empty text reach the field as one argument. 2147483648 is one
  // more than a signed 32-bit integer holds, and the twenty nines do not fit 64 bits either.
  for (const char* text : {"\"\"", "\" 5\"", "\"5 \"", "\"1 2\"", "+5", "-5", "12a", "0x10", "5.0", "2147483648",
                           "99999999999999999999"}) {
    SCOPED_TRACE(text);
    auto before = Wallet();
    // The command itself must run without a refusal; it is the field's content that is ignored.
    Do(std::string("debug AddExp ") + text + "\n");
    EXPECT_EQ(Wallet()["exp"], before["exp"]);
    EXPECT_EQ(Wallet()["level"], before["level"]);
  }
  Do("debug AddExp 2\n");
  EXPECT_EQ(Wallet()["exp"], 2);
  EXPECT_EQ(PlayerPrefsManager::Exp(), 2);
  Do("debug AddExp\n");  // the field keeps what it holds
  // The field still holds 2 from the line before, so 2 + 2 = 4.
  EXPECT_EQ(Wallet()["exp"], 4);
  // The largest number a field takes saturates instead of wrapping round.
  Do("debug AddExp 2147483647\ndebug AddExp 2147483647\n");
  // A sum that wrapped round would turn negative. The exact figure is left open.
  EXPECT_GE(Wallet()["exp"].get<int>(), 0);
}

TEST_F(DebugTools, LevelUpAddsWhatTheLevelNeeds) {
  StartOpen();
  Do("debug LevelUp\n");
  EXPECT_EQ(Wallet()["level"], 2);
  // Exactly the missing experience is added, so nothing is carried into level 2.
  EXPECT_EQ(Wallet()["exp"], 0);
}

TEST_F(DebugTools, WalletCommandsPayAndTake) {
  StartOpen("set Stage1Diamond int 7\nset Stage1Money string 100\n");
  Do("debug AddDiamonds\n");
  // The 7 diamonds from the save plus 30 from the button.
  EXPECT_EQ(Wallet()["diamonds"], 37);
  Do("debug ZeroDiamonds\n");
  EXPECT_EQ(Wallet()["diamonds"], 0);
  EXPECT_EQ(PlayerPrefsManager::Diamond(), 0);
  // Gold is compared as a difference, so the 100 from the save does not enter the sum.
  const double gold = Wallet()["gold"].get<double>();
  Do("debug AddGolds\n");
  // The button pays what a level 50 pet earns on stage 1 in twelve months of 30 days, which is
  // 31,104,000 seconds.
  const double year = state::PetManager::Instance().Earn(50, 1) * 3600.0 * 24 * 30 * 12;
  // The tolerance scales with the amount, because a fixed one would be too strict for doubles of
  // this size.
  EXPECT_NEAR(Wallet()["gold"].get<double>() - gold, year, year * 1e-9);
}

TEST_F(DebugTools, BestPetLevelStopsAtTheLastLevelAndGoesBackToOne) {
  // One below the top: the first press reaches 50 and the second has to stay there.
  StartOpen("set Stage1MaxLevel int 49\n");
  Do("debug AddPetLevel\ndebug AddPetLevel\n");
  EXPECT_EQ(PlayerPrefsManager::MaxLevel(), 50);
  // The shop's index has to follow the level both ways: above 0 at level 50, back to 0 at level 1.
  EXPECT_GT(shop::PopupShop::Instance()->UnlcokIndex, 0);
  Do("debug ZeroPetLevel\n");
  EXPECT_EQ(PlayerPrefsManager::MaxLevel(), 1);
  EXPECT_EQ(shop::PopupShop::Instance()->UnlcokIndex, 0);
}

TEST_F(DebugTools, FreeGiftNowShortensAWaitButLeavesAReadyGiftReady) {
  StartOpen();
  auto* system = economy::GameSystem::Instance();
  // Puts a wait in place, so the command has something to shorten.
  system->StartFreeGiftTime();
  Do("debug FreeGiftNow\n");
  EXPECT_EQ(system->FreeGiftTime(), 3);
  // One second more than the 3 that are left, so the countdown is certainly over.
  Do("seconds 4\n");
  EXPECT_EQ(system->FreeGiftTime(), 0);
  // The gift is ready at 0. Had the command set 3 again with no countdown running, the value would
  // still be 3 after these five seconds.
  Do("debug FreeGiftNow\nseconds 5\n");
  EXPECT_EQ(system->FreeGiftTime(), 0) << "a ready gift was put back behind a wait that never runs";
}

TEST_F(DebugTools, SpeedFactorNeverFallsBelowOne) {
  StartOpen();
  // The factor is already 1, so this press must leave it there.
  Do("debug SpeedDown\n");
  EXPECT_EQ(boosts::PerksManager::SpeedUpMultiplyTimes(), 1.0f);
  // Two presses take the factor from 1 to 3. The two seconds give the perks and the panel's texts
  // time to follow.
  Do("debug AddSpeedUpTime\ndebug SpeedUp\ndebug SpeedUp\nseconds 2\n");
  EXPECT_EQ(boosts::PerksManager::SpeedUpMultiplyTimes(), 3.0f);
  EXPECT_EQ(Panel().SpeedUpText, "3");  // the ratio pets use, once the perks have looked
  // Compares just the start of the text, so the exact second shown does not matter.
  EXPECT_EQ(Panel().SpeedUpTime.substr(0, 4), "00:5");
  // One press more than needed: 3, 2, 1 and still 1.
  Do("debug SpeedDown\ndebug SpeedDown\ndebug SpeedDown\n");
  EXPECT_EQ(boosts::PerksManager::SpeedUpMultiplyTimes(), 1.0f);
}

TEST_F(DebugTools, ResetBoostsEndsEveryTimerAndDoubleMoney) {
  StartOpen("set Stage1DoubleMoneyTime int 500\n");
  // Three timers are started with different lengths, so each has time left for the reset to take
  // away.
  boosts::PerksManager::SpeedUpTimer().AddMinutes(30);
  boosts::PerksManager::TapMergePetTimer().AddSeconds(20);
  boosts::PerksManager::MoneyXTimer().AddMinutes(5);
  Do("debug ResetBoosts\n");
  for (auto* t : {&boosts::PerksManager::SpeedUpTimer(), &boosts::PerksManager::TapMergePetTimer(),
                  &boosts::PerksManager::MoneyXTimer()}) {
    EXPECT_EQ(t->TimeLeftSeconds(), 0) << t->ID();
    // The timer's ID is also its key in the store. The default of -1 tells a missing key from a
    // saved 0, and the test asks for the saved 0.
    EXPECT_EQ(platform::Services::Store().GetInt(t->ID(), -1), 0) << t->ID() << " is still saved running";
  }
  // Double money is saved as a plain number outside the three timers, so it needs its own check.
  EXPECT_EQ(PlayerPrefsManager::DoubleMoneyTime(), 0);
}

// Automatic merging drops a box every frame while it runs, without ever storing a spawn time of
// nothing in the player's save; switched off, the player's own speed is back.
TEST_F(DebugTools, AutomaticMergingLeavesTheSavedSpawnSpeedAlone) {
  // A value other than 0, so a saved 0 would show up at once.
  StartOpen("set Stage1SpawnTime int 7\n");
  Do("debug ToggleAutoCompose\n");
  // The speed in use reads 0 during the mode, while the saved one must stay 7.
  EXPECT_EQ(board::SpawnBox::SpawnTime(), 0);
  Do("frames 30\n");
  EXPECT_EQ(PlayerPrefsManager::SpawnTime(), 7);
  const auto board = Dump()["board"];
  int pets = 0;
  // Adds the comparison as 0 or 1, which counts the stands that hold a pet and nothing else.
  for (auto& stand : board) pets += stand["content"] == "pet";
  EXPECT_GT(pets, 0) << "nothing dropped and opened while the mode ran";
  Do("debug ToggleAutoCompose\nframes 5\n");
  EXPECT_EQ(board::SpawnBox::SpawnTime(), 7);
  EXPECT_EQ(PlayerPrefsManager::SpawnTime(), 7);
  // A restart in the middle of the mode finds the player's speed, not 0.
  Do("debug ToggleAutoCompose\nstart\nseconds 1\n");
  // The mode was on when the game restarted, so its 0 must not survive into the new game.
  EXPECT_EQ(board::SpawnBox::SpawnTime(), 7);
}

TEST_F(DebugTools, OffersRatingAndDailyRewardDates) {
  StartOpen("set IsRateUs int 1\n");
  // Kept before the commands, since the first one overwrites the saved date.
  const auto first = PlayerPrefsManager::FirstTimeRunTime();
  Do("debug VIPDiscountTimeOver\n");
  EXPECT_EQ(PlayerPrefsManager::FirstTimeRunTime(), first.AddDays(-4));
  // Moving the clock on a minute shows that the date comes from the current time and is not the
  // first one put back.
  Do("clock +60\ndebug VIPDiscountTimeOn\n");
  // The current time is cut to whole seconds to match the precision of the saved date.
  EXPECT_EQ(PlayerPrefsManager::FirstTimeRunTime(), platform::Services::Clock().UtcNow().TruncatedToSeconds());
  Do("debug ResetRateUs\n");
  EXPECT_FALSE(PlayerPrefsManager::IsRateUs());

  const auto today = rewards::DailyReward::_debugRewardToday();
  Do("debug DailyRewardAdvanceToday\ndebug DailyRewardAdvanceToday\ndebug DailyRewardDecToday\n");
  EXPECT_TRUE(rewards::DailyReward::_debugDailyReward());
  // Two days forward and one back leave the debug date one day ahead.
  EXPECT_EQ(rewards::DailyReward::_debugRewardToday(), today.AddDays(1));
  Do("debug DailyRewardReset\n");
  EXPECT_FALSE(rewards::DailyReward::_debugDailyReward());
  EXPECT_EQ(PlayerPrefsManager::DailyRewarded(), 0);
  // The saved date ends up one day before the date now in force, which is read again here because
  // the reset may have moved it.
  EXPECT_EQ(PlayerPrefsManager::DailyRewardDate(), rewards::DailyReward::_debugRewardToday().AddDays(-1));
}

TEST_F(DebugTools, TheAdvertListHasARowPerAdapterInTheMediationsOrder) {
  StartOpen();
  auto* ads = monetization::AdsManager::Instance();
  auto rows = Panel().Rows();
  // Must hold before the loop below, which uses one index for both lists.
  ASSERT_EQ(rows.size(), ads->AdsProvider.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->Adapter(), ads->AdsProvider[i]);
  auto* list = platform::RectTransform::Of(Panel().DebugAdsList);
  // The list is exactly as tall as its rows, which ties its height to the number of adapters.
  EXPECT_EQ(list->size().y, debug::DebugGamePanel::RowHeight * static_cast<float>(rows.size()));
  Do("seconds 3\n");  // the networks load
  EXPECT_EQ(rows[0]->AdsName, "Ads.AdMob[WaitingForContent]");
  EXPECT_EQ(rows[0]->IsReady, "True");
  EXPECT_EQ(rows[4]->AdsName, "Ads.Chartboost[NotInitialized]");
  EXPECT_EQ(rows[4]->IsReady, "False");
  // The new value reaches the row after the refresh and one more frame, when the row's text is
  // renewed.
  remote->Set("Ads.AdMob", false);
  remote->Refresh();
  Do("frames 1\n");
  EXPECT_EQ(rows[0]->AdsRemoteOn, "False");
}

// A row asks its adapter itself: no begin or end event, so no loading popup, and the answer is
// only the row's.
TEST_F(DebugTools, AnAdvertRowDrivesItsAdapterPastTheMediation) {
  // An outcome unlike the Finished expected from AdMob below, so the two rows' answers cannot be
  // confused.
  StartOpen("ads outcome Tapjoy skipped\n");
  Do("seconds 3\n");
  int begun = 0;
  // The event is static and the lambda refers to a local counter, so the subscription has to end
  // before this test returns.
  auto token = monetization::AdsManager::OnShowAdsBegin.Subscribe([&] { ++begun; });
  // A row can be named by the short name, as here, or with the "Ads." prefix, as for AdMob below.
  Do("debug OnClickReady Tapjoy\nseconds 8\n");
  monetization::AdsManager::OnShowAdsBegin.Unsubscribe(token);
  EXPECT_EQ(begun, 0);
  auto rows = Panel().Rows();
  EXPECT_EQ(rows[2]->LastShown, "Skipped");
  EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Log, "Show Ads Ads.Tapjoy:Skipped"));
  Do("debug OnClickInterstitial Ads.AdMob\nseconds 8\n");
  EXPECT_EQ(rows[0]->LastShown, "Finished");
}

TEST_F(DebugTools, MediatedAdvertsReportInTheConsole) {
  StartOpen();
  // The first wait lets the networks load; the later ones let each advert end before anything else
  // is asked.
  Do("seconds 3\ndebug ShowRewardVideoAds\nseconds 8\ndebug ShowInterstitialAds\nseconds 8\n");
  EXPECT_NE(
      Panel().DebugConsole.find("ShowRewardVideoAd\nShow Ads:Finished\nShowInterstitialVideo\nShow Ads:Finished\n"),
      std::string::npos)
      << Panel().DebugConsole;
  EXPECT_FALSE(Dump()["ui"]["Popups/PopupLoading/Main"]["active"].get<bool>()) << "the loading popup stayed up";
}

// The loop asks again after every answer, each on a later frame than the answer (never from
// inside it), and stops when the panel closes.
TEST_F(DebugTools, TheAdvertLoopRunsOverFramesUntilThePanelCloses) {
  // Short adverts and loads let several rounds fit into the 600 frames below.
  StartOpen("ads length all 1\nads load all 0.5\n");
  Do("seconds 3\ndebug LoopShowAds\ndebug LoopShowAds\n");  // a second press starts no second loop
  auto* ads = monetization::AdsManager::Instance();
  // Steps one frame at a time so that the limit of one pending request is checked after each
  // frame, not just at the end.
  for (int i = 0; i < 600; ++i) {
    Do("frames 1\n");
    ASSERT_LE(ads->PendingRequests(), 1u) << "more than one advert of the loop at a time";
  }
  const int shown = CountIn(Panel().DebugConsole, "Loop Show Ads:Finished");
  EXPECT_GE(shown, 3);
  Do("ads outcome failed\nseconds 2\n");
  EXPECT_GT(CountIn(Panel().DebugConsole, "Loop Show Ads:Failed"), 0) << "a failed advert ended the loop";
  // Finished adverts are turned back on so a loop still running would leave lines. The first 20
  // seconds let an advert already under way report.
  Do("ads outcome finished\ndebug Close\nseconds 20\n");
  // A copy, because a reference would be compared with itself below.
  const std::string closed = Panel().DebugConsole;
  Do("seconds 20\n");
  EXPECT_EQ(Panel().DebugConsole, closed) << "the loop went on behind the closed panel";
  EXPECT_EQ(ads->PendingRequests(), 0u);
  EXPECT_FALSE(Panel().LoopingAds());
}

TEST_F(DebugTools, TheConsoleKeepsItsNewestLines) {
  StartOpen();
  for (int i = 0; i < 300; ++i) Panel().AppendConsole("line " + std::to_string(i) + "\n");
  const std::string& c = Panel().DebugConsole;
  // Each appended line ends in one newline, so counting newlines counts lines.
  EXPECT_EQ(CountIn(c, "\n"), static_cast<int>(debug::DebugGamePanel::ConsoleLines));
  EXPECT_EQ(c.rfind("line 299\n"), c.size() - 9);
  EXPECT_EQ(c.find("line 99\n"), std::string::npos);
}

TEST_F(DebugTools, RemoteSettingsEventsAreLogged) {
  StartOpen();
  remote->Set("Ads.Vendor", false);
  remote->Refresh();
  const auto& log = Panel().RemoteSettingsLog;
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[0], "[Remote Settings] RemoteSettings_BeforeFetchFromServer!");
  EXPECT_NE(std::find(log.begin(), log.end(), "[Remote Settings] has changed!"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "[Remote Settings]  Ads [Ads.Vendor] = False"), log.end());
  // The test did not touch this switch, so the log covers more than the one that was changed.
  EXPECT_NE(std::find(log.begin(), log.end(), "[Remote Settings]  Ads [Ads.AdMob] = True"), log.end());
  EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Warning, "[Remote Settings] has changed!"));
}

TEST_F(DebugTools, TheCameraPanelKeepsSizeAndHeightInBoundsAndSavesThem) {
  StartOpen();
  EXPECT_NE(Refusal("debug IncCameraSize").find("closed"), std::string::npos);
  Do("debug ShowInGameDebugPanel\n");
  // A reference to the live camera size: assigning to it sets the camera, and reading it after a
  // command shows the result.
  auto& cam = Game().Board()->MainCamera->orthographicSize;
  // One step below the upper bound: 25 goes to 26 and the second press stays at 26. Further down,
  // 9 goes to 8 in the same way.
  cam = 25;
  Do("debug IncCameraSize\ndebug IncCameraSize\n");
  EXPECT_EQ(cam, 26);
  EXPECT_EQ(PlayerPrefsManager::PreferCameraSize(), 26);
  cam = 9;
  Do("debug DecCameraSize\ndebug DecCameraSize\n");
  EXPECT_EQ(cam, 8);
  EXPECT_EQ(PlayerPrefsManager::PreferCameraSize(), 8);
  // Two steps up and one down leave one step, which the status shows as Y:1.
  Do("debug MoveUpCamera\ndebug MoveUpCamera\ndebug MoveDownCamera\n");
  EXPECT_EQ(PlayerPrefsManager::PreferCameraY(), Game().Board()->MainCamera->position.y);
  EXPECT_NE(Status().find("camera panel: open Y:1 S:8"), std::string::npos) << Status();
  Do("debug CloseInGameDebug\n");
  EXPECT_NE(Refusal("debug MoveUpCamera").find("closed"), std::string::npos);
}

// A box of the typed level lands on the first stand that holds nothing; any other text, a level
// outside 1 to 50, or a full board changes nothing.
TEST_F(DebugTools, SpawnCatTakesALevelFromOneToFifty) {
  StartOpen(
      "set Stage1StandState string "
      R"({"StandStateList":[{"State":2,"BoxType":0,"Level":1},{"State":0,"BoxType":0,"Level":0},)"
      R"({"State":0,"BoxType":0,"Level":0}]})"
      "\n");
  // The board before any attempt; each refused text must leave it exactly like this.
  const auto board = Dump()["board"];
  // 0 and 51 lie just outside the range, and the last number does not fit 32 bits.
  for (const char* text : {"0", "51", "\"\"", "abc", "\" 5\"", "5.0", "-3", "+3", "99999999999"}) {
    SCOPED_TRACE(text);
    Do(std::string("debug SpawnCat ") + text + "\n");
    EXPECT_EQ(Dump()["board"], board);
  }
  Do("debug SpawnCat 50\n");
  auto now = Dump()["board"];
  // Stand 0 holds a pet (State 2), so the first free stand is number 1.
  EXPECT_EQ(now[1]["content"], "box");
  EXPECT_EQ(now[1]["level"], 50);
  EXPECT_EQ(now[1]["boxType"], 0);
  const auto saved = PlayerPrefsManager::StandState();
  ASSERT_GT(saved.size(), 1u);
  // State 1 is a box in the save, so the drop was also stored and not just shown.
  EXPECT_EQ(saved[1].State, 1);
  EXPECT_EQ(saved[1].Level, 50);
  Do("debug SpawnCat 7\n");
  // Stand 1 is taken by now, so the next box goes to stand 2.
  EXPECT_EQ(Dump()["board"][2]["level"], 7);
}

TEST_F(DebugTools, SpawnCatOnAFullBoardAndTestModeButtons) {
  std::string full = R"({"StandStateList":[)";
  // Six stands with a level 2 pet each; the comma goes before each entry except the first, to keep
  // the JSON valid.
  for (int i = 0; i < 6; ++i) full += std::string(i ? "," : "") + R"({"State":2,"BoxType":0,"Level":2})";
  StartOpen("set Stage1StandState string " + full + "]}\nset Stage1Money string 5\n");
  const auto board = Dump()["board"];
  Do("debug SpawnCat 4\n");
  EXPECT_EQ(Dump()["board"], board);
  Do("debug AddMoney\ndebug AddLevel\n");
  // The 5 from the save plus 1,000,000 from the button.
  EXPECT_DOUBLE_EQ(Wallet()["gold"].get<double>(), 1000005);
  EXPECT_EQ(Wallet()["level"], 2);
}

TEST_F(DebugTools, TheLinkButtonOpensWebLinksOnly) {
  StartOpen();
  // The driver accepts both lines; the file link is dropped later, without reaching the opener.
  Do("debug OpenURL https://example.org/help\ndebug OpenURL \"file:///etc/passwd\"\n");
  ASSERT_EQ(opener->Opened().size(), 1u);
  EXPECT_EQ(opener->Opened()[0], "https://example.org/help");
}

// What a debug button changes is stored as one transaction, like a player's action.
TEST_F(DebugTools, AResetOfTheBoostsIsStoredWhole) {
  auto store = std::make_shared<support::DurableStore>();
  // Installed before the start, so the game works on this store from its first access.
  platform::Services::SetStore(store);
  StartOpen("set Stage1DoubleMoneyTime int 500\nset SpeedUp int 300\nset MoneyXTimer int 60\n");
  // Discards what the start stored, leaving the reset's own transactions to be counted.
  store->TakeStored();
  Do("debug ResetBoosts\n");
  auto stored = store->TakeStored();
  ASSERT_EQ(stored.size(), 1u);
  // The single transaction equals the store's present content, so no change was left waiting to be
  // stored.
  EXPECT_EQ(stored[0], store->Now());
}

}  // namespace
