// Adverts in the running game: the house advert the window shows, the driver's controls of the
// simulated networks, and the installation's ads settings file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

#include "app/HouseAdvert.h"
#include "app/Startup.h"
#include "monetization/AdsManager.h"
#include "monetization/AdsSettings.h"
#include "platform/AdNetworkControl.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/sim/SimAdNetworks.h"
#include "state/PlayerPrefsManager.h"
#include "support/ScriptFixture.h"
#include "ui/kit/MusicManager.h"

using monetization::AdShowResult;

namespace {

// Runs the game with simulated networks whose adverts play on the house overlay. Each test asks
// through Ask, moves the game on with script lines, then reads the overlay, the dumped popups and
// `result`.
class Adverts : public testsupport::ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    // The networks have to be in place before the script's `start`, and the three seconds after it
    // give them time to load a first advert.
    networks = platform::SimAdNetworks::Install();
    Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nads viewer on\nstart\nseconds 3\n");
  }
  // Asks for a rewarded advert as a popup would.
  void Ask() {
    // Cleared before every request, so an empty `result` means "not answered yet" and an earlier
    // advert's answer can't satisfy a later check.
    result.reset();
    monetization::AdsManager::Instance()->ShowAds({[this](AdShowResult r) { result = r; }});
  }
  app::HouseAdvertOverlay& Overlay() { return *app::HouseAdvertOverlay::Instance(); }
  // The music as the player hears it.
  bool MusicMuted() { return ui::MusicManager::Instance()->BGM->mute(); }
  bool Waiting() { return Dump()["ui"]["Popups/PopupLoading"]["shown"].get<bool>(); }

  std::shared_ptr<platform::SimAdNetworks> networks;
  std::optional<AdShowResult> result;
};

// The same button gives two answers depending on when it is pressed: two seconds in counts as
// skipped, six seconds in as finished, so the advert's end lies between the two.
TEST_F(Adverts, TheCloseControlSkipsBeforeTheEndAndClosesAfterIt) {
  Ask();
  Do("seconds 2\n");
  ASSERT_TRUE(Overlay().IsPresenting());
  // The waiting popup is up and the music quiet while the advert plays.
  EXPECT_TRUE(Waiting());
  EXPECT_TRUE(MusicMuted());
  Do("click AdvertOverlay/Main/Card/ButtonClose\nseconds 1\n");
  EXPECT_EQ(result, AdShowResult::Skipped);
  EXPECT_FALSE(Overlay().IsPresenting());
  EXPECT_FALSE(Waiting());
  EXPECT_FALSE(MusicMuted()) << "the player's music comes back";
  // The mute is applied to the music source alone. If it went through the saved setting, a quit
  // during an advert would leave the player's music off.
  EXPECT_FALSE(state::PlayerPrefsManager::IsMuteBGM()) << "the player's own setting was never touched";

  Do("seconds 3\n");  // the next network has loaded meanwhile
  Ask();
  Do("seconds 6\nclick AdvertOverlay/Main/Card/ButtonClose\nseconds 1\n");
  EXPECT_EQ(result, AdShowResult::Finished);
}

// Nobody presses the close button here. Seventeen seconds covers the whole advert and the
// overlay's own closing, and the answer is the same as for one watched to the end.
TEST_F(Adverts, AnAdvertLeftOpenClosesByItselfAsWatched) {
  Ask();
  Do("seconds 17\n");
  EXPECT_FALSE(Overlay().IsPresenting());
  EXPECT_EQ(result, AdShowResult::Finished);
}

// A scripted skip still appears on the overlay and ends by itself between two and four seconds in.
// A scripted failure never gets that far: the answer is there within two frames and no overlay
// opens.
TEST_F(Adverts, ScriptedOutcomesPlayOnTheOverlayToo) {
  Do("ads outcome skipped\n");
  Ask();
  Do("seconds 2\n");
  EXPECT_TRUE(Overlay().IsPresenting());
  Do("seconds 2\n");
  EXPECT_EQ(result, AdShowResult::Skipped);
  Do("ads outcome failed\nseconds 3\n");
  Ask();
  Do("frames 2\n");
  EXPECT_FALSE(Overlay().IsPresenting());
  EXPECT_EQ(result, AdShowResult::Failed);
}

TEST_F(Adverts, WithNoFillAnywhereTheRequestFailsWithTheNotice) {
  // SetUp has already started a game whose networks have loaded, so that run must end first. Fill
  // and load time are then set to 0 before the new start, which makes the first load already come
  // back empty.
  Do("quit\n");
  networks = platform::SimAdNetworks::Install();  // nothing loaded from the last run
  Do("ads fill all 0\nads load all 0\nstart\nseconds 3\n");
  Ask();
  Do("frames 2\n");
  EXPECT_EQ(result, AdShowResult::Failed);
  EXPECT_TRUE(Dump()["ui"]["Popups/PopupCommonTips"]["shown"].get<bool>());
}

