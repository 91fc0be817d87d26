// A player's first session, played through the automation driver on the shipped tables: boxes
// drop and are opened, equal pets are merged, gold comes in, the first level-up adds a stand;
// then the game is closed for two hours and the next start pays for the time away.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/Driver.h"
#include "app/Dump.h"
#include "app/GameScene.h"
#include "platform/Audio.h"
#include "platform/MemoryStore.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/sim/SilentAudio.h"
#include "rewards/PopupBackEarn.h"
#include "state/PetManager.h"
#include "state/SavedText.h"
#include "support/BuiltTables.h"
#include "ui/PopupManager.h"
#include "ui/kit/GameSounds.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Time away pays 0.6 of what the board earned.
constexpr double kBackEarnRate = 0.6;
constexpr int kMaxBackEarnSeconds = 7200;
constexpr int kStage = 1;
constexpr std::size_t kStartStands = 6;

double SavedGold(const Json& store) {
  auto v = state::SavedText::ParseDouble(store.at("Stage1Money").at("value").get<std::string>());
  return v.value_or(-1);
}

// The board's table earning, summed in board order as the game sums it.
double TableEarning(const Json& board) {
  auto& pets = state::PetManager::Instance();
  double sum = 0;
  for (auto& s : board)
    if (s["content"] == "pet") sum += pets.Earn(s["level"].get<int>(), kStage);
  return sum;
}

// Every stand that was empty now holds a closed normal box of the lowest level, one per 10 s
// away at most, in board order; the others hold what they held.
void ExpectCatchUpBoxes(const Json& before, const Json& after, long secondsAway, int minLevel) {
  ASSERT_EQ(before.size(), after.size());
  long boxesLeft = secondsAway / 10;
  for (std::size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE("stand " + std::to_string(i));
    EXPECT_EQ(after[i]["id"], before[i]["id"]);
    if (before[i]["content"] == "empty" && boxesLeft > 0) {
      --boxesLeft;
      EXPECT_EQ(after[i]["content"], "box");
      EXPECT_EQ(after[i]["boxType"], 0);
      EXPECT_EQ(after[i]["level"], minLevel);
    } else {
      EXPECT_EQ(after[i], before[i]);
    }
  }
}

class FirstSession : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testsupport::InstallBuiltTables());
    platform::Services::SetStore(std::make_shared<platform::MemoryStore>());
    platform::Services::Install<platform::IAudio>(std::make_shared<platform::SilentAudio>(ui::GameSounds()));
    driver_ = std::make_unique<app::Driver>(out_, err_);
  }
  void TearDown() override { driver_.reset(); }

  void Do(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    std::string error;
    ASSERT_TRUE(driver_->Execute(words, &error)) << line << ": " << error;
  }
  Json Dump() { return app::DumpState(driver_->Game()); }

  // Closes every popup that is shown, as a player taps them away.
  void CloseShownPopups() {
    bool closed = false;
    const Json ui = Dump()["ui"];
    for (auto& [path, e] : ui.items()) {
      if (!e.value("shown", false)) continue;
      Do("click " + path + "/Main/ButtonClose");
      closed = true;
    }
    if (closed) Do("seconds 0.5");
  }

  // One turn: open every normal box, merge the first pair of equal pets, hurry the spawner
  // along with taps and let a second pass.
  void PlayTurn(int* merges) {
    CloseShownPopups();
    Json board = Dump()["board"];
    for (std::size_t i = 0; i < board.size(); ++i)
      if (board[i]["content"] == "box" && board[i]["boxType"] == 0) Do("tap-box " + std::to_string(i));
    board = Dump()["board"];
    bool merged = false;
    for (std::size_t i = 0; i < board.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < board.size() && !merged; ++j)
        if (board[i]["content"] == "pet" && board[j]["content"] == "pet" && board[i]["level"] == board[j]["level"]) {
          Do("drag " + std::to_string(i) + " " + std::to_string(j));
          Json after = Dump()["board"];
          EXPECT_EQ(after[i]["content"], "empty");
          EXPECT_EQ(after[j]["level"], board[j]["level"].get<int>() + 1);
          ++*merges;
          merged = true;
        }
    for (int t = 0; t < 9; ++t) Do("tap-spawner");
    Do("seconds 1");
  }

  std::ostringstream out_, err_;
  std::unique_ptr<app::Driver> driver_;
};

}  // namespace

