// A save carried between computers through a sync folder, played by the real executable on two
// data folders (two computers) sharing one folder: the copy with more progress is taken, one
// behind is written over, one with progress on both sides waits for the player's choice, and a
// foreign, damaged or half-copied file, another game open on the folder and a folder that went
// away each leave everything as it was, with a message that says so.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include <unistd.h>

#include "support/BuiltTables.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const std::string kOpenCloud = "click HUD/ButtonOptions\nclick Popups/PopupOption/Main/ButtonCloudSave\nseconds 0.5\n";

class SyncFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testsupport::InstallBuiltTables());
    root_ = fs::temp_directory_path() / ("tindlers-sync-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(Shared());
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path Shared() const { return root_ / "shared"; }
  fs::path Copy() const { return Shared() / "tindlers-progress.json"; }
  fs::path Data(const std::string& computer) const { return root_ / computer; }

  // One launch of the game on `computer`'s data folder, the sync folder given on the command
  // line; "DUMP" lines become a dump Dump() reads back. Returns the log.
  std::string Play(const std::string& computer, const std::string& script, bool withFolder = true) {
    std::string text;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);)
      text += (line == "DUMP" ? "dump " + (root_ / "dump.json").string() : line) + "\n";
    const fs::path file = root_ / "script.txt";
    std::ofstream(file) << text;
    const fs::path log = root_ / "log.txt";
    const std::string cmd = std::string("\"") + TINDLERS_EXE + "\" --headless --data-dir \"" + Data(computer).string() +
                            "\"" + (withFolder ? " --sync-folder \"" + Shared().string() + "\"" : std::string()) +
                            " --time-url http://127.0.0.1:1/ --script \"" + file.string() + "\" 2>\"" + log.string() +
                            "\"";
    const int rc = std::system(cmd.c_str());
    std::stringstream out;
    out << std::ifstream(log).rdbuf();
    EXPECT_EQ(rc, 0) << out.str();
    return out.str();
  }
  Json Dump() {
    std::ifstream f(root_ / "dump.json");
    return Json::parse(f, nullptr, false);
  }
  std::string Read(const fs::path& p) {
    std::stringstream s;
    s << std::ifstream(p, std::ios::binary).rdbuf();
    return s.str();
  }
  int JsonFilesIn(const fs::path& dir) {
    int n = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) n += e.path().extension() == ".json";
    return n;
  }

  // A player at level `level` with a pet of `pet` and `diamonds`, the tutorial done.
  static std::string Progress(int level, int pet, int diamonds) {
    return "set IsFinishTutorial int 1\nset Stage1Level int " + std::to_string(level) + "\nset Stage1MaxLevel int " +
           std::to_string(pet) + "\nset Stage1Diamond int " + std::to_string(diamonds) +
           "\nset Stage1StandState string {\"StandStateList\":[{\"State\":2,\"BoxType\":0,\"Level\":" +
           std::to_string(pet) + "}]}\n";
  }

  fs::path root_;
};

TEST_F(SyncFolder, ProgressGoesBackAndForthBetweenTwoComputers) {
  // The first computer chooses the folder in the game's own screen, plays and quits.
  Play("laptop",
       "clock 2026-01-01T08:00:00Z\n" + Progress(4, 6, 20) + "sync pick " + Shared().string() + "\nstart\nseconds 1\n" +
           kOpenCloud + "click Popups/PopupCloudSync/Main/FolderButton\nseconds 1\nquit\n",
       false);
  ASSERT_TRUE(fs::exists(Copy()));
  // A new game on the second computer starts on that progress; its own fresh save is kept.
  std::string log = Play("desktop", "clock 2026-01-01T09:00:00Z\nstart\nseconds 1\nDUMP\nquit\n");
  EXPECT_NE(log.find("was taken from the sync folder"), std::string::npos) << log;
  Json d = Dump();
  EXPECT_EQ(d["wallet"]["level"], 4);
  EXPECT_EQ(d["store"]["Stage1MaxLevel"]["value"], 6);
  EXPECT_EQ(d["wallet"]["diamonds"], 20);
  EXPECT_EQ(d["store"]["IsFinishTutorial"]["value"], 1);  // not the first lesson again over it
  EXPECT_FALSE(fs::is_empty(Data("desktop") / "backups"));
  // It plays on (a level more) and quits; back on the first computer, that progress comes in.
  Play("desktop", "clock 2026-01-01T10:00:00Z\nstart\nseconds 1\nset Stage1Level int 5\nquit\n");
  log = Play("laptop", "clock 2026-01-01T11:00:00Z\nstart\nseconds 1\nDUMP\nquit\n", false);
  EXPECT_EQ(Dump()["wallet"]["level"], 5) << log;
  // And with nothing new elsewhere, the first computer's own play is written over its own copy
  // without a question.
  Play("laptop", "clock 2026-01-01T12:00:00Z\nstart\nseconds 1\nset Stage1Level int 6\nquit\n", false);
  EXPECT_EQ(Json::parse(Read(Copy()))["snapshot"]["Level"], 6);
}

