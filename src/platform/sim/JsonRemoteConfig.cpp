/*
 * Supplies the values of a remote configuration from a JSON file, once in the constructor and
 * again whenever the base class refreshes.
 */
#include "platform/sim/JsonRemoteConfig.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/Log.h"

namespace platform {

JsonRemoteConfig::JsonRemoteConfig(std::filesystem::path file) : file_(std::move(file)) {
  // Calls this class's own Fetch(), since a further override is not reached from a constructor; no
  // refresh events are raised here.
  if (auto values = Fetch()) SetLive(std::move(*values));
}

std::optional<nlohmann::json> JsonRemoteConfig::Fetch() {
  std::error_code ec;
  // An empty object counts as a successful fetch, so deleting the file clears the live values at
  // the next refresh.
  if (!std::filesystem::exists(file_, ec)) return nlohmann::json::object();
  std::ifstream in(file_, std::ios::binary);
  if (!in) {
    Log::Warning("Remote configuration {0} cannot be read; keeping the current values", file_.string());
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto values = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (values.is_discarded() || !values.is_object()) {
    Log::Warning("Remote configuration {0} is not a JSON object; keeping the current values", file_.string());
    return std::nullopt;
  }
  return values;
}

}  // namespace platform