TEST_F(FirstSession, BoxesMergesALevelUpAndPayForTwoHoursAway) {
  Do("clock 2026-01-01T00:00:00Z");
  Do("seed 11");
  Do("set IsFinishTutorial int 1");
  Do("start");
  Json first = Dump();
  ASSERT_EQ(first["board"].size(), kStartStands);
  for (auto& s : first["board"]) EXPECT_EQ(s["content"], "empty");
  EXPECT_EQ(first["wallet"]["level"], 1);
  EXPECT_EQ(first["wallet"]["gold"], 0.0);

  int merges = 0;
  double lastGold = 0;
  int goldRises = 0;
  for (int turn = 0; turn < 300 && Dump()["board"].size() == kStartStands; ++turn) {
    PlayTurn(&merges);
    double gold = Dump()["wallet"]["gold"].get<double>();
    EXPECT_GE(gold, lastGold);
    if (gold > lastGold) ++goldRises;
    lastGold = gold;
  }
  CloseShownPopups();

  Json played = Dump();
  ASSERT_EQ(played["board"].size(), kStartStands + 1) << "no level-up within the turns played";
  EXPECT_EQ(played["board"][kStartStands]["id"], "Level_2");
  EXPECT_EQ(played["wallet"]["level"], 2);
  EXPECT_EQ(played["store"]["Stage1Level"]["value"], 2);
  EXPECT_GE(merges, 4);
  EXPECT_GE(played["store"]["Stage1FuseTimes"]["value"].get<int>(), merges);
  EXPECT_GT(goldRises, 1);
  EXPECT_GT(played["wallet"]["gold"].get<double>(), 0);
  const int maxLevel = played["store"]["Stage1MaxLevel"]["value"].get<int>();
  ASSERT_LT(maxLevel, 5) << "special boxes could drop from here on";

  // Close the game for three hours and come back: two of them are paid.
  const Json boardAtQuit = played["board"];
  const double moneyEarn = TableEarning(boardAtQuit);
  ASSERT_GT(moneyEarn, 0);
  Do("quit");
  const double goldAtQuit = SavedGold(Dump()["store"]);
  Do("clock +10800");
  Do("start");

  const double expected = kBackEarnRate * (moneyEarn * kMaxBackEarnSeconds);
  Json back = Dump();
  ExpectCatchUpBoxes(boardAtQuit, back["board"], 10800, 1);
  EXPECT_TRUE(back["ui"]["Popups/PopupBackEarn"]["shown"]);
  EXPECT_DOUBLE_EQ(driver_->Game()->Popups()->PopupBackEarnScript->Earn, expected);
  EXPECT_DOUBLE_EQ(back["wallet"]["gold"].get<double>(), goldAtQuit + expected);

  // The wallet reaches the save with its first store, before any pet has finished a cycle.
  Do("seconds 0.5");
  EXPECT_DOUBLE_EQ(SavedGold(Dump()["store"]), goldAtQuit + expected);
}

// The same break across real processes sharing one save folder: a short break drops a box per
// 10 s and pays nothing; a break of over two hours pays for two hours.
TEST(FirstSessionProcess, ABreakIsPaidForAcrossProcessesOnTheSave) {
  ASSERT_TRUE(testsupport::InstallBuiltTables());
  const fs::path dir = fs::temp_directory_path() / ("tindlers-first-session-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);

  auto run = [&](const std::string& name, const std::string& script) {
    std::ofstream(dir / (name + ".script")) << script;
    std::string cmd = std::string("\"") + TINDLERS_EXE + "\" --headless --data-dir \"" + dir.string() +
                      "\" --time-url http://127.0.0.1:1/ --script \"" + (dir / (name + ".script")).string() +
                      "\" 2>\"" + (dir / (name + ".log")).string() + "\"";
    int rc = std::system(cmd.c_str());
    std::ifstream log(dir / (name + ".log"));
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_EQ(rc, 0) << text.str();
    std::ifstream dump(dir / (name + ".json"));
    return Json::parse(dump, nullptr, false);
  };

  // Pets of levels 1, 2, 3 and 3 with empty stands between, earning for 7 s; the tutorial is done.
  const std::string stands =
      R"({"StandStateList":[{"State":2,"BoxType":0,"Level":1},{"State":0,"BoxType":0,"Level":0},)"
      R"({"State":2,"BoxType":0,"Level":3},{"State":0,"BoxType":0,"Level":0},)"
      R"({"State":2,"BoxType":0,"Level":2},{"State":0,"BoxType":0,"Level":0},)"
      R"({"State":0,"BoxType":0,"Level":0},{"State":2,"BoxType":0,"Level":3}]})";
  Json played = run("played",
                    "clock 2026-01-01T00:00:00Z\nseed 5\nset IsFinishTutorial int 1\n"
                    "set Stage1Level int 3\nset Stage1MaxLevel int 3\nset Stage1StandState string " +
                        stands + "\nstart\nseconds 7\ndump " + (dir / "played.json").string() + "\nquit\n");
  ASSERT_FALSE(played.is_discarded());
  ASSERT_EQ(played["board"].size(), 8u);

  // 25 s away: two boxes, no earnings.
  Json shortBreak = run(
      "short", "clock 2026-01-01T00:00:32Z\nstart\ndump " + (dir / "short.json").string() + "\nseconds 0.5\nquit\n");
  ASSERT_FALSE(shortBreak.is_discarded());
  ExpectCatchUpBoxes(played["board"], shortBreak["board"], 25, 1);
  EXPECT_FALSE(shortBreak["ui"]["Popups/PopupBackEarn"]["shown"]);
  EXPECT_EQ(shortBreak["wallet"]["gold"], played["wallet"]["gold"]);

  // Three hours away: the rest of the empty stands get boxes and two hours are paid.
  Json longBreak = run("long", "clock 2026-01-01T03:00:40Z\ndump " + (dir / "stored.json").string() +
                                   "\nstart\nseconds 0.5\ndump " + (dir / "long.json").string() + "\n");
  ASSERT_FALSE(longBreak.is_discarded());
  std::ifstream storedFile(dir / "stored.json");
  Json stored = Json::parse(storedFile, nullptr, false);
  ASSERT_FALSE(stored.is_discarded());
  ExpectCatchUpBoxes(shortBreak["board"], longBreak["board"], 3 * 3600, 1);
  EXPECT_TRUE(longBreak["ui"]["Popups/PopupBackEarn"]["shown"]);
  const double expected = kBackEarnRate * (TableEarning(shortBreak["board"]) * kMaxBackEarnSeconds);
  EXPECT_DOUBLE_EQ(SavedGold(longBreak["store"]), SavedGold(stored["store"]) + expected);
  fs::remove_all(dir);
}
