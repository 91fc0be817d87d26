// The remote configuration as the game reads it: the file's JSON, then every value of it
// asked for as each of the four kinds, through a refresh as well.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "FuzzSupport.h"
#include "platform/RemoteSettings.h"
#include "platform/sim/JsonRemoteConfig.h"

namespace {

std::filesystem::path& File() {
  static std::filesystem::path file;
  return file;
}

void AskEverything(platform::IRemoteConfig& config, const std::string& key) {
  (void)config.GetInt(key, 7);
  (void)config.GetFloat(key, 0.5f);
  (void)config.GetBool(key, true);
  (void)config.GetString(key, "default");
  (void)config.HasKey(key);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::Quiet();
  File() = std::filesystem::temp_directory_path() / ("tindlers-fuzz-remote-" + std::to_string(::getpid()) + ".json");
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove(File(), ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(File(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  auto config = std::make_shared<platform::JsonRemoteConfig>(File());
  platform::RemoteSettings::Install(config);
  for (const char* key : {"BallnoonIntervalTime", "BoostTapToMergeTime", "AppId", "VerAndroid", "FPSLevel"}) {
    AskEverything(*config, key);
    (void)platform::RemoteSettings::GetInt(key, 3);
  }
  const auto values = nlohmann::json::parse(data, data + size, nullptr, false);
  if (values.is_object())
    for (const auto& item : values.items()) AskEverything(*config, item.key());
  config->Refresh();
  (void)config->KeyCount();
  return 0;
}
