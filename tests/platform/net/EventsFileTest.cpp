#include "platform/net/EventsFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "support/LoopbackHttpServer.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

AnalyticsRecord Event(int n) {
  return {DateTime(2026, 1, 1, 0, 0, n % 60),
          "tapjoy",
          "Game",
          {{"name", "Click.BuyDog"}, {"parameter1", std::to_string(n)}, {"parameter2", ""}, {"value", "1"}}};
}

std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

int Number(const std::string& line) {
  return std::stoi(nlohmann::json::parse(line)["params"]["parameter1"].get<std::string>());
}

class EventsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tindlers-events-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  EventsFileOptions Options() {
    EventsFileOptions o;
    o.folder = (dir / "state" / "tindlers").string();
    return o;
  }
  fs::path File() const { return dir / "state" / "tindlers" / EventsFile::FileName; }
  fs::path dir;
};

TEST_F(EventsFileTest, EveryEventIsOneJsonLineInTheOrderGivenAndNoneIsLostOnAQuit) {
  {
    EventsFile events(Options());  // the folder is made when missing
    for (int i = 0; i < 1000; ++i) events.Append(Event(i));
  }  // the game quits: whatever waited is written before the worker stops
  auto lines = Lines(File());
  ASSERT_EQ(lines.size(), 1000u);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(Number(lines[static_cast<std::size_t>(i)]), i);
  EXPECT_EQ(lines[3], R"({"time":"2026-01-01T00:00:03Z","service":"tapjoy","event":"Game","params":)"
                      R"({"name":"Click.BuyDog","parameter1":"3","parameter2":"","value":"1"}})");

  // A later run adds to the same file.
  EventsFile again(Options());
  again.Append(Event(1000));
  again.Flush();
  EXPECT_EQ(Lines(File()).size(), 1001u);
}

TEST_F(EventsFileTest, AtOneMegabyteTheFileMovesAsideAndOnlyOneOldFileIsKept) {
  const std::size_t lineBytes = EventsFile::Line(Event(0)).size() + 1;
  const int count = static_cast<int>(2.2 * 1024 * 1024 / lineBytes);  // into a third file
  {
    EventsFile events(Options());
    for (int i = 0; i < count; ++i) events.Append(Event(i));
  }
  const fs::path old = File().string() + ".1";
  ASSERT_TRUE(fs::exists(old));
  EXPECT_FALSE(fs::exists(File().string() + ".2"));
  EXPECT_LE(fs::file_size(File()), 1024u * 1024u);
  EXPECT_LE(fs::file_size(old), 1024u * 1024u);
  EXPECT_GT(fs::file_size(old), 1024u * 1024u - lineBytes * 2);
  // The newest events, without a gap between the two files.
  auto before = Lines(old), now = Lines(File());
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(now.empty());
  EXPECT_EQ(Number(now.back()), count - 1);
  EXPECT_EQ(Number(before.back()) + 1, Number(now.front()));
}

// events.jsonl.1 that cannot be replaced (here a folder with something in it): the rotation
// is skipped and the file grows on; not one event is lost.
TEST_F(EventsFileTest, ARotationThatCannotReplaceTheOldFileKeepsAppending) {
  fs::create_directories(File().string() + ".1/theirs");
  const std::size_t lineBytes = EventsFile::Line(Event(0)).size() + 1;
  const int count = static_cast<int>(1.5 * 1024 * 1024 / lineBytes);
  {
    EventsFile events(Options());
    for (int i = 0; i < count; ++i) events.Append(Event(i));
  }
  auto lines = Lines(File());
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(count));
  EXPECT_EQ(Number(lines.front()), 0);
  EXPECT_EQ(Number(lines.back()), count - 1);
  EXPECT_TRUE(fs::exists(File().string() + ".1/theirs"));
  EXPECT_EQ(Log::Count(LogLevel::Warning, "cannot be rotated"), 1);
}

TEST_F(EventsFileTest, AFolderThatCannotBeWrittenIsSaidOnceAndTheGameGoesOn) {
  // A folder path running through a plain file can never be made, even by root.
  fs::create_directories(dir);
  std::ofstream(dir / "state") << "not a folder";
  EventsFile events(Options());
  EXPECT_FALSE(events.Writable());
  for (int i = 0; i < 600; ++i) events.Append(Event(i));
  events.Flush();
  EXPECT_EQ(Log::Count(LogLevel::Warning, "events cannot be written"), 1);
  EXPECT_EQ(Log::Count(LogLevel::Warning, "events"), 1);
}

TEST_F(EventsFileTest, WithACollectorEachBatchIsPostedAsJsonLinesAndAFailureIsSaidOnce) {
  testnet::LoopbackHttpServer server;
  ASSERT_TRUE(server.Ok());
  server.Answer("/collect", {204, {}, "", 0});
  {
    auto o = Options();
    o.collectorUrl = server.Url("/collect");
    EventsFile events(o);
    for (int i = 0; i < 3; ++i) events.Append(Event(i));
    events.Flush();
    events.Append(Event(3));
  }
  auto requests = server.Requests();
  auto bodies = server.Bodies();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0], "POST /collect HTTP/1.1");
  std::string all = bodies[0] + bodies[1];
  EXPECT_EQ(all, EventsFile::Line(Event(0)) + "\n" + EventsFile::Line(Event(1)) + "\n" + EventsFile::Line(Event(2)) +
                     "\n" + EventsFile::Line(Event(3)) + "\n");
  EXPECT_EQ(Lines(File()).size(), 4u);

  // A collector that does not answer: every batch is dropped, the log says so once, and the
  // file still gets every event.
  auto o = Options();
  o.collectorUrl = "http://127.0.0.1:" + std::to_string(testnet::LoopbackHttpServer::ClosedPort()) + "/collect";
  EventsFile events(o);
  for (int batch = 0; batch < 3; ++batch) {
    events.Append(Event(10 + batch));
    events.Flush();
  }
  EXPECT_EQ(Log::Count(LogLevel::Warning, "events collector did not take"), 1);
  EXPECT_EQ(Lines(File()).size(), 7u);
}

}  // namespace
}  // namespace platform
