#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/RemoteConfig.h"

namespace platform {

// How game code reads remote values: through the installed IRemoteConfig, or, when none is
// installed, the caller's defaults.
class RemoteSettings {
 public:
  static IRemoteConfig* Current();
  static void Install(std::shared_ptr<IRemoteConfig> config);

  static std::int32_t GetInt(const std::string& key, std::int32_t def);
  static float GetFloat(const std::string& key, float def);
  static bool GetBool(const std::string& key, bool def);
  static std::string GetString(const std::string& key, const std::string& def);
  // Nothing happens without a configuration service.
  static void Refresh();
};

}  // namespace platform
