/*
 * Runs the resource tool as a separate process on a scratch copy of the fixture tables and judges
 * it by exit status, messages and the files it leaves. The check tests damage the copy through
 * Edit or WriteText and expect messages naming the exact file, row and field. The encipher test
 * follows the tables all the way round: enciphered by the tool, loaded in this process through the
 * game's own resource service, then deciphered and compared with the source text. Fixtures in the
 * source tree are only read, so each test starts from the same complete tables.
 */
#include <gtest/gtest.h>

#include "support/RunCommand.h"
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "platform/Resources.h"
#include "platform/Services.h"
#include "state/ConfigTables.h"
#include "state/FileModel.h"

namespace fs = std::filesystem;

namespace {

// Built from the source folder's path, so the tests do not depend on the directory they are
// started in.
const fs::path kFixtures = fs::path(TINDLERS_SOURCE_DIR) / "tests" / "support" / "fixtures" / "config";

using Run = testsupport::CommandRun;
using testsupport::Quoted;

Run Tool(const std::string& args) { return testsupport::RunCommand(TINDLERS_RESOURCES_EXE, args); }

std::string ReadText(const fs::path& p) { return testsupport::ReadFile(p); }

// Binary mode keeps line ends as given, which the byte and size comparisons need. The stream
// closes on return, so the text is on disk before the tool is started.
void WriteText(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

// The members are public because the case lambdas reach Edit and dir_ through a ResourceTool
// reference, which protected access would not allow from a derived test class.
class ResourceTool : public ::testing::Test {
 public:
  // Can be called again within one test: it deletes the folder and copies the fixtures afresh,
  // which undoes earlier edits. The test's name in the path keeps tests of one process apart.
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tindlers_resources_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
    for (const auto& entry : fs::directory_iterator(kFixtures)) fs::copy_file(entry.path(), dir_ / "data" / entry.path().filename());
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Rewrites one table of the copied data with edit applied to its JSON.
  void Edit(const std::string& table, const std::function<void(nlohmann::json&)>& edit) {
    const auto path = dir_ / "data" / (table + ".json");
    auto doc = nlohmann::json::parse(ReadText(path));
    // The edit must use the table's keys exactly as they are spelled in the file: operator[] on a
    // mutable JSON object adds a missing key instead of failing.
    edit(doc);
    // The text is laid out anew, with one space of indent and sorted keys, so an edited table no
    // longer matches its fixture byte for byte; only its content counts.
    WriteText(path, doc.dump(1));
  }

  fs::path dir_;
};

TEST_F(ResourceTool, CheckPassesOnCompleteTables) {
  auto run = Tool("--check " + Quoted(dir_ / "data"));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("ok: all 8 tables"), std::string::npos) << run.output;
}

TEST_F(ResourceTool, CheckNamesFileRowAndField) {
  using J = nlohmann::json;
  struct Case {
    const char* name;
    std::function<void(ResourceTool&)> breakIt;
    std::vector<std::string> lines;
  };
  // Edits index rows from 0 while messages count from 1, so index 4 is row 5. One edit can call
  // for two messages: giving row 5 the ID 51 is out of range and also leaves level 5 without a
  // row.
  const std::vector<Case> cases = {
      {"pet id out of range",
       [](ResourceTool& t) { t.Edit("PetData", [](J& d) { d["PetData"][4]["ID"] = 51; }); },
       {"PetData.json: row 5 (ID 51): ID: pet level 51 is outside 1..50", "PetData.json: no row for pet level 5"}},
      {"repeated pet id",
       [](ResourceTool& t) { t.Edit("PetData", [](J& d) { d["PetData"][1]["ID"] = 1; }); },
       {"PetData.json: row 2 (ID 1): ID: repeats the pet level of row 1", "PetData.json: no row for pet level 2"}},
      {"pet row missing",
       [](ResourceTool& t) { t.Edit("PetData", [](J& d) { d["PetData"].erase(49); }); },
       {"PetData.json: has 49 rows, expected 50", "PetData.json: no row for pet level 50"}},
      {"pet name without a text",
       [](ResourceTool& t) { t.Edit("PetData", [](J& d) { d["PetData"][0]["Name"] = 777; }); },
       {"PetData.json: row 1 (ID 1): Name: text id 777 is not in LocalizationData"}},
      {"text missing a language",
       [](ResourceTool& t) { t.Edit("LocalizationData", [](J& d) { d["LocaliztionData"][2]["DE"] = ""; }); },
       {"PetData.json: row 2 (ID 2): Name: text id 1002 has no DE text"}},
      {"repeated text id",
       [](ResourceTool& t) { t.Edit("LocalizationData", [](J& d) { d["LocaliztionData"][3]["ID"] = 1001; }); },
       {"LocalizationData.json: row 4 (ID 1001): ID: repeats the id of row 2",
        "PetData.json: row 3 (ID 3): Name: text id 1003 is not in LocalizationData"}},
      {"level gap",
       [](ResourceTool& t) { t.Edit("LevelData", [](J& d) { d["LevelData"][3]["Level"] = 12; }); },
       {"LevelData.json: no row for level 4 (levels must run 1..10)"}},
      {"too many levels",
       [](ResourceTool& t) {
         // The fixture has levels 1 to 10, so adding 11 to 51 makes 51 rows. That breaks two rules
         // at once, the row limit of 50 and the level range, and both must be reported.
         t.Edit("LevelData", [](J& d) {
           for (int l = 11; l <= 51; ++l) d["LevelData"].push_back({{"Level", l}, {"Exp", 5}});
         });
       },
       {"LevelData.json: has 51 rows, at most 50 allowed", "LevelData.json: row 51 (Level 51): Level: level 51 is outside 1..50"}},
      {"place type and grid out of range",
       [](ResourceTool& t) {
         // Three neighbouring rows each get one bad field, which shows that the check goes on
         // after its first finding. The values 9 and 7 are one past their upper limits, and -1 is
         // one below the lower limit.
         t.Edit("PlaceData", [](J& d) {
           d["PlaceData"][7]["Type"] = 9;
           d["PlaceData"][8]["SetX"] = 7;
           d["PlaceData"][9]["SetY"] = -1;
         });
       },
       {"PlaceData.json: row 8 (ID Level_3): Type: 9 is outside 0..8",
        "PlaceData.json: row 9 (ID Level_4): SetX: 7 is outside 0..6",
        "PlaceData.json: row 10 (ID Level_5): SetY: -1 is outside 0..7"}},
      {"unknown place id",
       [](ResourceTool& t) { t.Edit("PlaceData", [](J& d) { d["PlaceData"][54]["ID"] = "Level_51"; }); },
       {"PlaceData.json: row 55 (ID Level_51): ID: is not a place id", "PlaceData.json: no row for place Level_50"}},
      {"standing on nothing",
       [](ResourceTool& t) { t.Edit("PlaceData", [](J& d) { d["PlaceData"][6]["UnderID"] = "Default_9"; }); },
       {"PlaceData.json: row 7 (ID Level_2): UnderID: \"Default_9\" is neither \"None\" nor a place of the table"}},
      {"places in a loop",
       [](ResourceTool& t) {
         // Both places on the ring are expected in the output, since each of them reaches itself
         // by following UnderID.
         t.Edit("PlaceData", [](J& d) {
           d["PlaceData"][6]["UnderID"] = "Level_9";  // Level_2 under Level_9, which stands on Level_2
         });
       },
       {"PlaceData.json: row 7 (ID Level_2): UnderID: the places below this one loop",
        "PlaceData.json: row 14 (ID Level_9): UnderID: the places below this one loop"}},
      {"achievement tiers",
       [](ResourceTool& t) {
         // Tier targets must rise, so 50 after tier 2's 100 is refused. Giving the sixth row ID 2
         // both repeats row 2 and leaves achievement 6 without a row.
         t.Edit("AchievementData", [](J& d) {
           d["AchievementData"][0]["Times3"] = 50;
           d["AchievementData"][1]["Times1"] = 0;
           d["AchievementData"][2]["Info"] = 5;
           d["AchievementData"][5]["ID"] = 2;
         });
       },
       {"AchievementData.json: row 1 (ID 1): Times3: target 50 does not rise above tier 2's 100",
        "AchievementData.json: row 2 (ID 2): Times1: target 0 must be above 0",
        "AchievementData.json: row 3 (ID 3): Info: text id 5 is not in LocalizationData",
        "AchievementData.json: row 6 (ID 2): ID: repeats the id of row 2", "AchievementData.json: no row for achievement 6"}},
      {"cost tables",
       [](ResourceTool& t) {
         t.Edit("OfflineAdd", [](J& d) { d["CostInfos"] = J::array(); });
         // Upgrade levels count from 0 and rows from 1, so index 2 is reported as row 3, upgrade
         // level 2.
         t.Edit("BuyPetDiscount", [](J& d) {
           d["CostInfos"][2]["PetLevel"] = 0;
           d["CostInfos"][3]["CostCount"] = 0;
         });
       },
       {"OfflineAdd.json: has no rows", "BuyPetDiscount.json: row 3 (upgrade level 2): PetLevel: pet level 0 is outside 1..50",
        "BuyPetDiscount.json: row 4 (upgrade level 3): CostCount: 0 must be at least 1"}},
      {"missing and unparsable files",
       [](ResourceTool& t) {
         fs::remove(t.dir_ / "data" / "GlobalMoneyEarnRate.json");
         // Written as raw text because Edit can only produce valid JSON; the comma before the
         // closing brace is what makes it unparsable. The PlaceData edit below is valid JSON with
         // a value of the wrong type, which is reported with its row.
         WriteText(t.dir_ / "data" / "LevelData.json", "{\"LevelData\": [{\"Level\": 1,}]}");
         t.Edit("PlaceData", [](J& d) { d["PlaceData"][3]["ActiveBell"] = "yes"; });
       },
       {"GlobalMoneyEarnRate.json: missing", "LevelData.json: does not parse: not valid JSON",
        "PlaceData.json: does not parse: row 4: ActiveBell: expected true or false"}},
  };
  for (const auto& c : cases) {
    // Restores the complete tables before each case, so that damage from the previous one cannot
    // add messages or hide the expected ones.
    SetUp();
    c.breakIt(*this);
    auto run = Tool("--check " + Quoted(dir_ / "data"));
    // EXPECT rather than ASSERT lets the remaining cases run after one fails, with the case name
    // telling them apart.
    EXPECT_EQ(run.status, 1) << c.name << "\n" << run.output;
    for (const auto& line : c.lines) EXPECT_NE(run.output.find(line), std::string::npos) << c.name << ": " << line << "\n" << run.output;
    EXPECT_EQ(run.output.find("ok:"), std::string::npos) << c.name;
  }
}

TEST_F(ResourceTool, EncipheredOutputLoadsInTheGameAndDeciphersBack) {
  const auto config = dir_ / "build" / "Config";
  auto run = Tool("--encipher " + Quoted(dir_ / "data") + " --out " + Quoted(config));
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_TRUE(fs::is_regular_file(config / "PetData"));
  EXPECT_FALSE(fs::exists(config / "PetData.json"));
  EXPECT_NE(ReadText(config / "PetData"), ReadText(dir_ / "data" / "PetData.json"));
  // Enciphering changes the bytes but not their number, so the sizes must agree while the texts
  // differ.
  EXPECT_EQ(fs::file_size(config / "PetData"), fs::file_size(dir_ / "data" / "PetData.json"));

  // The game reads what the tool wrote.
  platform::Services::Install<platform::IResources>(std::make_shared<platform::FolderResources>((dir_ / "build").string()));
  auto problems = state::ConfigTables::ValidateAll();
  // The message is evaluated only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(problems.empty()) << problems.front();

  // --check accepts the enciphered folder too.
  WriteText(config / ".stamp", "");
  // An empty file that is no table: the check must pass over it, and the folder decipher below
  // must not turn it into .stamp.json.
  run = Tool("--check " + Quoted(config));
  EXPECT_EQ(run.status, 0) << run.output;

  // A folder, and a single file, back to the very same text.
  run = Tool("--decipher " + Quoted(config) + " --out " + Quoted(dir_ / "plain"));
  ASSERT_EQ(run.status, 0) << run.output;
  // Walks the source tables, so one that was lost on the way fails as well. The comparison is of
  // exact text, layout included, not of parsed values.
  for (const auto& entry : fs::directory_iterator(dir_ / "data"))
    EXPECT_EQ(ReadText(dir_ / "plain" / entry.path().filename()), ReadText(entry.path())) << entry.path();
  EXPECT_FALSE(fs::exists(dir_ / "plain" / ".stamp.json"));
  // With a single file as input, --out still names a folder, and the .json ending is put back on
  // the file's name.
  run = Tool("--decipher " + Quoted(config / "LocalizationData") + " --out " + Quoted(dir_ / "one"));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(ReadText(dir_ / "one" / "LocalizationData.json"), ReadText(dir_ / "data" / "LocalizationData.json"));
}

TEST_F(ResourceTool, RefusesBadInputAndUsage) {
  // The array is never closed. The file lies beside the good tables, so the run has to report this
  // one, exit with 1 and still write the others.
  WriteText(dir_ / "data" / "Broken.json", "{\"PetData\": [");
  auto run = Tool("--encipher " + Quoted(dir_ / "data") + " --out " + Quoted(dir_ / "out"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("Broken.json: not valid JSON"), std::string::npos) << run.output;
  EXPECT_TRUE(fs::exists(dir_ / "out" / "PetData"));  // the good tables are still written

  // An empty folder has nothing to encipher; that is not an error of the build.
  fs::create_directories(dir_ / "empty");
  run = Tool("--encipher " + Quoted(dir_ / "empty") + " --out " + Quoted(dir_ / "out2"));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("nothing enciphered"), std::string::npos);

  EXPECT_EQ(Tool("--check " + Quoted(dir_ / "nowhere")).status, 1);
  EXPECT_EQ(Tool("--decipher " + Quoted(dir_ / "nowhere") + " --out " + Quoted(dir_ / "x")).status, 1);
  // Wrong usage needs only some non-zero status, unlike the missing folders above, which must give
  // exactly 1. The three calls have no mode, a mode without its --out, and two modes at once.
  EXPECT_NE(Tool("").status, 0);
  EXPECT_NE(Tool("--encipher " + Quoted(dir_ / "data")).status, 0);
  EXPECT_NE(Tool("--check a --decipher b --out c").status, 0);
}

}  // namespace
