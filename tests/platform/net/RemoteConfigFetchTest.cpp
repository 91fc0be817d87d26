// The remote configuration fetched for real: libcurl on its worker, a local web server.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "platform/FetchedRemoteConfig.h"
#include "platform/ServiceLoop.h"
#include "platform/net/CurlHttpClient.h"
#include "support/LoopbackHttpServer.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(RemoteConfigFetch, ASlowServerNeverHoldsUpAFrameAndItsAnswerGoesLive) {
  char tmpl[] = "/tmp/tindlers-fetch-XXXXXX";
  ASSERT_NE(::mkdtemp(tmpl), nullptr);
  const fs::path dir = tmpl;
  testnet::LoopbackHttpServer server;
  server.Answer("/config.json", testnet::Reply{200, {}, R"({"VerAndroid": "V2.0_9"})", 300});
  FetchedRemoteConfigOptions o;
  o.url = server.Url("/config.json");
  o.cacheFile = (dir / "cache.json").string();
  FetchedRemoteConfig config(o, std::make_shared<CurlHttpClient>());
  bool completed = false;
  config.OnCompleted.Subscribe([&](bool fetched, bool changed, int) { completed = fetched && changed; });
  config.Refresh();
  // The frame that asked goes on at once: the answer is 300 ms away.
  ServiceLoop::RunOnce();
  EXPECT_FALSE(completed);
  EXPECT_TRUE(config.Fetching());
  for (int i = 0; i < 400 && !completed; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ServiceLoop::RunOnce();
  }
  ASSERT_TRUE(completed);
  EXPECT_EQ(config.GetString("VerAndroid", ""), "V2.0_9");
  EXPECT_TRUE(fs::exists(o.cacheFile));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace platform
