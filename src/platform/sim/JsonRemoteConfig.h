#pragma once
#include <filesystem>
#include <optional>

#include "platform/sim/MemoryRemoteConfig.h"

namespace platform {

// Remote values read from a JSON file holding one object, {"BallnoonIntervalTime": 90, ...}.
// The file is read when the service is created and again on every refresh. No file means no
// values (every read answers its default); a file that is not a JSON object is reported and
// leaves the values as they were (at creation: none).
class JsonRemoteConfig : public MemoryRemoteConfig {
 public:
  explicit JsonRemoteConfig(std::filesystem::path file);
  const std::filesystem::path& File() const { return file_; }

 protected:
  std::optional<nlohmann::json> Fetch() override;

 private:
  std::filesystem::path file_;
};

}  // namespace platform
