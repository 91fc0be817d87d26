// The platform services as the game scene uses them: reminders while in the background and
// clicks on them, the cloud-save screen, the leaderboard screen and the version row of the
// options popup.
#include <gtest/gtest.h>

#include "app/GameScene.h"
#include "boosts/PerksManager.h"
#include "economy/lifecycle/GameSystem.h"
#include "foundation/OrvTool.h"
#include "monetization/VersionUpdate.h"
#include "platform/AppInfo.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/NotificationScheduler.h"
#include "platform/RectTransform.h"
#include "platform/RemoteSettings.h"
#include "platform/ServiceLoop.h"
#include "platform/Text.h"
#include "platform/sim/MemoryRemoteConfig.h"
#include "platform/sim/SimAppWindow.h"
#include "platform/sim/SimLeaderboard.h"
#include "platform/sim/SimNotificationPoster.h"
#include "platform/sim/SimUrlOpener.h"
#include "services/GameNotify.h"
#include "services/NotificationManager.h"
#include "services/PopupCloudSync.h"
#include "services/PopupLeaderboard.h"
#include "state/PlayerPrefsManager.h"
#include "support/ScriptFixture.h"
#include "ui/PopupManager.h"
#include "ui/PopupTutorial.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/PopupDialog.h"
#include "ui/kit/Screens.h"

namespace {

using state::PlayerPrefsManager;

// Plays scripts against simulated platform services and compares the scene's texts and popups with
// what those services recorded. SetUp installs one scheduler behind both notification interfaces,
// so the reminders the game makes are the ones a test inspects, posts and clicks. Tests that need
// a leaderboard, remote settings or dialogs install them before the `start` that is to use them.
// Several tests start the game repeatedly, once per case, and TearDown clears the global services.
class Services : public testsupport::ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    // The test keeps its own reference to the poster, so it can see and click what the scheduler
    // posts.
    poster = std::make_shared<platform::SimNotificationPoster>();
    scheduler = std::make_shared<platform::NotificationScheduler>(poster);
    platform::Services::Install<platform::INotificationCenter>(scheduler);
    platform::Services::Install<platform::ILocalNotifications>(scheduler);
    window = platform::Services::Install<platform::IAppWindow>(std::make_shared<platform::SimAppWindow>());
    auto o = std::make_shared<platform::SimUrlOpener>();
    // Kept under its concrete type to read the opened links. The pointer is borrowed, as the
    // installed service owns the object until TearDown.
    opener = o.get();
    platform::Services::Install<platform::IUrlOpener>(o);
  }
  void TearDown() override { platform::Services::Reset(); }
  ui::Popup* Shown() {
    // Returns the first shown popup in list order and skips empty entries; nullptr means that none
    // is open.
    for (auto* p : Game().Popups()->PopupList)
      if (p && p->IsShow()) return p;
    return nullptr;
  }
  std::string Text(const std::string& path) {
    // A wrong path fails the check and returns an empty text instead of crashing. The object found
    // must carry a Text component.
    auto* obj = Game().scene().Find(path);
    EXPECT_NE(obj, nullptr) << path;
    return obj ? obj->GetComponent<platform::Text>()->text : std::string();
  }

  std::shared_ptr<platform::SimNotificationPoster> poster;
  std::shared_ptr<platform::NotificationScheduler> scheduler;
  platform::IAppWindow* window;
  platform::SimUrlOpener* opener;
};

