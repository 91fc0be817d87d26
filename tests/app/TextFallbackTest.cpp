// A text table with a text left blank in one language: the game still starts and plays in
// English, while the table check that runs before a release still names the gap. A table the
// game cannot read at all still stops it at start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <unistd.h>

#include "state/OrvEncryption.h"
#include "support/RunCommand.h"

namespace {

namespace fs = std::filesystem;
using testsupport::Quoted;
using testsupport::RunCommand;

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Gives each test its own copy of the built tables and an empty save folder, under a temp path
// keyed by process id, so a table can be spoiled without touching the build's. The game then runs
// as a separate process on those folders, which lets a test see a refused start as an exit status.
class TextFallback : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tindlers-text-fallback-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "res" / "Config");
    fs::create_directories(dir_ / "save");
    for (const auto& e : fs::directory_iterator(fs::path(TINDLERS_BINARY_DIR) / "Config"))
      if (e.is_regular_file() && e.path().filename().string()[0] != '.')
        fs::copy_file(e.path(), dir_ / "res" / "Config" / e.path().filename());
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Rewrites the shipped text table through `edit`, enciphered as the build ships it.
  template <typename Edit>
  void EditTexts(Edit edit) {
    // The file is deciphered, parsed, edited, dumped and enciphered again, so the game meets a
    // well-formed file whose only fault is the one `edit` made.
    const auto file = dir_ / "res" / "Config" / "LocalizationData";
    auto plain = state::OrvEncryption::SimpleDecryptBytes(Bytes(testsupport::ReadFile(file)));
    auto table = nlohmann::json::parse(std::string(plain.begin(), plain.end()));
    // `edit` gets the row array by reference, so it can change single rows or replace the whole
    // array.
    edit(table["LocaliztionData"]);
    const std::string text = table.dump();
    auto bytes = state::OrvEncryption::SimpleEncryptBytes(Bytes(text));
    // Enciphered bytes can hold any value, hence binary mode and an explicit length. The temporary
    // stream closes at the end of the statement, so the file is complete before the game opens it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
  }

  // The exit status is handed back unchecked, because some tests expect the start to fail.
  testsupport::CommandRun Play(const std::string& script) {
    std::ofstream(dir_ / "play.script") << script;
    return RunCommand(TINDLERS_EXE, "--headless --resources " + Quoted(dir_ / "res") + " --data-dir " +
                                        Quoted(dir_ / "save") + " --time-url http://127.0.0.1:1/ --script " +
                                        Quoted(dir_ / "play.script"));
  }

  fs::path dir_;
};

TEST_F(TextFallback, ABlankTextInOneLanguageDoesNotStopTheGame) {
  EditTexts([](nlohmann::json& rows) {
    for (auto& r : rows)
      if (r["ID"] == 1100002) r["IT"] = "";
  });
  auto run = Play("set IsFinishTutorial int 1\nset Stage1MaxLevel int 5\nstart\nclick HUD/ButtonShop\nseconds 1\ndump " +
                  (dir_ / "dump.json").string() + "\n");
  // Stops here on a failed run, since the dump read next may not have been written.
  ASSERT_EQ(run.status, 0) << run.output;
  auto dump = nlohmann::json::parse(testsupport::ReadFile(dir_ / "dump.json"));
  EXPECT_EQ(dump["ui"]["Popups/PopupShop/Main/Scroll/Content/Row_0/TextName"]["text"], "Button");

  // The check a release runs still names it.
  auto check = RunCommand(TINDLERS_RESOURCES_EXE, "--check " + Quoted(dir_ / "res" / "Config"));
  // The same table that the game just played with must fail the check, with the id and language
  // named.
  EXPECT_NE(check.status, 0);
  EXPECT_NE(check.output.find("text id 1100002 has no IT text"), std::string::npos) << check.output;
}

TEST_F(TextFallback, AnUnreadableTableStillStopsTheStart) {
  // Plain text written straight over the enciphered table, without EditTexts, so no table can be
  // read from it.
  std::ofstream(dir_ / "res" / "Config" / "LocalizationData", std::ios::binary) << "not a table";
  auto run = Play("start\n");
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("Config/LocalizationData"), std::string::npos) << run.output;
}

TEST_F(TextFallback, ATableWithNoRowsStopsTheStart) {
  // Here the file still deciphers and parses; only its row array is empty. The message must say
  // so, not just name the table.
  EditTexts([](nlohmann::json& rows) { rows = nlohmann::json::array(); });
  auto run = Play("start\n");
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("Config/LocalizationData has no rows"), std::string::npos) << run.output;
}

}  // namespace
