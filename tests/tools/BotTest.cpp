// tindlers-bot: the plans it accepts, the pace at which its player moves through the real game
// against the pacing targets, and the files it writes or refuses to write.
#ifdef TINDLERS_BOT_EXE

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bot/Bot.h"
#include "bot/Pacing.h"
#include "bot/SessionPlan.h"
#include "platform/Services.h"
#include "support/RunCommand.h"

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Takes the arguments as one command-line string, so paths put into it must go through Quoted
// first.
testsupport::CommandRun Bot(const std::string& args) { return testsupport::RunCommand(TINDLERS_BOT_EXE, args); }

// Gives each test an empty scratch folder. The process id in its name keeps two test programs
// running at once apart, and SetUp clears whatever an earlier process with the same id left
// behind.
class BotFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tindlers-bot-test-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Adds both output paths to the arguments, so the table and the plot land in the scratch folder,
  // where TearDown removes them.
  std::string Out(const std::string& args) {
    return args + " --csv " + testsupport::Quoted(dir_ / "p.csv") + " --png " + testsupport::Quoted(dir_ / "p.png");
  }
  fs::path dir_;
};

}  // namespace

TEST(BotPlan, ReadsDaysAndSessionPatterns) {
  struct Case {
    const char* days;
    const char* sessions;
    std::size_t count;
    double seconds;  // of the first session
    double play;     // in all
  };
  // Sessions are spread evenly over each day and cut off by the end of the plan. Half a day of
  // 1x24h leaves one session of 43200 s. With 4x15m a session starts every 21600 s, and 0.3 days
  // is 25920 s, so the starts at 0 and 21600 fit, the one at 43200 does not, and play is 2 * 900 =
  // 1800 s.
  for (const Case& c : {Case{"30", "4x15m", 120, 900, 120 * 900.0}, Case{"1", "1x24h", 1, 86400, 86400},
                        Case{"2", "2x1h30m", 4, 5400, 4 * 5400.0}, Case{"0.5", "1x24h", 1, 43200, 43200},
                        Case{"0.3", "4x15m", 2, 900, 1800}}) {
    SCOPED_TRACE(std::string(c.days) + " " + c.sessions);
    bot::SessionPlan plan;
    ASSERT_EQ(bot::SessionPlan::Parse(c.days, c.sessions, &plan), "");
    auto sessions = plan.Sessions();
    ASSERT_EQ(sessions.size(), c.count);
    EXPECT_EQ(sessions[0].start, 0);
    EXPECT_EQ(sessions[0].seconds, c.seconds);
    EXPECT_EQ(plan.PlaySeconds(), c.play);
  }
  bot::SessionPlan plan;
  ASSERT_EQ(bot::SessionPlan::Parse("1", "4x15m", &plan), "");
  std::vector<double> starts;
  // Starts are in seconds from the beginning of the plan; four sessions a day put them 24 / 4 = 6
  // hours apart.
  for (auto& s : plan.Sessions()) starts.push_back(s.start / 3600);
  EXPECT_EQ(starts, (std::vector<double>{0, 6, 12, 18}));
  EXPECT_EQ(plan.SessionsText(), "4x15m");
}

TEST(BotPlan, RefusesWhatIsNoPlanSayingWhatWasWrong) {
  struct Case {
    const char* days;
    const char* sessions;
    const char* says;
  };
  // Each row breaks one rule, and the expected fragment shows which rule answered. The word nan
  // needs its own row because common number parsers accept it, and every ordered comparison with
  // it is false, so a range check alone can let it through. 25x1h is well formed but adds up to 25
  // hours in a day.
  for (const Case& c :
       {Case{"0", "4x15m", "more than 0"}, Case{"-3", "4x15m", "number of days"}, Case{"3653", "4x15m", "ten years"},
        Case{"many", "4x15m", "'many'"}, Case{"nan", "4x15m", "number of days"}, Case{"30", "4x", "4x15m or 1x24h"},
        Case{"30", "x15m", "'x15m'"}, Case{"30", "0x15m", "at least one session"}, Case{"30", "4x15", "in s, m or h"},
        Case{"30", "25x1h", "more than a day"}, Case{"30", "4x0s", "at least a second"},
        Case{"30", "4x15q", "'4x15q'"}}) {
    bot::SessionPlan plan;
    const std::string why = bot::SessionPlan::Parse(c.days, c.sessions, &plan);
    EXPECT_NE(why.find(c.says), std::string::npos) << c.days << " " << c.sessions << ": " << why;
  }
}