// The game clock starts again at every launch: a launch after one that quit in the middle of an
// advert, late in a long session, finds every network as a new launch would, not still showing
// that advert or connecting on the old clock.
TEST_F(Adverts, AQuitInTheMiddleOfAnAdvertLeavesTheNextLaunchEveryNetwork) {
  // With the viewer off the advert plays without the overlay. The 600 seconds push the game clock
  // far ahead: a deadline kept from about second 603 would still be some 590 seconds away ten
  // seconds into the next launch.
  Do("ads viewer off\nseconds 600\n");
  Ask();
  Do("seconds 1\nquit\nstart\nseconds 10\n");
  auto adapters = Dump()["ads"]["adapters"];
  for (const char* network : {"Ads.AdMob", "Ads.AppLovin", "Ads.Tapjoy", "Ads.Vendor"})
    EXPECT_TRUE(adapters[network]["ready"].get<bool>()) << network << ": " << adapters[network].dump();
  Ask();
  Do("seconds 8\n");
  EXPECT_EQ(result, AdShowResult::Finished);
}

// Each bad line runs by itself and must return 2: a fill above 1, an unknown network, an unknown
// outcome, a negative load time, a viewer value that isn't a switch, and `ads` with nothing after
// it.
TEST_F(Adverts, TheDriverRefusesWhatItCannotDo) {
  std::string error;
  for (const char* line : {"ads fill AdMob 2", "ads fill Nowhere 0.5", "ads outcome maybe", "ads load all -1",
                           "ads viewer sometimes", "ads"}) {
    std::istringstream in(std::string(line) + "\n");
    EXPECT_EQ(driver.Run(in, "script"), 2) << line;
  }
  // The driver takes a network's name with or without the `Ads.` prefix and in lower case. Status
  // and the dump's `networks` use the bare name, while the dump's `adapters` are keyed with the
  // prefix.
  Do("ads outcome Ads.Tapjoy leave\nads fill vendor 0.25\n");
  auto* installed = platform::Services::Get<platform::SimAdNetworks>();
  EXPECT_EQ(installed->Status("Tapjoy")->outcome, platform::AdPlayOutcome::LeaveApp);
  EXPECT_EQ(installed->Status("Vendor")->fill, 0.25);
  auto ads = Dump()["ads"];
  EXPECT_EQ(ads["adapters"].size(), 6u);
  EXPECT_EQ(ads["networks"]["Tapjoy"]["outcome"], "leave");
}

class AdsSettingsFile : public ::testing::Test {
 protected:
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // caller goes on to read it. An existing file is overwritten.
  void Write(const std::string& text) { std::ofstream(path) << text; }
  // The process id in the name keeps test processes running side by side from writing over each
  // other's file.
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("tindlers-ads-" + std::to_string(::getpid()) + ".json");
  void TearDown() override { std::filesystem::remove(path); }
};

// A file is taken whole or not at all. In the last text the id is well formed, yet the fill of 3
// makes the entire file unusable, so the id reads as empty and the fill stays 1.0.
TEST_F(AdsSettingsFile, AFileThatCannotBeUsedIsNamedOnceAndEverySettingKeepsItsDefault) {
  for (const char* text : {"{ not json", R"({"Ads.AdMob": {"AppIDAndroid": 7}})", R"({"Ads.Nowhere": {}})",
                           R"({"Ads.AdMob": {"AppIDAndroid": "kept?"}, "simulation": {"AdMob": {"fill": 3}}})"}) {
    SCOPED_TRACE(text);
    Write(text);
    // Capturing restarts for each text, which is why the count expected below is 1 every time
    // rather than growing from round to round.
    platform::Log::StartCapture();
    app::InstallAdNetworks(path.string());
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error, path.string()), 1);
    EXPECT_EQ(platform::Services::Get<monetization::AdsSettings>()->Get("Ads.AdMob", "AppIDAndroid"), "");
    EXPECT_EQ(platform::Services::Get<platform::IAdNetworkControl>()->Status("AdMob")->fill, 1.0);
  }
}

TEST_F(AdsSettingsFile, AGoodFileGivesTheIdsAndShapesTheSimulation) {
  Write(R"({"Ads.AdMob": {"AppIDAndroid": "app-7"},
            "simulation": {"seed": 9, "all": {"loadSeconds": 4}, "Vendor": {"fill": 0.5, "outcome": "skipped"}}})");
  platform::Log::StartCapture();
  app::InstallAdNetworks(path.string());
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error, ""), 0);
  EXPECT_EQ(platform::Services::Get<monetization::AdsSettings>()->Get("Ads.AdMob", "AppIDAndroid"), "app-7");
  auto* control = platform::Services::Get<platform::IAdNetworkControl>();
  // Tapjoy has no entry of its own, so its 4 seconds can only have come from `all`. Vendor's own
  // entry supplies its fill and outcome.
  EXPECT_EQ(control->Status("Tapjoy")->loadSeconds, 4.0f);
  EXPECT_EQ(control->Status("Vendor")->fill, 0.5);
  EXPECT_EQ(control->Status("Vendor")->outcome, platform::AdPlayOutcome::Skipped);
  app::InstallAdNetworks((path.string() + ".absent"));  // no file: no settings, silently
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error, ""), 0);
}

}  // namespace
