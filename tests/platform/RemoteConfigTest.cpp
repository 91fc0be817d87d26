/*
 * Checks how remote settings are read, refreshed and replaced by defaults, for a service backed by
 * a JSON file and one backed by memory. The file tests write text to a temporary file, build the
 * service on it and then rewrite or remove the file before calling Refresh. New values become
 * visible only through Refresh, which also raises the events that the fixture counts. Bad values
 * never fail a read: the caller's default comes back and a warning is logged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "platform/Log.h"
#include "platform/RemoteSettings.h"
#include "platform/sim/JsonRemoteConfig.h"
#include "platform/sim/MemoryRemoteConfig.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class RemoteFileFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep test runs in parallel processes from sharing a
    // directory, which TearDown deletes whole.
    dir = fs::temp_directory_path() /
          ("tindlers-remote-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    file = dir / "remote-config.json";
  }
  void TearDown() override { fs::remove_all(dir); }
  // The temporary stream is closed at the end of the statement, so the text is in the file before
  // the next Refresh reads it.
  void Write(const std::string& text) { std::ofstream(file, std::ios::trunc) << text; }

  // Counts what a refresh reports.
  void Watch(IRemoteConfig& c) {
    c.OnBeforeFetch.Subscribe([this] { ++before; });
    c.OnCompleted.Subscribe([this](bool fetched, bool changed, int keys) { completed.emplace_back(fetched, changed, keys); });
    c.OnChanged.Subscribe([this] { ++changes; });
  }

  fs::path dir, file;
  int before = 0, changes = 0;
  // One entry per finished refresh: whether it fetched, whether the values changed, and the number
  // of keys held afterwards.
  std::vector<std::tuple<bool, bool, int>> completed;
};

}  // namespace

TEST(RemoteSettingsHelper, WithoutAServiceEveryReadAnswersItsDefault) {
  EXPECT_EQ(RemoteSettings::Current(), nullptr);
  EXPECT_EQ(RemoteSettings::GetInt("BallnoonIntervalTime", 120), 120);
  EXPECT_EQ(RemoteSettings::GetFloat("F", 1.5f), 1.5f);
  EXPECT_TRUE(RemoteSettings::GetBool("Ads.AdMob", true));
  EXPECT_EQ(RemoteSettings::GetString("VerAndroid", "1.0"), "1.0");
  RemoteSettings::Refresh();  // harmless

  RemoteSettings::Install(std::make_shared<MemoryRemoteConfig>(nlohmann::json{{"BallnoonIntervalTime", 90}}));
  EXPECT_EQ(RemoteSettings::GetInt("BallnoonIntervalTime", 120), 90);
  // Takes the service out again; it is installed process-wide, and a later test in this process
  // would otherwise read its values.
  RemoteSettings::Install(nullptr);
  EXPECT_EQ(RemoteSettings::GetInt("BallnoonIntervalTime", 120), 120);
}

TEST_F(RemoteFileFixture, TypedValuesWithWrongTypesReportedOncePerKey) {
  Write(R"({"Count": 7, "Big": 3000000000, "Rate": 2.5, "Whole": 3, "On": true, "Name": "Ads.AdMob",
            "CountAsText": "7", "Fraction": 1.5})");
  JsonRemoteConfig c(file);
  EXPECT_EQ(c.KeyCount(), 8);
  EXPECT_EQ(c.GetInt("Count", 0), 7);
  EXPECT_FLOAT_EQ(c.GetFloat("Rate", 0), 2.5f);
  EXPECT_FLOAT_EQ(c.GetFloat("Whole", 0), 3.0f);  // an integer is a fine number
  EXPECT_TRUE(c.GetBool("On", false));
  EXPECT_EQ(c.GetString("Name", ""), "Ads.AdMob");
  EXPECT_EQ(c.GetInt("Missing", 42), 42);
  EXPECT_TRUE(c.HasKey("Count"));
  EXPECT_FALSE(c.HasKey("Missing"));
  // Neither a missing key nor an integer read as a float counts as a wrong type, so nothing has
  // been logged so far.
  EXPECT_TRUE(Log::Captured().empty());

  EXPECT_EQ(c.GetInt("CountAsText", 5), 5);
  EXPECT_EQ(c.GetInt("CountAsText", 5), 5);
  EXPECT_EQ(c.GetInt("Fraction", 5), 5);
  // 3000000000 is above 2147483647, the largest 32-bit int, so the default is returned rather than
  // a wrapped number.
  EXPECT_EQ(c.GetInt("Big", 5), 5);  // out of range
  EXPECT_FALSE(c.GetBool("Count", false));
  EXPECT_EQ(c.GetString("On", "x"), "x");
  EXPECT_EQ(Log::Count(LogLevel::Warning, "\"CountAsText\""), 1);
  EXPECT_EQ(Log::Count(LogLevel::Warning, "\"Fraction\""), 1);
  EXPECT_EQ(Log::Count(LogLevel::Warning, "\"Big\""), 1);
  // The quotes are part of the search text, so the warning about "CountAsText" is not counted
  // here.
  EXPECT_EQ(Log::Count(LogLevel::Warning, "\"Count\""), 1);
  EXPECT_EQ(Log::Count(LogLevel::Warning, "\"On\""), 1);
}

TEST_F(RemoteFileFixture, NoFileOrABrokenOneMeansDefaults) {
  JsonRemoteConfig none(file);
  EXPECT_EQ(none.KeyCount(), 0);
  EXPECT_EQ(none.GetInt("Count", 3), 3);
  EXPECT_TRUE(Log::Captured().empty());  // no file is a normal state

  // An object cut short, valid JSON that is not an object, and text that is no JSON at all; each
  // gives one warning, hence three below.
  for (const char* broken : {"{\"Count\": 7,", "[1, 2]", "not json"}) {
    Write(broken);
    JsonRemoteConfig c(file);
    EXPECT_EQ(c.GetInt("Count", 3), 3) << broken;
    EXPECT_EQ(c.KeyCount(), 0) << broken;
  }
  EXPECT_EQ(Log::Count(LogLevel::Warning, "is not a JSON object"), 3);
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, file.string()));
}

TEST_F(RemoteFileFixture, RefreshRereadsTheFileAndRaisesTheChangeOnlyOnAChange) {
  Write(R"({"Count": 1})");
  JsonRemoteConfig c(file);
  // Subscribed after construction, so the first load is not among the four refreshes counted at
  // the end.
  Watch(c);

  c.Refresh();  // same file: fetched, nothing changed
  EXPECT_EQ(changes, 0);
  Write(R"({"Count": 2, "On": true})");
  c.Refresh();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(c.GetInt("Count", 0), 2);

  Write("{broken");
  c.Refresh();  // a bad read keeps the values it had
  EXPECT_EQ(c.GetInt("Count", 0), 2);
  EXPECT_EQ(changes, 1);

  fs::remove(file);
  c.Refresh();  // the file withdrawn: back to the defaults
  EXPECT_EQ(c.GetInt("Count", 9), 9);
  EXPECT_EQ(changes, 2);

  EXPECT_EQ(before, 4);
  // The broken file is the only refresh that did not fetch, and it keeps its 2 keys. The removed
  // file counts as fetched and changed, with 0 keys.
  std::vector<std::tuple<bool, bool, int>> want{{true, false, 1}, {true, true, 2}, {false, false, 2}, {true, true, 0}};
  EXPECT_EQ(completed, want);
}

TEST_F(RemoteFileFixture, AWrongTypeIsReportedAgainAfterTheValuesChange) {
  Write(R"({"Count": "x"})");
  JsonRemoteConfig c(file);
  c.GetInt("Count", 0);
  c.GetInt("Count", 0);
  Write(R"({"Count": "y"})");
  c.Refresh();
  c.GetInt("Count", 0);
  // The two reads of "x" share one warning; the refresh to "y" makes the key reportable again,
  // which gives the second.
  EXPECT_EQ(Log::Count(LogLevel::Warning, "\"Count\""), 2);
}

TEST_F(RemoteFileFixture, MemoryValuesTakeEffectAtTheNextRefresh) {
  MemoryRemoteConfig c(nlohmann::json{{"ShowInterstitialAds", false}});
  Watch(c);
  c.Set("ShowInterstitialAds", true);
  // The default passed is the opposite of the expected value, so falling back to it would fail the
  // check.
  EXPECT_FALSE(c.GetBool("ShowInterstitialAds", true));
  c.Refresh();
  EXPECT_TRUE(c.GetBool("ShowInterstitialAds", false));
  c.Erase("ShowInterstitialAds");
  c.Refresh();
  EXPECT_FALSE(c.HasKey("ShowInterstitialAds"));
  EXPECT_EQ(changes, 2);
}