TEST_F(SyncFolder, ProgressOnBothSidesWaitsForThePlayersChoiceAndTheOtherIsKept) {
  Play("laptop", "clock 2026-01-01T08:00:00Z\n" + Progress(7, 9, 5) + "start\nseconds 1\nquit\n");
  // The desktop has its own game: fewer levels, more diamonds.
  Play("desktop", "clock 2026-01-01T08:30:00Z\n" + Progress(3, 4, 90) + "start\nseconds 1\nquit\n", false);
  const std::string laptops = Read(Copy());
  std::string log = Play("desktop", "clock 2026-01-01T09:00:00Z\nstart\nseconds 1\n" + kOpenCloud + "DUMP\nquit\n");
  EXPECT_NE(log.find("Choose which to keep"), std::string::npos) << log;
  Json d = Dump();
  EXPECT_EQ(d["wallet"]["level"], 3);  // nothing taken silently
  EXPECT_EQ(Read(Copy()), laptops);    // nor written over, not even at quit
  // Both are on the screen: the folder's (level, best pet, where) and this computer's.
  EXPECT_EQ(d["ui"]["Popups/PopupCloudSync/Main/CloudData/LevelText"]["text"], "7");
  EXPECT_EQ(d["ui"]["Popups/PopupCloudSync/Main/CloudData/PetLevelText"]["text"], "9");
  EXPECT_NE(
      d["ui"]["Popups/PopupCloudSync/Main/CloudData/TimeText"]["text"].get<std::string>().find("2026-01-01 08:00"),
      std::string::npos);
  EXPECT_EQ(d["ui"]["Popups/PopupCloudSync/Main/LocalData/LevelText"]["text"], "3");

  // The player keeps this computer's: it goes to the folder, the laptop's copy to backups/.
  Play("desktop", "clock 2026-01-01T09:10:00Z\nstart\nseconds 1\n" + kOpenCloud +
                      "click Popups/PopupCloudSync/Main/UploadButton\nseconds 1\nquit\n");
  EXPECT_EQ(Json::parse(Read(Copy()))["snapshot"]["Level"], 3);
  ASSERT_EQ(JsonFilesIn(Data("desktop") / "backups"), 1);
  for (const auto& e : fs::directory_iterator(Data("desktop") / "backups"))
    if (e.path().extension() == ".json") {
      EXPECT_EQ(Read(e.path()), laptops);
    }

  // On the laptop the same choice comes up; this time the player takes the folder's, and the
  // game starts again on it.
  log = Play("laptop", "clock 2026-01-01T10:00:00Z\nstart\nseconds 1\n" + kOpenCloud +
                           "click Popups/PopupCloudSync/Main/DownloadButton\nseconds 1\nDUMP\nquit\n");
  EXPECT_NE(log.find("was taken from the sync folder"), std::string::npos) << log;
  EXPECT_EQ(Dump()["wallet"]["level"], 3);
  EXPECT_EQ(Dump()["wallet"]["diamonds"], 90);
}

TEST_F(SyncFolder, AFileOrFolderThatCannotBeUsedChangesNothingAndSaysWhy) {
  Play("laptop", "clock 2026-01-01T08:00:00Z\n" + Progress(7, 9, 5) + "start\nseconds 1\nquit\n");
  const std::string good = Read(Copy());
  Json open = Json::parse(good);
  open["from"]["open"] = true;
  open["from"]["time"] = "2026-01-01T08:58:00Z";
  Json damaged = Json::parse(good);
  damaged["snapshot"]["Level"] = 40;
  struct Case {
    const char* what;
    std::string file;  // what the folder holds ("" : the folder is gone)
    const char* said;
  };
  const std::vector<Case> cases = {
      {"half copied", good.substr(0, good.size() / 2), "cut short"},
      {"foreign", R"({"game": "Other", "kind": "notes"})", "not a saved-progress file"},
      {"damaged", damaged.dump(2), "damaged"},
      {"open elsewhere", open.dump(2), "also open on"},
      {"gone", "", "is not there"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Data("desktop"));
    fs::remove_all(Shared());
    if (!c.file.empty()) {
      fs::create_directories(Shared());
      std::ofstream(Copy(), std::ios::binary) << c.file;
    }
    // The folder was chosen on an earlier day; now it holds this, or is gone.
    const std::string log = Play("desktop",
                                 "clock 2026-01-01T09:00:00Z\n" + Progress(3, 4, 90) + "set SyncFolder string " +
                                     Shared().string() + "\nstart\nseconds 1\nDUMP\nset Stage1Level int 4\nquit\n",
                                 false);
    EXPECT_NE(log.find(c.said), std::string::npos) << log;
    EXPECT_EQ(Dump()["wallet"]["level"], 3);  // this computer's own game, untouched
    if (c.file.empty()) {
      EXPECT_FALSE(fs::exists(Shared()));  // nothing made where the folder was
    } else {
      EXPECT_EQ(Read(Copy()), c.file);  // the file left as it was
    }
  }
}

}  // namespace