TEST_F(Services, PausingSchedulesTheFiveRemindersAndResumingCancelsEverything) {
  // An hour and a half of speed-up saved, two seconds of which run before the pause.
  Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1BreadMakerEarnMinutes int 45\n"
     "set DoubleMoneyTime int 0\nset SpeedUp int 5400\nstart\nseconds 2\n");
  auto* system = economy::GameSystem::Instance();
  system->SetFreeGiftTime(300);
  Do("pause\n");
  struct Expect {
    const char* title;
    std::int64_t delay;
    const char* body;
  };
  // In the order the game schedules them. The speed-up has 5400 - 2 = 5398 seconds left after two
  // seconds of play, and the toaster takes its 45 minutes as 2700 seconds.
  const Expect expected[] = {
      {"Free Gift", 300, "Free Gift is READY!"},
      {"2X Money", 0, "Double Money Time is OVER, Recharge NOW!"},
      {"Speed Up", 5400 - 2, "Speed Up Time is OVER, Recharge NOW!"},
      {"Offline Money", 7200, "Your offline money is full, please come back!"},
      {"Toaster", 45 * 60, "Toaster is full!"},
  };
  const auto& pending = scheduler->PendingList();
  ASSERT_EQ(pending.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(pending[i].request.title, expected[i].title);
    EXPECT_EQ(pending[i].request.body, expected[i].body);
    EXPECT_EQ(pending[i].request.delaySeconds, expected[i].delay) << expected[i].title;
    // All five share one identifier, so only their order and title tell them apart.
    EXPECT_EQ(pending[i].request.identifier, 1);
  }
  // Due now (no double money running): shown at once, in the background.
  platform::ServiceLoop::RunOnce();
  std::vector<std::string> shown;
  for (const auto& p : poster->Posted()) shown.push_back(p.title);
  EXPECT_NE(std::find(shown.begin(), shown.end(), "2X Money"), shown.end());
  EXPECT_EQ(std::find(shown.begin(), shown.end(), "Free Gift"), shown.end());
  // Coming back removes every pending one, also those the game did not make.
  scheduler->Schedule({7, "Someone else's", "x", 50, false});
  Do("resume\n");
  EXPECT_EQ(scheduler->PendingCount(), 0u);
}

TEST_F(Services, AClickOpensTheMatchingPopupOnceTheTutorialIsOver) {
  struct Case {
    const char* title;
    const char* popup;  // empty: none opens
  };
  const Case cases[] = {
      {"Free Gift", "PopupShop"},
      {"2X Money", "PopupUpgradeBoosts"},
      {"Speed Up", "PopupUpgradeBoosts"},
      {"Toaster", "PopupBreadMaker"},
      {"Offline Money", ""},
      {"Somebody else's", ""},
  };
  for (bool tutorialDone : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.title) + (tutorialDone ? "" : " during the tutorial"));
      // Each case gets a new start, with the tutorial flag written before it.
      Do(std::string("set IsFinishTutorial int ") + (tutorialDone ? "1" : "0") + "\nstart\nseconds 2\n");
      // Closes whatever the start opened, so that Shown can only report what the click brings up.
      Game().Popups()->CloseAllPage();
      Do("pause\n");
      scheduler->Schedule({1, c.title, "body", 0, false});
      // Without this pass the notification would still be pending and there would be nothing to
      // click.
      platform::ServiceLoop::RunOnce();
      // Pausing can post reminders of its own, so the one scheduled just above is picked as the
      // last shown.
      ASSERT_TRUE(poster->Click(poster->Shown().size() - 1));
      // The click is acted on by the running scene, so a little time has to pass before looking
      // for a popup.
      Do("seconds 0.1\n");
      auto* open = Shown();
      if (!tutorialDone) {
        // The tutorial's own popup may be open at this stage, but no popup asked for by the click.
        EXPECT_TRUE(open == nullptr || open == static_cast<ui::Popup*>(Game().Popups()->PopupTutorialScript));
      } else if (c.popup[0]) {
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->gameObject().name(), c.popup);
      } else {
        EXPECT_EQ(open, nullptr);
      }
      // The click is logged in every case, even when no popup opens, and the text must match
      // letter for letter.
      EXPECT_TRUE(
          platform::Log::Contains(platform::LogLevel::Log, std::string("Clicked Noitify:") + c.title + "\r\nbody"));
    }
  }
  EXPECT_GT(static_cast<platform::SimAppWindow*>(window)->raised, 0);
}

TEST_F(Services, TheBackKeySendsTheGameAwayOnlyInAFrameThatClosedNothing) {
  Do("set IsFinishTutorial int 1\nstart\nseconds 1\n");
  auto& scene = Game().scene();
  // Starts as true, so the false expected after the first press must have been written by the
  // probe.
  bool leaves = true;
  // A component that runs after the game controller in the frame, as a late minimiser would.
  struct Probe : platform::Component {
    bool* out;
    void Update() override { *out = ui::Screens::BackKeyLeavesGame(scene()); }
  };
  auto* probe = scene.CreateObject("Probe")->AddComponent<Probe>();
  probe->out = &leaves;
  Game().Popups()->ShowPopupShop();
  Do("seconds 0.1\n");
  // This press closes the shop, and the same frame must not also send the game away.
  scene.PressBackKey();
  Do("frames 1\n");
  EXPECT_FALSE(leaves);
  EXPECT_FALSE(Game().Popups()->HasOtherPageShow());
  // With no page left to close, the second press is free to leave the game.
  scene.PressBackKey();
  Do("frames 1\n");
  EXPECT_TRUE(leaves);
}

