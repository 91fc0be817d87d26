// The remote configuration as the game reads it: the operators' answer fetched over HTTP, the
// same text as the local file that wins over it and as the copy kept for an offline start;
// then every value of it asked for as each of the four kinds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "FuzzSupport.h"
#include "platform/FetchedRemoteConfig.h"
#include "platform/RemoteSettings.h"
#include "platform/sim/JsonRemoteConfig.h"
#include "platform/sim/SimHttpClient.h"

namespace {

constexpr const char* kUrl = "https://config.example/tindlers.json";

std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}

void AskEverything(platform::IRemoteConfig& config, const std::string& key) {
  (void)config.GetInt(key, 7);
  (void)config.GetFloat(key, 0.5f);
  (void)config.GetBool(key, true);
  (void)config.GetString(key, "default");
  (void)config.HasKey(key);
}

void AskTheGamesKeys(platform::IRemoteConfig& config, const nlohmann::json& values) {
  for (const char* key : {"BallnoonIntervalTime", "BoostTapToMergeTime", "AppId", "VerAndroid", "FPSLevel"})
    AskEverything(config, key);
  if (values.is_object())
    for (const auto& item : values.items()) AskEverything(config, item.key());
  (void)config.KeyCount();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::Quiet();
  Folder() = std::filesystem::temp_directory_path() / ("tindlers-fuzz-remote-" + std::to_string(::getpid()));
  std::filesystem::create_directories(Folder());
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(Folder(), ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto values = nlohmann::json::parse(text, nullptr, false);
  const auto local = Folder() / "local.json";
  const auto cache = Folder() / "cache.json";
  std::filesystem::remove(cache);
  std::ofstream(local, std::ios::binary | std::ios::trunc) << text;

  // The published answer, fetched and polled as the game's service loop would.
  auto http = std::make_shared<platform::SimHttpClient>();
  http->SetResponse(kUrl, 200, {{"Content-Type", "application/json"}}, text);
  {
    platform::FetchedRemoteConfig fetched({kUrl, "", cache.string()}, http);
    fetched.Refresh();
    fetched.Poll();
    AskTheGamesKeys(fetched, values);
  }
  // The next start, offline: the kept copy, with the local file over it.
  http->SetFailure(kUrl, "no network");
  {
    platform::FetchedRemoteConfig offline({kUrl, local.string(), cache.string()}, http);
    offline.Refresh();
    offline.Poll();
    AskTheGamesKeys(offline, values);
  }
  // The plain file the game reads without a URL.
  auto file = std::make_shared<platform::JsonRemoteConfig>(local);
  platform::RemoteSettings::Install(file);
  AskTheGamesKeys(*file, values);
  (void)platform::RemoteSettings::GetInt("BallnoonIntervalTime", 3);
  file->Refresh();
  return 0;
}