// The bot's player, in one long sitting, against the pacing targets: pet levels 5 and 10 come
// within the stated factor of 5 and 45 minutes (level 20 takes a day: too long for the suite;
// see data/README.md for it).
TEST(BotPacing, TheFirstTargetsAreMetInOneSitting) {
  ASSERT_EQ(bot::Bot::InstallServices(TINDLERS_BINARY_DIR), "");
  bot::Bot::Options options;
  // The longest play time that can still meet the second target. Divided by 24 it becomes a plan
  // in days, and the 1x24h pattern turns that fraction of a day into one unbroken session.
  const double mostHours = bot::Targets[1].playHours * bot::TargetTolerance;
  ASSERT_EQ(bot::SessionPlan::Parse(std::to_string(mostHours / 24), "1x24h", &options.plan), "");
  options.seed = 7;
  bot::Bot player(options);
  std::string why;
  // The callback turns true once the newest sample shows pet level 10. It tests for an empty list
  // first, because back() on an empty vector is undefined.
  ASSERT_TRUE(player.Run(
      nullptr, [&] { return !player.Samples().empty() && player.Samples().back().bestPet >= 10; }, &why))
      << why;

  const auto& samples = player.Samples();
  for (const auto& t : {bot::Targets[0], bot::Targets[1]}) {
    // The result may hold no value when the level was never reached, so it is asserted before it
    // is dereferenced below.
    auto at = bot::PlayHoursToPet(samples, t.petLevel);
    ASSERT_TRUE(at) << "pet level " << t.petLevel << " never came in " << bot::PlayTimeText(mostHours);
    // The tolerance is a factor, not a margin: a factor of 2 on a 45 minute target would allow
    // 22.5 to 90 minutes. Coming too early fails just as coming too late does.
    EXPECT_GE(*at, t.playHours / bot::TargetTolerance)
        << "pet level " << t.petLevel << " at " << bot::PlayTimeText(*at);
    EXPECT_LE(*at, t.playHours * bot::TargetTolerance)
        << "pet level " << t.petLevel << " at " << bot::PlayTimeText(*at);
  }
  // A curve: time goes on, the best pet and the player level never go back, and gold comes in.
  for (std::size_t i = 1; i < samples.size(); ++i) {
    EXPECT_GE(samples[i].playHours, samples[i - 1].playHours);
    EXPECT_GE(samples[i].bestPet, samples[i - 1].bestPet);
    EXPECT_GE(samples[i].playerLevel, samples[i - 1].playerLevel);
  }
  EXPECT_GT(samples.back().earning, samples.front().earning);
  // Every kind of move was made: the player played, not just waited.
  const auto& m = player.Counted();
  EXPECT_GT(m.spawnerTaps, 0);
  EXPECT_GT(m.boxesOpened, 0);
  EXPECT_GT(m.merges, 0);
  EXPECT_GT(m.petsBought, 0);
  // InstallServices changed state shared by the whole process; the reset keeps it from reaching
  // tests that run later.
  platform::ProcessState::ResetAll();
}

TEST_F(BotFiles, AShortRunWritesTheTableAndThePlot) {
  auto run = Bot(Out("--days 1 --sessions 2x5m --seed 3 --quiet"));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, "");  // no terminal here: no progress bar, and --quiet keeps the summary

  std::istringstream csv(testsupport::ReadFile(dir_ / "p.csv"));
  std::string line;
  std::getline(csv, line);
  EXPECT_EQ(line, "day,play_hours,player_level,best_pet,gold,gold_earned,gold_per_second");
  std::vector<std::vector<double>> rows;
  while (std::getline(csv, line)) {
    // The header line is already consumed, so these cells must all be numbers: std::stod throws on
    // a cell that does not start with one, which fails the test.
    std::vector<double> row;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, ',');) row.push_back(std::stod(cell));
    ASSERT_EQ(row.size(), 7u) << line;
    rows.push_back(row);
  }
  ASSERT_GE(rows.size(), 10u);
  // Ten minutes of play in two sessions half a day apart.
  EXPECT_NEAR(rows.back()[1], 10.0 / 60, 1e-3);
  // The second session starts at day 0.5 and lasts 5 of the day's 1440 minutes, so the last row
  // stands near day 0.5035. The allowance of 0.001 day is about 86 seconds.
  EXPECT_NEAR(rows.back()[0], 0.5 + 5.0 / 1440, 1e-3);
  EXPECT_GE(rows.back()[3], 4);

  cairo_surface_t* png = cairo_image_surface_create_from_png((dir_ / "p.png").c_str());
  // Cairo returns an error surface rather than null for an unreadable file, so the status has to
  // be asked before the width means anything.
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_GT(cairo_image_surface_get_width(png), 800);
  cairo_surface_destroy(png);
}

TEST_F(BotFiles, BadInputIsOneMessageAndExitTwoWithNothingWritten) {
  const fs::path missing = dir_ / "no-such-folder" / "p.csv";
  const std::string png = " --png " + testsupport::Quoted(dir_ / "p.png");
  struct Case {
    std::string args;
    const char* says;
  };
  // The rows all pass a usable plot path, so a missing p.png shows that the run was refused before
  // it painted. One newline in the output means one message, without a usage text after it.
  for (const Case& c :
       {Case{"--days 0" + png, "--days must be more than 0"}, Case{"--days 4000" + png, "at most ten years"},
        Case{"--sessions 4x15" + png, "--sessions"}, Case{"--speed 2" + png, "--speed"},
        Case{"--csv " + testsupport::Quoted(missing) + png, "there is no folder"},
        Case{"--csv " + testsupport::Quoted(dir_) + png, "it is a folder"},
        // Not writable even for root.
        Case{"--csv /proc/p.csv" + png, "not writable"},
        Case{"--start yesterday" + png, "--start"}}) {
    auto run = Bot(c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(dir_ / "p.png")) << c.args;
  }
  // Looks at the whole folder after all the cases, so a stray table or temporary file fails too,
  // not just the plot.
  EXPECT_TRUE(fs::is_empty(dir_));
}

#endif
