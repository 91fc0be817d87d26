// What a start of the game asks of the network: the services the program installs, the remote
// configuration asked for as the program does, and the whole game scene, playing with real time
// passing. The trusted time's server is a local listener; every request the game makes through
// its HTTP client is seen on the way out as well.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/Bootstrap.h"
#include "app/GameScene.h"
#include "app/Startup.h"
#include "platform/HttpClient.h"
#include "platform/RemoteSettings.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "state/PlayerPrefsManager.h"
#include "support/LoopbackHttpServer.h"
#include "time/OrvTime.h"

namespace {

namespace fs = std::filesystem;
using state::PlayerPrefsManager;

// Hands every request to the real client and remembers where it went.
class SeenRequests : public platform::IHttpClient {
 public:
  explicit SeenRequests(std::shared_ptr<platform::IHttpClient> real) : real_(std::move(real)) {}
  std::shared_ptr<platform::HttpRequest> Get(const std::string& url) override {
    std::lock_guard<std::mutex> lock(mutex_);
    urls_.push_back(url);
    return real_->Get(url);
  }
  std::vector<std::string> Urls() {
    std::lock_guard<std::mutex> lock(mutex_);
    return urls_;
  }

 private:
  std::shared_ptr<platform::IHttpClient> real_;
  std::mutex mutex_;
  std::vector<std::string> urls_;
};

class NetworkUse : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Ok());
    server.Answer("/", testnet::Reply{200, {{"Date", "Sun, 06 Nov 1994 08:49:37 GMT"}}, "ok", 0});
    char folder[] = "/tmp/tindlers-network-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    dir_ = folder;
  }
  void TearDown() override {
    if (game_) game_->scene().End();
    game_.reset();
    platform::Services::Reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // A start as the program makes it, the time server being the listener, with the option as
  // the player left it.
  void Start(bool useInternetTime) {
    app::StartupOptions o;
    o.dataDir = (dir_ / "save").string();
    o.resourceDir = TINDLERS_BINARY_DIR;
    o.timeUrl = server.Url("/");
    ASSERT_EQ(app::InstallServices(o), "");
    seen_ = std::make_shared<SeenRequests>(platform::Services::GetShared<platform::IHttpClient>());
    platform::Services::Install<platform::IHttpClient>(seen_);
    PlayerPrefsManager::SetUseInternetTime(useInternetTime);
    platform::RemoteSettings::Refresh();
    game_ = app::LaunchGame();
    ASSERT_NE(game_, nullptr);
  }
  // Frames a sixtieth of a second apart in game time, a few milliseconds apart in real time,
  // until `done` or the limit.
  void Play(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) {
      game_->scene().Step(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  testnet::LoopbackHttpServer server;
  std::shared_ptr<SeenRequests> seen_;
  std::unique_ptr<app::GameScene> game_;
  fs::path dir_;
};

}  // namespace

TEST_F(NetworkUse, WithInternetTimeOffAStartSendsNothingAtAll) {
  Start(false);
  Play([] { return false; }, 120);  // two game seconds, over half a second of real time
  EXPECT_TRUE(seen_->Urls().empty());
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_FALSE(gametime::OrvTime::IsNetTimeSynced());
}

// The same start with the option on: the listener does hear the one request, so the silence
// above is the option's doing.
TEST_F(NetworkUse, WithInternetTimeOnTheTimeServerIsAskedOnceAndNothingElse) {
  Start(true);
  Play([] { return gametime::OrvTime::IsNetTimeSynced(); }, 1000);
  EXPECT_TRUE(gametime::OrvTime::IsNetTimeSynced());
  EXPECT_EQ(seen_->Urls(), std::vector<std::string>{server.Url("/")});
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0], "GET / HTTP/1.1");
}
