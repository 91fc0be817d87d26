/*
 * Checks a configuration source that reads values from a local file, from a fetched answer and
 * from a cached copy of the last good one. Each test gets its own temporary folder and a simulated
 * HTTP client, so no network is touched. Refresh only starts a request; the answer is delivered
 * when the service loop runs, and OnCompleted then reports whether it was fetched and whether
 * values changed. Building a second object from the same options stands for another start of the
 * game.
 */
#include "platform/FetchedRemoteConfig.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/ServiceLoop.h"
#include "platform/Services.h"
#include "platform/sim/SimHttpClient.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class FetchedRemoteConfigTest : public ::testing::Test {
 protected:
  // A non-empty error means that no response arrived at all, and status and body are then ignored.
  struct Answer {
    int status = 0;
    std::string body;
    std::string error;
  };
  void SetUp() override {
    // A writable array, because mkdtemp replaces the X characters in place.
    char tmpl[] = "/tmp/tindlers-remote-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    http_ = std::make_shared<SimHttpClient>();
    options_.url = "https://config.example/tindlers.json";
    options_.localFile = (dir_ / "remote-config.json").string();
    options_.cacheFile = (dir_ / "remote-config.cache.json").string();
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code form reports a failed removal through ec instead of throwing out of the
    // teardown.
    fs::remove_all(dir_, ec);
  }
  // Uses options_ as they are at the call, so a test must change the address or write the local
  // file first.
  std::unique_ptr<FetchedRemoteConfig> Make() { return std::make_unique<FetchedRemoteConfig>(options_, http_); }
  // One refresh answered by `answer`; returns what OnCompleted said.
  std::pair<bool, bool> RefreshAnswered(FetchedRemoteConfig& c, const Answer& answer) {
    if (answer.error.empty())
      http_->SetResponse(options_.url, answer.status, {}, answer.body);
    else
      http_->SetFailure(options_.url, answer.error);
    std::pair<bool, bool> done{false, false};
    int completed = 0;
    auto t = c.OnCompleted.Subscribe([&](bool fetched, bool changed, int) {
      done = {fetched, changed};
      ++completed;
    });
    // The handler is subscribed before this call and the loop is run once after it. The two counts
    // around the loop prove that the answer came exactly once and not from inside Refresh.
    c.Refresh();
    EXPECT_EQ(completed, 0) << "the answer must come later than the call";
    ServiceLoop::RunOnce();
    EXPECT_EQ(completed, 1);
    // The handler captures locals of this function by reference, so it must be gone before the
    // return.
    c.OnCompleted.Unsubscribe(t);
    return done;
  }
  static Answer Body(int status, std::string body) { return {status, std::move(body), {}}; }
  static Answer Unreachable() { return {0, {}, "Could not connect to server"}; }
  // Picks the warnings out of the log capture, so a test has to call Log::StartCapture before the
  // step it wants to examine.
  static std::vector<std::string> Warnings() {
    std::vector<std::string> out;
    for (const auto& l : Log::Captured())
      if (l.level == LogLevel::Warning) out.push_back(l.text);
    return out;
  }

  fs::path dir_;
  std::shared_ptr<SimHttpClient> http_;
  FetchedRemoteConfigOptions options_;
};

