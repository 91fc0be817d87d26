/*
 * Keeps two sets of values: reads are answered from the live set, while edits touch only the
 * staged one. A refresh asks the virtual Fetch for a whole new set, swaps it in through SetLive
 * and tells listeners how it went.
 */
#include "platform/sim/MemoryRemoteConfig.h"

namespace platform {

// Anything but an object is ignored, so the staged set stays an object that Set can index by key.
MemoryRemoteConfig::MemoryRemoteConfig(const nlohmann::json& values) {
  if (values.is_object()) {
    staged_ = values;
    live_.Replace(values);
  }
}

void MemoryRemoteConfig::Set(const std::string& key, nlohmann::json value) { staged_[key] = std::move(value); }

void MemoryRemoteConfig::Erase(const std::string& key) { staged_.erase(key); }

std::int32_t MemoryRemoteConfig::GetInt(const std::string& key, std::int32_t def) { return live_.GetInt(key, def); }
float MemoryRemoteConfig::GetFloat(const std::string& key, float def) { return live_.GetFloat(key, def); }
bool MemoryRemoteConfig::GetBool(const std::string& key, bool def) { return live_.GetBool(key, def); }
std::string MemoryRemoteConfig::GetString(const std::string& key, const std::string& def) {
  return live_.GetString(key, def);
}
bool MemoryRemoteConfig::HasKey(const std::string& key) { return live_.HasKey(key); }
int MemoryRemoteConfig::KeyCount() { return live_.KeyCount(); }

std::optional<nlohmann::json> MemoryRemoteConfig::Fetch() { return staged_; }

bool MemoryRemoteConfig::SetLive(nlohmann::json values) { return live_.Replace(std::move(values)); }

void MemoryRemoteConfig::Refresh() {
  OnBeforeFetch.Invoke();
  auto fetched = Fetch();
  // A failed fetch short-circuits here, so the live values are not touched.
  bool changed = fetched && SetLive(std::move(*fetched));
  // Raised after the swap, so the key count is that of the new values.
  OnCompleted.Invoke(fetched.has_value(), changed, KeyCount());
  if (changed) OnChanged.Invoke();
}

}  // namespace platform