TEST_F(Services, NotificationManagerSchedulesTheGiftOnlyWhenItIsComing) {
  Do("start\n");
  auto* m = Game().scene().CreateObject("NotificationManager")->AddComponent<services::NotificationManager>();
  // The texts are looked at only after a frame, once the new component has taken part in the
  // scene.
  Do("frames 1\n");
  EXPECT_EQ(m->PushNotPlayContent, ui::LocaliztionManager::Text(1200015));
  // With no gift time left only reminder 12 is made; with 90 seconds left 11 comes before it. The
  // order is compared too.
  for (int gift : {0, 90}) {
    PlayerPrefsManager::SetFreeGiftTime(gift);
    m->OnApplicationPause(true);
    std::vector<int> ids;
    for (const auto& p : scheduler->PendingList()) ids.push_back(p.localId);
    EXPECT_EQ(ids, gift > 0 ? std::vector<int>({11, 12}) : std::vector<int>({12})) << gift;
    // Regaining focus cancels the pending reminders, which also leaves the list empty for the next
    // round.
    m->OnApplicationFocus(true);
    EXPECT_EQ(scheduler->PendingCount(), 0u);
  }
}

TEST_F(Services, TheCloudScreenShowsThisComputersProgressAndMovesNothing) {
  Do("set IsFinishTutorial int 1\nset Stage1Level int 6\nset Stage1MaxLevel int 9\nset Stage1Diamond int 42\n"
     "start\nseconds 1\nclick HUD/ButtonOptions\nclick Popups/PopupOption/Main/ButtonCloudSave\nseconds 0.5\n");
  auto* cloud = Game().Popups()->PopupCloudSync;
  ASSERT_TRUE(cloud->IsShow());
  EXPECT_EQ(Text("Popups/PopupCloudSync/Main/LocalData/LevelText"), "6");
  EXPECT_EQ(Text("Popups/PopupCloudSync/Main/LocalData/PetLevelText"), "9");
  EXPECT_EQ(Text("Popups/PopupCloudSync/Main/LocalData/DiamondText"), "42");
  EXPECT_EQ(Text("Popups/PopupCloudSync/Main/CloudData/LevelText"), "-");
  // A greater y is higher on the screen, so the folder button having the smaller y puts it under
  // the upload button, as the notice claims.
  auto y = [&](const char* button) {
    return platform::RectTransform::Of(Game().scene().Find(std::string("Popups/PopupCloudSync/Main/") + button))
        ->anchoredPosition()
        .y;
  };
  ASSERT_LT(y("FolderButton"), y("UploadButton"));
  // Upload and download move nothing, and say why: there is no cloud here, but export and import.
  auto before = Dump()["store"];
  for (const char* button : {"UploadButton", "DownloadButton"}) {
    Do(std::string("click Popups/PopupCloudSync/Main/") + button + "\n");
    EXPECT_TRUE(Dump()["ui"]["Popups/PopupCommonTips"]["shown"]) << button;
    const std::string told = Text("Popups/PopupCommonTips/Main/TextDetail");
    EXPECT_NE(told.find("no cloud storage"), std::string::npos) << told;
    EXPECT_NE(told.find("--export-save"), std::string::npos) << told;
    EXPECT_NE(told.find("--import-save"), std::string::npos) << told;
    // And it points at the folder button where the screen has it, under these two.
    EXPECT_NE(told.find("“" + Text("Popups/PopupCloudSync/Main/FolderButton/Text") + "” below"), std::string::npos)
        << told;
    // The notice is closed before the next button is tried, and the cloud screen underneath must
    // stay open.
    Do("click Popups/PopupCommonTips/Main/ButtonClose\n");
    EXPECT_TRUE(cloud->IsShow()) << button;
  }
  EXPECT_EQ(Dump()["store"], before);

  // A snapshot without a highest pet leaves the icon as it was.
  auto* icon = cloud->LocalData->PetIcon;
  icon->sprite = "kept";
  state::CloudData none;
  // Level 0 has no pet to picture, so the marker text in the sprite must survive while the number
  // is still updated to "0".
  none.MaxLevel = 0;
  cloud->LocalData->SetCloudData(none);
  EXPECT_EQ(icon->sprite, "kept");
  EXPECT_EQ(cloud->LocalData->PetLevelText->text, "0");
}

