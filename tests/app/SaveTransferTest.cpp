// Carrying progress between machines: the export file and what an import accepts.
#include "app/SaveTransfer.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <variant>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Startup.h"
#include "platform/AtomicFile.h"
#include "platform/SaveBackups.h"
#include "platform/Services.h"
#include "state/CloudDataJson.h"
#include "state/PlayerPrefsManager.h"
#include "support/KillHarness.h"
#include "support/RunCommand.h"

namespace {

namespace fs = std::filesystem;
using state::PlayerPrefsManager;

// Moves one export file between pretend machines, each a data folder under a temporary root, and
// checks what arrives, what is refused and what stays untouched. Some tests call ExportSave and
// ImportSave directly, while others run the built program. The platform services are global, so
// OpenMachine redirects all later player data, store and backup calls to its folder; anything
// needed from the previous machine must be copied first. Results are 0 for done and 1 for refused,
// with the wording in out_ and err_.
class SaveTransfer : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/tindlers-transfer-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    file_ = root_ / "progress.json";
  }
  void TearDown() override {
    // The services are dropped before the folders they work on are deleted. The error code keeps a
    // failed removal from throwing out of the teardown.
    platform::Services::Reset();
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  // The services of a start on the save in `machine`, at a fixed time.
  void OpenMachine(const std::string& machine) {
    // The folder follows from the name, so opening the same name again returns to the same save. A
    // failed assertion in here leaves only this helper, not the test that called it.
    app::StartupOptions o;
    o.dataDir = (root_ / machine).string();
    o.resourceDir = TINDLERS_BINARY_DIR;
    ASSERT_EQ(app::InstallServices(o), "");
    platform::Services::Clock().SetFixed(platform::DateTime(2026, 3, 14, 12, 0, 0));
  }
  void Progress(int level, int maxLevel, int diamonds, double gold) {
    PlayerPrefsManager::SetLevel(level);
    PlayerPrefsManager::SetMaxLevel(maxLevel);
    PlayerPrefsManager::SetDiamond(diamonds);
    PlayerPrefsManager::SetMoney(gold);
  }
  // Both calls append to the same two streams, so a test that looks for a message after several
  // calls has to clear err_ in between.
  int Export() { return app::ExportSave(file_.string(), out_, err_); }
  int Import(bool force = false) { return app::ImportSave(file_.string(), force, out_, err_); }
  // Flattens the whole store to key and value, so that comparing two results catches an added, a
  // removed or a changed entry alike.
  nlohmann::json Store() {
    nlohmann::json all;
    for (auto& e : platform::Services::Store().All()) std::visit([&](const auto& v) { all[e.key] = v; }, e.value);
    return all;
  }

  fs::path root_, file_;
  std::ostringstream out_, err_;
};

TEST_F(SaveTransfer, ProgressMovesToAnotherMachineAndTheReplacedSaveIsKept) {
  OpenMachine("first");
  Progress(12, 18, 250, 1.5e9);
  PlayerPrefsManager::SetStandState({{2, 0, 17}, {1, 3, 5}, {0, 0, 0}});
  PlayerPrefsManager::SetBuyTimes({4, 9});
  ASSERT_EQ(Export(), 0) << err_.str();
  EXPECT_NE(out_.str().find("level 12, highest pet 18, 250 diamonds"), std::string::npos) << out_.str();
  // Copied before the second machine opens, because from then on PlayerPrefsManager reads the
  // other save.
  const auto first = PlayerPrefsManager::ToCloudData();

  OpenMachine("second");
  Progress(2, 3, 10, 100);
  ASSERT_EQ(Import(), 0) << err_.str();
  const auto second = PlayerPrefsManager::ToCloudData();
  EXPECT_EQ(state::CloudDataJson::ToJson(second).dump(), state::CloudDataJson::ToJson(first).dump());
  // The save it replaced is the newest backup.
  auto* backups = platform::Services::Get<platform::ISaveBackups>();
  // The second machine had no backups of its own, so the single entry is the one the import made,
  // and its path must be named to the player.
  ASSERT_EQ(backups->List().size(), 1u);
  EXPECT_NE(out_.str().find(backups->List().back().path), std::string::npos);
}

TEST_F(SaveTransfer, ANewerSaveIsReplacedOnlyWhenForced) {
  OpenMachine("first");
  Progress(5, 9, 40, 10);
  ASSERT_EQ(Export(), 0);
  OpenMachine("second");
  // Only the level differs, 6 here against 5 in the file, so one lower value is enough for the
  // refusal.
  Progress(6, 9, 40, 10);
  // Marks this save as played. A machine still on its first run takes an import without force, as
  // the next test shows.
  PlayerPrefsManager::SetIsFirstTimeRun(false);
  const auto before = Store();
  EXPECT_EQ(Import(), 1);
  EXPECT_NE(err_.str().find("holds less progress"), std::string::npos) << err_.str();
  EXPECT_NE(err_.str().find("--force"), std::string::npos);
  EXPECT_EQ(Store(), before);
  // A refused import must not leave a backup behind either, since nothing was replaced.
  EXPECT_TRUE(platform::Services::Get<platform::ISaveBackups>()->List().empty());
  EXPECT_EQ(Import(/*force=*/true), 0) << err_.str();
  EXPECT_EQ(PlayerPrefsManager::Level(), 5);
}

