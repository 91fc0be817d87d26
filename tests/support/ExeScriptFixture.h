#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include <unistd.h>

#include "support/BuiltTables.h"

namespace testsupport {

// Runs the real executable, one fresh process per script, on a save folder of the test's own
// (kept across the scripts of one test, as a player's is across launches). In a script, a line
// "DUMP name" becomes a dump that `Dump("name")` reads back.
class ExeScriptFixture : public ::testing::Test {
 protected:
  explicit ExeScriptFixture(std::string prefix) : prefix_(std::move(prefix)) {}

  void SetUp() override {
    ASSERT_TRUE(InstallBuiltTables());
    dir_ = std::filesystem::temp_directory_path() / (prefix_ + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

  // The folder the game keeps its save in.
  std::filesystem::path SaveDir() const { return dir_ / "save"; }

  void Run(const std::string& name, const std::string& script) {
    std::string text;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);)
      text += (line.rfind("DUMP ", 0) == 0 ? "dump " + (dir_ / (line.substr(5) + ".json")).string() : line) + "\n";
    const auto file = dir_ / (name + ".script");
    std::ofstream(file) << text;
    // The trusted time's server is a port nothing listens on: the run never waits on the network.
    const std::string cmd = std::string("\"") + TINDLERS_EXE + "\" --headless --data-dir \"" + SaveDir().string() +
                            "\" --time-url http://127.0.0.1:1/ --script \"" + file.string() + "\" 2>\"" +
                            (dir_ / (name + ".log")).string() + "\"";
    const int rc = std::system(cmd.c_str());
    std::ifstream log(dir_ / (name + ".log"));
    std::stringstream err;
    err << log.rdbuf();
    ASSERT_EQ(rc, 0) << err.str();
  }

  nlohmann::json Dump(const std::string& name) {
    std::ifstream f(dir_ / (name + ".json"));
    nlohmann::json j = nlohmann::json::parse(f, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << name;
    return j;
  }

  std::filesystem::path dir_;

 private:
  std::string prefix_;
};

}  // namespace testsupport