TEST_F(Services, TheLeaderboardScreenShowsTheBestOfEachBoard) {
  auto board = std::make_shared<platform::SimLeaderboard>();
  // Installed before the start, so that the scores sent during play reach this board.
  platform::Services::Install<platform::ILeaderboardService>(board);
  // The 70 seconds of play give the game time to report its scores; the clock is then still on the
  // same day, which the date in the row relies on.
  Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1FuseTimes int 17\nstart\nseconds 70\n");
  Game().Popups()->ShowPopupLeaderboard();
  Do("seconds 0.1\n");
  EXPECT_EQ(Text("Popups/PopupLeaderboard/Main/Row3/TextName"), "Merges");
  EXPECT_EQ(Text("Popups/PopupLeaderboard/Main/Row3/TextScore"), "17");
  EXPECT_EQ(Text("Popups/PopupLeaderboard/Main/Row3/TextDate"), "2026-01-01");
  EXPECT_EQ(Text("Popups/PopupLeaderboard/Main/TextPlayer"), "Your best on this computer");
}

// A score holds 64 bits: a balance beyond it goes to the board as the largest score, which must
// not read as the player's gold.
TEST_F(Services, TheGoldBoardSaysWhenTheBalanceIsBeyondWhatAScoreHolds) {
  // The largest 64-bit score is about 9.22e18. The first two balances lie under it and read as
  // themselves; the exact maximum and 8.4e32 both come out as that maximum with a plus sign.
  const std::pair<const char*, const char*> cases[] = {
      {"4.2e15", "4.20aa"},
      {"5e18", "5.00bb"},
      {"9223372036854775807", "9.22bb+"},
      {"8.4e32", "9.22bb+"},
  };
  for (auto [gold, shown] : cases) {
    // Every balance gets an empty board, so a best score from the case before cannot be shown in
    // its place.
    platform::Services::Install<platform::ILeaderboardService>(std::make_shared<platform::SimLeaderboard>());
    Do(std::string("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1Money string ") + gold +
       "\nstart\nseconds 70\n");
    Game().Popups()->ShowPopupLeaderboard();
    Do("seconds 0.1\n");
    EXPECT_EQ(Text("Popups/PopupLeaderboard/Main/Row2/TextName"), "Gold");
    EXPECT_EQ(Text("Popups/PopupLeaderboard/Main/Row2/TextScore"), shown) << gold;
  }
}