TEST_F(FetchedRemoteConfigTest, AGoodAnswerGoesLiveAndIsKeptForAStartWithoutNetwork) {
  auto c = Make();
  EXPECT_EQ(c->GetString("VerAndroid", "none"), "none");
  auto [fetched, changed] = RefreshAnswered(*c, Body(200, R"({"VerAndroid": "V1.1_7", "BallnoonIntervalTime": 90})"));
  EXPECT_TRUE(fetched);
  EXPECT_TRUE(changed);
  EXPECT_EQ(c->GetString("VerAndroid", "none"), "V1.1_7");
  EXPECT_EQ(http_->RequestedUrls().back(), options_.url);
  // The cache file is readable and writable by its owner alone, mode 0600; the mask leaves out
  // bits beyond the ordinary permissions.
  EXPECT_EQ(fs::status(options_.cacheFile).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  // The next start is offline: the kept copy answers from the first read.
  c.reset();
  auto again = Make();
  EXPECT_EQ(again->GetInt("BallnoonIntervalTime", 0), 90);
  RefreshAnswered(*again, Unreachable());
  EXPECT_EQ(again->GetInt("BallnoonIntervalTime", 0), 90);
}

TEST_F(FetchedRemoteConfigTest, EveryBadAnswerIsOneLogLineAndTheLastGoodValues) {
  struct BadAnswer {
    const char* name;
    Answer answer;
    const char* logged;
  };
  const std::vector<BadAnswer> cases = {
      {"unreachable", Unreachable(), "could not be fetched (Could not connect to server)"},
      {"server error", Body(503, "{}"), "was answered with HTTP 503"},
      {"malformed JSON", Body(200, R"({"VerAndroid": )"), "is not a JSON object"},
      {"a list, not an object", Body(200, "[1, 2]"), "is not a JSON object"},
      // 64 KB of brackets: built, indented and kept, this became a cache of hundreds of
      // megabytes that every later start read back.
      {"nested 10,900 deep", Body(200, R"({"a":)" + std::string(10900, '[') + std::string(10900, ']') + "}"),
       "nests deeper than"},
  };
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.name);
    auto c = Make();
    // A good answer comes first in each case, so there are live values and a cache that the bad
    // answer could damage. Capture starts only after it, which keeps the count to the bad answer's
    // own line.
    RefreshAnswered(*c, Body(200, R"({"VerAndroid": "V1.1_7"})"));
    Log::StartCapture();
    auto [fetched, changed] = RefreshAnswered(*c, bad.answer);
    EXPECT_FALSE(fetched);
    EXPECT_FALSE(changed);
    EXPECT_EQ(c->GetString("VerAndroid", "none"), "V1.1_7");
    auto lines = Warnings();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(bad.logged), std::string::npos) << lines[0];
    // Nothing of it was kept: the cache holds the last good answer.
    EXPECT_LT(fs::file_size(options_.cacheFile), 100u);
  }
}

TEST_F(FetchedRemoteConfigTest, AnAddressThatIsNotHttpIsNeverFetched) {
  for (const char* url : {"file:///etc/passwd", "ftp://config.example/c.json", "gopher://x", "config.json"}) {
    SCOPED_TRACE(url);
    options_.url = url;
    auto c = Make();
    Log::StartCapture();
    bool completed = false;
    auto t = c->OnCompleted.Subscribe([&](bool fetched, bool, int) {
      completed = true;
      EXPECT_FALSE(fetched);
    });
    c->Refresh();
    // A refused address completes inside Refresh itself, without the service loop, so callers must
    // be ready for OnCompleted before the call returns.
    EXPECT_TRUE(completed);
    EXPECT_FALSE(c->Fetching());
    c->OnCompleted.Unsubscribe(t);
    EXPECT_EQ(Warnings().size(), 1u);
  }
  // Checked after the loop, so it covers all four addresses.
  EXPECT_TRUE(http_->RequestedUrls().empty());
}

TEST_F(FetchedRemoteConfigTest, TheLocalFileWinsOverFetchedValues) {
  // The temporary stream closes at the end of the statement, so the file is complete before Make.
  std::ofstream(options_.localFile) << R"({"VerAndroid": "V9_9"})";
  auto c = Make();
  // The merge is per key: VerAndroid is in both and comes from the file, while AppId is only in
  // the answer and still gets through.
  RefreshAnswered(*c, Body(200, R"({"VerAndroid": "V1.1_7", "AppId": "123"})"));
  EXPECT_EQ(c->GetString("VerAndroid", ""), "V9_9");
  EXPECT_EQ(c->GetString("AppId", ""), "123");
}

}  // namespace
}  // namespace platform
