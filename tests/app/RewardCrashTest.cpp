// Every reward that gives gold, diamonds, boxes or time is on disk the moment it is given: the
// game runs on a real save in a child process that is killed with SIGKILL right after the grant
// (support/KillHarness.h), and the save read back afterwards holds the whole reward and its
// bookkeeping.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/Driver.h"
#include "app/GameScene.h"
#include "platform/Audio.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/sim/SilentAudio.h"
#include "platform/sim/SimHttpClient.h"
#include "platform/sqlite/SqliteStore.h"
#include "rewards/PopupRandomRewards.h"
#include "state/SavedText.h"
#include "support/BuiltTables.h"
#include "support/KillHarness.h"
#include "time/OrvTime.h"
#include "ui/PopupManager.h"
#include "ui/kit/GameSounds.h"

namespace {

namespace fs = std::filesystem;

// Two level-3 pets, so the board earns and skipped hours pay something.
constexpr const char* kBoard =
    R"({"StandStateList":[{"State":2,"BoxType":0,"Level":3},{"State":2,"BoxType":0,"Level":3}]})";
constexpr const char* kSetUp =
    "clock 2026-06-02T12:00:00Z\nseed 3\nset IsFinishTutorial int 1\nset Stage1MaxLevel int 5\n"
    "set Stage1LeaveTime string 2026-06-02T12:00:00Z\n";

struct Case {
  const char* name;
  std::string script;                       // the session up to the grant
  std::function<void(app::Driver&)> grant;  // runs in the child, just before the kill
  std::function<void(platform::IKeyValueStore&)> check;
};

// Claims day `day` of the series (the ones before it claimed yesterday).
std::string DaySession(int day) {
  return std::string(kSetUp) + "set Stage1StandState string " + kBoard + "\nset DailyRewardedNew int " +
         std::to_string(day - 1) + "\nset Stage1DailyRewardDayNew string 2026-06-01T12:00:00Z\nstart\nseconds 1\n";
}
void ClaimToday(app::Driver& d) {
  std::string error;
  if (!d.Execute({"click", "Popups/PopupDailyRewards/Main/ButtonClaim"}, &error)) ::_exit(4);
}

class RewardCrash : public ::testing::Test {
 protected:
  void SetUp() override {
    // The child plays on the build's tables: without them there would be nothing to earn.
    ASSERT_TRUE(testsupport::InstallBuiltTables());
    root_ = fs::temp_directory_path() / ("tindlers-reward-crash-" + std::to_string(::getpid()));
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Plays the case in a child on a save in `dir`, which is killed right after the grant.
  void PlayAndKill(const Case& c, const fs::path& dir) {
    const auto kill = support::RunAndKillAt([&](const support::Reported& killHere) {
      auto opened = platform::OpenSaveStore(dir.string());
      if (!opened.store) ::_exit(2);
      platform::Services::SetStore(opened.store);
      platform::Services::Install<platform::IResources>(
          std::make_shared<platform::FolderResources>(TINDLERS_BINARY_DIR));
      platform::Services::Install<platform::IAudio>(std::make_shared<platform::SilentAudio>(ui::GameSounds()));
      auto http = std::make_shared<platform::SimHttpClient>();
      http->SetResponse(gametime::OrvTime::TimeSourceUrl(), 200, {{"Date", "Tue, 02 Jun 2026 12:00:00 GMT"}});
      platform::Services::Install<platform::IHttpClient>(http);
      std::ostringstream out, err;
      app::Driver driver(out, err);
      std::istringstream script(c.script);
      if (driver.Run(script, c.name) != 0) ::_exit(3);
      c.grant(driver);
      killHere();
    });
    ASSERT_TRUE(kill.killed) << "the game stopped before the grant, with "
                             << (WIFEXITED(kill.status) ? WEXITSTATUS(kill.status) : -1);
  }

  fs::path root_;
};

int BoxesOfType(platform::IKeyValueStore& s, int type) {
  const std::string list = s.GetString("Stage1StandState", "");
  const std::string mark = "\"BoxType\":" + std::to_string(type);
  int n = 0;
  for (auto at = list.find(mark); at != std::string::npos; at = list.find(mark, at + 1)) ++n;
  return n;
}

TEST_F(RewardCrash, EveryRewardIsOnDiskWhenTheGameIsKilledRightAfterIt) {
  using rewards::PopupRandomRewards;
  const Case cases[] = {
      {"day 1: diamonds", DaySession(1), ClaimToday,
       [](platform::IKeyValueStore& s) {
         EXPECT_EQ(s.GetInt("Stage1Diamond", 0), 15);
         EXPECT_EQ(s.GetInt("DailyRewardedNew", 0), 1);
       }},
      {"day 2: skipped hours of gold", DaySession(2), ClaimToday,
       [](platform::IKeyValueStore& s) {
         EXPECT_GT(state::SavedText::ParseDouble(s.GetString("Stage1Money", "0")).value_or(0), 1000);
         EXPECT_EQ(s.GetInt("DailyRewardedNew", 0), 2);
         EXPECT_EQ(s.GetString("Stage1DailyRewardDayNew", ""), "2026-06-02T12:00:00Z");
       }},
      {"day 3: speed-up", DaySession(3), ClaimToday,
       [](platform::IKeyValueStore& s) {
         EXPECT_EQ(s.GetInt("SpeedUpX", 0), 300);
         EXPECT_EQ(s.GetFloat("Stage1SpeedUpXMultiplyTimesAdd", 1), 3.0f);
         EXPECT_EQ(s.GetInt("DailyRewardedNew", 0), 3);
       }},
      {"day 4: a golden gift", DaySession(4), ClaimToday,
       [](platform::IKeyValueStore& s) {
         EXPECT_EQ(BoxesOfType(s, 3), 1);
         EXPECT_EQ(s.GetInt("DailyRewardedNew", 0), 4);
       }},
      {"day 5: money multiplier", DaySession(5), ClaimToday,
       [](platform::IKeyValueStore& s) {
         EXPECT_EQ(s.GetInt("MoneyXTimer", 0), 4 * 3600);
         EXPECT_EQ(s.GetInt("Stage1XMoneyEarnAdd", 0), 2);
         EXPECT_EQ(s.GetInt("DailyRewardedNew", 0), 5);
       }},
      {"balloon: 4x speed for an advert", std::string(kSetUp) + "start\nseconds 1\n",
       [](app::Driver& d) {
         auto* offer = d.Game()->Popups()->PopupRandomRewards;
         offer->Show();
         offer->AdsResult(monetization::AdShowResult::Finished, 0);
       },
       [](platform::IKeyValueStore& s) {
         EXPECT_EQ(s.GetInt("SpeedUp4X", 0), 60);
         EXPECT_EQ(s.GetFloat("Stage1SpeedUpMultiplyTimesAdd", 1), 4.0f);
         EXPECT_EQ(s.GetInt("Stage1SpeedUpX4Times", 0), 1);
       }},
      {"balloon: golden gifts for diamonds", std::string(kSetUp) + "set Stage1Diamond int 25\nstart\nseconds 1\n",
       [](app::Driver& d) {
         auto* offer = d.Game()->Popups()->PopupRandomRewards;
         for (int i = 0; i < 50 && offer->CurrentIdx != 1; ++i) offer->Show();
         std::string error;
         if (!d.Execute({"click", "Popups/PopupRandomRewards/Main/ButtonDiamonds"}, &error)) ::_exit(4);
       },
       [](platform::IKeyValueStore& s) {
         EXPECT_EQ(s.GetInt("Stage1Diamond", 0), 15);
         EXPECT_EQ(BoxesOfType(s, 3), 2);
       }},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = root_ / std::to_string(++n);
    PlayAndKill(c, dir);
    auto reopened = platform::OpenSaveStore(dir.string());
    ASSERT_TRUE(reopened.store) << reopened.error;
    c.check(*reopened.store);
  }
}

}  // namespace
