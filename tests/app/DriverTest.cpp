/*
 * Feeds short scripts to the automation driver and checks its return code, its messages and the
 * state it dumps as JSON. Most tests go through Script, which runs a whole text on a driver of its
 * own and hands back everything it printed. The store and the clock belong to the platform
 * services and not to the driver, so they can still be read after a script has ended. The dump
 * test needs a running game whose objects it can move, so it uses the shared script fixture
 * instead.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/Driver.h"
#include "board/Box.h"
#include "board/CatObjectGroup.h"
#include "board/CatStand.h"
#include "platform/Services.h"
#include "support/ScriptFixture.h"

namespace {

struct Run {
  int rc;
  std::string out, err;
};

// The name given to Run is what error messages print before the line number, hence
// "test.script:3:" in the expectations.
Run Script(const std::string& text) {
  std::ostringstream out, err;
  std::istringstream in(text);
  app::Driver d(out, err);
  int rc = d.Run(in, "test.script");
  return {rc, out.str(), err.str()};
}

}  // namespace

TEST(Driver, BadCommandsStopWithCodeTwoNamingTheLine) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"# comment\n\nfly away\n", "test.script:3: unknown command 'fly'"},
      {"seconds soon\n", "test.script:1: 'seconds' needs a number of seconds"},
      {"clock tomorrow\n", "test.script:1: 'clock' needs"},
      {"set Key int 1.5\n", "test.script:1: '1.5' is not a 32-bit integer"},
      {"set Key bool 1\n", "kind must be int, float or string"},
      {"tap-box 0\n", "test.script:1: no game scene is running"},
      {"seed\n", "'seed' takes 1 argument"},
      {"seed 1 2\n", "'seed' takes 1 argument"},
      {"seed x\n", "'seed' needs a whole number, not 'x'"},
      {"frames -1\n", "'frames' needs a whole number of frames, not '-1'"},
      {"seconds -2\n", "'seconds' needs a number of seconds"},
      {"set Key int\n", "'set' takes KEY int|float|string VALUE"},
      {"start\nstart now\n", "test.script:2: 'start' takes 0 arguments"},
      {"start\ndrag 0 9\n", "test.script:2: no stand 9 (the board has"},
      // Numbers that are no numbers, or too big for what they move.
      {"clock +nan\n", "test.script:1: 'clock' needs +SECONDS, -SECONDS or YYYY-MM-DDTHH:MM:SSZ, not '+nan'"},
      {"clock -inf\n", "test.script:1: 'clock' needs"},
      {"clock +1e300\n", "test.script:1: 'clock +1e300' would move the clock out of the years 1 to 9999"},
      {"clock 2026-01-01T00:00:00Z\nclock -1e11\n", "test.script:2: 'clock -1e11' would move the clock out of"},
      {"start\nseconds inf\n", "test.script:2: 'seconds' needs a number of seconds from 0 to 31622400, not 'inf'"},
      {"start\nseconds nan\n", "test.script:2: 'seconds' needs"},
      {"start\nseconds 1e300\n", "test.script:2: 'seconds' needs"},
      {"set Key float 1e39\n", "test.script:1: '1e39' is not a number a float can hold"},
  };
  for (auto& c : cases) {
    auto r = Script(c.script);
    EXPECT_EQ(r.rc, 2) << c.script;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST(Driver, ADamagedSaveMayBeWrittenAndTextThatIsNotUtf8IsDumpedReplaced) {
  // The bytes ff, fe and a lone c3 are not valid UTF-8. Each becomes one replacement character,
  // written ef bf bd in the expected texts, in keys as well as in values.
  auto r = Script(
      "set Stage1SpeedUpRatio float nan\n"
      "set Stage1Money string \xff\xfe gold \xc3\n"
      "set \xe9t\xe9 int 1\n"
      "dump -\n");
  ASSERT_EQ(r.rc, 0) << r.err;
  auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["store"]["Stage1Money"]["value"], "\xef\xbf\xbd\xef\xbf\xbd gold \xef\xbf\xbd");
  EXPECT_EQ(j["store"]["\xef\xbf\xbdt\xef\xbf\xbd"]["value"], 1);
  // JSON has no number for NaN, so just the kind is compared.
  EXPECT_EQ(j["store"]["Stage1SpeedUpRatio"]["kind"], "float");
}

TEST(Driver, TryGoesOnPastARefusedMoveButRunsAGoodOne) {
  // A refused line under 'try' prints nothing and does not stop the script, even when 'try' is
  // nested. The last line shows that a valid command still takes effect.
  auto r = Script("try tap-box 0\ntry fly away\ntry try seed x\ntry set Stage1Level int 4\ndump -\n");
  ASSERT_EQ(r.rc, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(nlohmann::json::parse(r.out)["store"]["Stage1Level"]["value"], 4);
}

TEST(Driver, HelpListsEveryCommandWithItsArguments) {
  auto r = Script("help\n");
  ASSERT_EQ(r.rc, 0) << r.err;
  EXPECT_EQ(r.out, app::Driver::Help());
  // The blanks around each entry make it match a whole command at the start of its help line, not
  // a part of another word.
  for (const char* line : {"  start ", "  seconds S ", "  set KEY int|float|string VALUE ", "  drag I J ", "  help "})
    EXPECT_NE(r.out.find(line), std::string::npos) << line;
}

TEST(Driver, SetsTheStoreAndTheClockAndDumpsWithoutAScene) {
  auto r = Script(
      "clock 2026-01-01T00:00:00Z\n"
      "clock +90\n"
      "set IsFinishTutorial int 1\n"
      "set Stage1Money string 1500.5\n"
      "set Stage1SpeedUpRatio float 2\n"
      "dump -\n");
  ASSERT_EQ(r.rc, 0) << r.err;
  auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["store"]["IsFinishTutorial"]["kind"], "int");
  EXPECT_EQ(j["store"]["IsFinishTutorial"]["value"], 1);
  EXPECT_EQ(j["store"]["Stage1Money"]["value"], "1500.5");
  EXPECT_EQ(j["store"]["Stage1SpeedUpRatio"]["kind"], "float");
  // The script has no 'start', so there is no scene to take a board from.
  EXPECT_FALSE(j.contains("board"));
  // Midnight plus 90 seconds.
  EXPECT_EQ(platform::Services::Clock().UtcNow(), platform::DateTime(2026, 1, 1, 0, 1, 30));
}

namespace {
// Adds nothing to the fixture; it gives the test below a suite name of its own.
class DriverDump : public testsupport::ScriptFixture {};
}  // namespace

// A stand is meant to hold one thing; when a fault leaves a box under a pet, the dump says so
// instead of naming the pet alone.
TEST_F(DriverDump, EveryObjectAStandHoldsIsListed) {
  // The pairs are state and level: a level 3 pet on stand 0 and a level 2 box on stand 1.
  Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1StandState string " +
     testsupport::Stands({{2, 3}, {1, 2}}) + "\nstart\nframes 1\n");
  auto board = Dump()["board"];
  EXPECT_EQ(board[0]["content"], "pet");
  EXPECT_EQ(board[1]["content"], "box");
  EXPECT_EQ(board[1]["held"], nlohmann::json::parse(R"([{"content":"box","level":2,"boxType":0}])"));
  auto& stands = Game().Board()->CatStandList;
  // Moves the box by changing its parent directly, past the board's own rules, to produce a state
  // that normal play should not reach.
  board::CatObjectGroup::BoxOn(stands[1])->gameObject().SetParent(stands[0]->BoxSit);
  board = Dump()["board"];
  EXPECT_EQ(board[0]["content"], "pet+box");
  // With two objects on one stand, the level shown for the stand is the pet's; the box keeps its
  // own in the held list.
  EXPECT_EQ(board[0]["level"], 3);
  EXPECT_EQ(board[0]["held"], nlohmann::json::parse(R"([{"content":"pet","level":3,"boxType":0},
                                                       {"content":"box","level":2,"boxType":0}])"));
  EXPECT_EQ(board[1]["content"], "empty");
  EXPECT_EQ(board[1]["held"], nlohmann::json::array());
}