TEST_F(SaveTransfer, ANewMachineTakesProgressThatSpentItsStartingDiamonds) {
  OpenMachine("first");
  // By numbers alone, 3 diamonds against 10 would count as less progress. The import still passes
  // without force because the second machine keeps its first-run mark.
  Progress(8, 11, 3, 10);  // fewer diamonds than a new game's 10
  ASSERT_EQ(Export(), 0);
  OpenMachine("second");  // never played: nothing to lose
  EXPECT_EQ(Import(), 0) << err_.str();
  EXPECT_EQ(PlayerPrefsManager::Diamond(), 3);
}

TEST_F(SaveTransfer, ADamagedOrForeignFileIsRefusedWithItsReasonAndNothingChanges) {
  OpenMachine("first");
  Progress(5, 9, 40, 10);
  ASSERT_EQ(Export(), 0);
  const std::string good = testsupport::ReadFile(file_);
  // Changes a parsed copy and writes it back without recomputing the checksum, which is why the
  // altered diamond count is reported as damage.
  auto edited = [&](auto change) {
    auto j = nlohmann::json::parse(good);
    change(j);
    return j.dump(2);
  };
  const std::pair<std::string, std::string> cases[] = {
      {good.substr(0, good.size() / 2), "not JSON, or cut short"},
      {"", "not JSON, or cut short"},
      {R"({"StandStateList": []})", "not a saved-progress file of the game"},
      {edited([](auto& j) { j["snapshot"]["Diamond"] = 999999; }), "damaged"},
      {edited([](auto& j) { j["format"] = 2; }), "newer version of the game"},
      {edited([](auto& j) { j.erase("sha256"); }), "incomplete"},
  };
  OpenMachine("second");
  const auto before = Store();
  for (const auto& [text, reason] : cases) {
    // The unnamed stream closes at the end of this statement, so the text is fully on disk before
    // Import opens the file.
    std::ofstream(file_, std::ios::trunc) << text;
    // Cleared so that the reason found below cannot be left over from the case before.
    err_.str("");
    // Force overrides only the comparison of progress; a file that cannot be accepted is refused
    // with it as well.
    EXPECT_EQ(Import(/*force=*/true), 1) << reason;
    EXPECT_NE(err_.str().find(reason), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("Nothing was changed"), std::string::npos) << err_.str();
    EXPECT_EQ(Store(), before);
  }
  // A whole file with values the rules never produce is ours but refused all the same, naming
  // the field: the ranges a save is read within at every start.
  constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
  // Some values sit one step past the limit, such as 51 for 1..50 and 25 for 0..24, while the
  // others use the largest 32-bit number.
  const std::pair<std::function<void(state::CloudData&)>, const char*> outOfRange[] = {
      {[](auto& d) { d.Level = 51; }, "\"Level\" is outside 1..50"},
      {[&](auto& d) { d.BreadMakerEarnMinutes = top; }, "\"BreadMakerEarnMinutes\" is outside 30..720"},
      {[](auto& d) { d.BreadMakerEarnMinutes = 0; }, "\"BreadMakerEarnMinutes\" is outside 30..720"},
      {[&](auto& d) { d.GoldenGiftCount = top; }, "\"GoldenGiftCount\" is outside 0..1000"},
      {[&](auto& d) { d.DailyRewarded = top; }, "\"DailyRewarded\" is outside 0..8"},
      {[&](auto& d) { d.GlobalMoneyEarnLevel = top; }, "\"GlobalMoneyEarnLevel\" is outside 0..20"},
      {[&](auto& d) { d.BuyPetDiscountLevel = 25; }, "\"BuyPetDiscountLevel\" is outside 0..24"},
      {[&](auto& d) { d.OfflineAddLevel = top; }, "\"OfflineAddLevel\" is outside 0..15"},
  };
  for (const auto& [change, reason] : outOfRange) {
    SCOPED_TRACE(reason);
    // Each case starts from a fresh valid copy, so the named field is the only thing wrong.
    state::CloudData bad = PlayerPrefsManager::ToCloudData();
    change(bad);
    // ExportText builds a complete export around the bad value, so the refusal comes from the
    // range check and not from the checksum.
    std::ofstream(file_, std::ios::trunc) << state::CloudDataJson::ExportText(bad);
    err_.str("");
    EXPECT_EQ(Import(true), 1);
    EXPECT_NE(err_.str().find(reason), std::string::npos) << err_.str();
    EXPECT_EQ(Store(), before);
  }
}

