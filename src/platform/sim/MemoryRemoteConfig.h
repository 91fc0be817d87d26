#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/RemoteConfig.h"
#include "platform/RemoteValues.h"

namespace platform {

// Remote values held in memory. What Set() stages plays the part of the server: it becomes
// live at the next Refresh(), as a real fetch would deliver it. A value of the wrong type for
// a read is reported once per key (until the values change) and the default answers.
class MemoryRemoteConfig : public IRemoteConfig {
 public:
  MemoryRemoteConfig() = default;
  // Values that are live at once, as if fetched before the game started.
  explicit MemoryRemoteConfig(const nlohmann::json& values);

  void Set(const std::string& key, nlohmann::json value);
  void Erase(const std::string& key);

  std::int32_t GetInt(const std::string& key, std::int32_t def) override;
  float GetFloat(const std::string& key, float def) override;
  bool GetBool(const std::string& key, bool def) override;
  std::string GetString(const std::string& key, const std::string& def) override;
  bool HasKey(const std::string& key) override;
  int KeyCount() override;
  void Refresh() override;

 protected:
  // What a refresh fetches: the whole new set of values, or nothing when the fetch failed
  // (the live values then stay as they are).
  virtual std::optional<nlohmann::json> Fetch();
  // Makes `values` live; answers whether anything changed.
  bool SetLive(nlohmann::json values);

 private:
  RemoteValues live_;
  nlohmann::json staged_ = nlohmann::json::object();
};

}  // namespace platform