TEST_F(Services, TheVersionRowOffersAnUpdateForAnyOtherPublishedVersion) {
  const std::string local = monetization::VersionUpdate::LocalVersion();
  EXPECT_EQ(local, "V" + platform::AppInfo::VersionName() + "_" + std::to_string(platform::AppInfo::VersionCode()));
  struct Case {
    nlohmann::json remote;
    bool offered;
    std::string text;
    std::string link;
  };
  // An absent or equal version offers nothing; a differing one does, and the row then shows both.
  // An empty link means that the case does not check where the store button leads.
  const Case cases[] = {
      {nlohmann::json::object(), false, local, "https://apps.apple.com/app/id0000000000"},
      {{{"VerAndroid", local}}, false, local, ""},
      {{{"VerAndroid", "V0.0.1_1"}, {"AppId", "1234567890"}},
       true,
       local + " -> V0.0.1_1",
       "https://apps.apple.com/app/id1234567890"},
      // Only digits make up the id: anything else would change where the link points.
      {{{"VerAndroid", "V9.0_99"}, {"AppId", "123/../../evil?x"}},
       true,
       local + " -> V9.0_99",
       "https://apps.apple.com/app/id0000000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.remote.dump());
    // The settings must be in place before the start in the next line, since that scene is the one
    // whose options popup is opened.
    platform::RemoteSettings::Install(std::make_shared<platform::MemoryRemoteConfig>(c.remote));
    Do("set IsFinishTutorial int 1\nstart\nseconds 1\nclick HUD/ButtonOptions\nseconds 0.5\n");
    auto ui = Dump()["ui"];
    EXPECT_EQ(ui["Popups/PopupOption/Main/ButtonUpdate"]["active"], c.offered);
    EXPECT_EQ(Text("Popups/PopupOption/Main/TextVersion"), c.text);
    if (!c.link.empty()) {
      monetization::VersionUpdate::ShowAppStoreGamePage();
      ASSERT_FALSE(opener->Opened().empty());
      EXPECT_EQ(opener->Opened().back(), c.link);
    }
  }
  // A store page set in AppInfo takes precedence over the link made from the app id, which the
  // last case's settings would still produce.
  platform::AppInfo::SetStorePage("https://tindlers.example/download");
  monetization::VersionUpdate::ShowAppStoreGamePage();
  EXPECT_EQ(opener->Opened().back(), "https://tindlers.example/download");
  // AppInfo is global and TearDown does not touch it, so the page is put back here for the tests
  // that follow.
  platform::AppInfo::SetStorePage("");
}

TEST_F(Services, AScriptSeesTheRemindersAndClicksOne) {
  // The frame after the pause lets the reminders that are already due be posted, which splits them
  // into the shown and the pending ones below.
  Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset DoubleMoneyTime int 0\nstart\nseconds 1\npause\n"
     "frames 1\n");
  auto n = Dump()["notifications"];
  ASSERT_EQ(n["pending"].size(), 2u) << n.dump();  // offline money and the toaster: later
  EXPECT_EQ(n["pending"][0]["title"], "Offline Money");
  // Sixteen characters reach as far as the minute. Two hours after a pause a few seconds past
  // midnight is 02:00, and the odd seconds do not matter.
  EXPECT_EQ(n["pending"][0]["due"].get<std::string>().substr(0, 16), "2026-01-01T02:00");
  ASSERT_EQ(n["shown"].size(), 3u);  // the gift is ready, double money and the speed-up are over
  // The command takes the rest of the line as the title, so titles with spaces need no quotes.
  Do("resume\nset IsFinishTutorial int 1\nnotification click 2X Money\nframes 2\n");
  EXPECT_EQ(Dump()["ui"]["Popups/PopupUpgradeBoosts"]["shown"], true);
  // An unknown title stops the script with 2 and is repeated in the message.
  std::istringstream bad("notification click Nothing like it\n");
  EXPECT_EQ(driver.Run(bad, "script"), 2);
  EXPECT_NE(err.str().find("no notification \"Nothing like it\" is shown"), std::string::npos) << err.str();
}

TEST_F(Services, DialogsAreDrawnByTheGameOneAtATimeAndRunThePressedButtonsAction) {
  platform::Services::Install<platform::IDialogService>(std::make_shared<ui::GameDialogs>());
  std::vector<std::string> ran;
  // Both dialogs are asked for before the scene starts, so they have to wait and then appear in
  // the order they were requested.
  foundation::OrvTool::ShowDialog(
      "New Version Available!", "Would you like to update?", [&] { ran.push_back("yes"); },
      [&] { ran.push_back("no"); }, "Yes", "Later", true);
  foundation::OrvTool::ShowDialog(
      "Your saved game", "Restored.", [&] { ran.push_back("ok"); }, "OK");
  Do("set IsFinishTutorial int 1\nstart\nseconds 0.5\n");
  auto ui = Dump()["ui"];
  EXPECT_EQ(ui["Popups/PopupDialog"]["shown"], true);
  EXPECT_EQ(Text("Popups/PopupDialog/Main/TextTitle"), "New Version Available!");
  EXPECT_EQ(Text("Popups/PopupDialog/Main/ButtonNo/Text"), "Later");
  // Answering the first dialog runs its "no" action alone and lets the waiting one take its place.
  Do("click Popups/PopupDialog/Main/ButtonNo\nseconds 0.2\n");
  EXPECT_EQ(ran, std::vector<std::string>{"no"});
  EXPECT_EQ(Text("Popups/PopupDialog/Main/TextTitle"), "Your saved game");
  // The second dialog was given a single action, so the other button is hidden and does not keep
  // the label "Later".
  EXPECT_EQ(Dump()["ui"]["Popups/PopupDialog/Main/ButtonNo"]["active"], false);
  Do("click Popups/PopupDialog/Main/ButtonYes\nseconds 0.2\n");
  // The extra parentheses are needed because the macro would otherwise split its arguments at the
  // comma inside the braces.
  EXPECT_EQ(ran, (std::vector<std::string>{"no", "ok"}));
  EXPECT_EQ(Dump()["ui"]["Popups/PopupDialog"]["shown"], false);
}

}  // namespace