TEST_F(SaveTransfer, AnExportKilledWhileWritingLeavesTheOldFileWhole) {
  OpenMachine("first");
  Progress(3, 4, 20, 5);
  ASSERT_EQ(Export(), 0);
  const std::string old = testsupport::ReadFile(file_);
  // The progress must differ from the first export, or the old and the new file would hold the
  // same values and the comparison below would prove little.
  Progress(9, 12, 80, 5);
  const auto kill = support::RunAndKillAt([&](const support::Reported& killHere) {
    // The hook is set inside the function that gets killed. The test itself carries on afterwards,
    // so that run is a separate process and the hook does not stay behind here.
    platform::SetAtomicWriteHalfwayHookForTest(killHere);
    std::ostringstream o, e;
    app::ExportSave(file_.string(), o, e);
  });
  // If the export had run to its end, the checks below would not be about an interrupted write.
  ASSERT_TRUE(kill.killed) << "the export was not killed halfway";
  EXPECT_EQ(testsupport::ReadFile(file_), old);
  // The half-written temporary file is never taken for a save.
  int partials = 0;
  for (const auto& e : fs::directory_iterator(root_)) {
    if (e.path().filename().string().find(".tmp-") == std::string::npos) continue;
    ++partials;
    std::string why;
    EXPECT_FALSE(state::CloudDataJson::ParseExport(testsupport::ReadFile(e.path()), &why));
  }
  // Exactly one partial file must be there; with none, the loop would have passed without checking
  // anything.
  EXPECT_EQ(partials, 1);
}

TEST_F(SaveTransfer, TheCommandLineSaysWhatItDid) {
  const std::string dir = testsupport::Quoted(root_ / "cli");
  const std::string f = testsupport::Quoted(file_);
  auto run = [&](const std::string& args) {
    return testsupport::RunCommand(TINDLERS_EXE, "--data-dir " + dir + " " + args);
  };
  auto v = testsupport::RunCommand(TINDLERS_EXE, "--version");
  EXPECT_EQ(v.status, 0);
  // rfind from position 0 can match only at the start, so this tests the beginning of the output.
  EXPECT_EQ(v.output.rfind("tindlers 0.", 0), 0u) << v.output;
  auto e = run("--export-save " + f);
  EXPECT_EQ(e.status, 0) << e.output;
  EXPECT_NE(e.output.find("Progress exported to"), std::string::npos) << e.output;
  auto i = run("--import-save " + f);
  EXPECT_EQ(i.status, 0) << i.output;
  EXPECT_EQ(run("--import-save " + testsupport::Quoted(root_ / "missing.json")).status, 1);
  // Force without an import is a mistake in the command line and returns 2, unlike the 1 of an
  // import that failed.
  EXPECT_EQ(run("--force").status, 2);
}

// On a new computer the imported progress is played at once, not taught again: the first lesson
// (which the export does not carry) does not open over it, as with the sync folder's copy.
TEST_F(SaveTransfer, AnImportOnANewComputerDoesNotStartTheFirstLessonAgain) {
  // Every call starts a new process on the named folder, so progress can pass between computers
  // only through files. The script file is overwritten each time.
  auto play = [&](const std::string& computer, const std::string& script) {
    std::ofstream(root_ / "script.txt") << script;
    return testsupport::RunCommand(TINDLERS_EXE, "--headless --time-url '' --data-dir " +
                                                     testsupport::Quoted(root_ / computer) + " --script " +
                                                     testsupport::Quoted(root_ / "script.txt"));
  };
  const std::string dump = (root_ / "dump.json").string();
  auto first = play("first",
                    "clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1Level int 12\n"
                    "set Stage1MaxLevel int 18\nstart\nseconds 1\nquit\n");
  ASSERT_EQ(first.status, 0) << first.output;
  auto out = testsupport::RunCommand(TINDLERS_EXE, "--data-dir " + testsupport::Quoted(root_ / "first") +
                                                       " --export-save " + testsupport::Quoted(file_));
  ASSERT_EQ(out.status, 0) << out.output;
  auto in = testsupport::RunCommand(TINDLERS_EXE, "--data-dir " + testsupport::Quoted(root_ / "new") +
                                                      " --import-save " + testsupport::Quoted(file_));
  ASSERT_EQ(in.status, 0) << in.output;
  // This script does not set IsFinishTutorial, so the 1 found in the dump can come only from the
  // import or from the start that followed it.
  auto second = play("new", "clock 2026-01-02T00:00:00Z\nstart\nseconds 2\ndump " + dump + "\n");
  ASSERT_EQ(second.status, 0) << second.output;
  auto d = nlohmann::json::parse(testsupport::ReadFile(root_ / "dump.json"));
  EXPECT_EQ(d["wallet"]["level"], 12);
  EXPECT_EQ(d["store"]["IsFinishTutorial"]["value"], 1);
  EXPECT_FALSE(d["ui"]["Popups/PopupTutorial/Main"]["active"]) << "the first lesson opened over the imported progress";
  // The board is the imported one, and plays: the spawner and the HUD the lesson hides are there.
  EXPECT_TRUE(d["ui"]["HUD/ButtonSpawnBox"]["active"]);
}

}  // namespace
