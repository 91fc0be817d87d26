/*
 * Loads configuration values from a JSON file and makes them live on construction. A missing file
 * gives an empty object, while one that is refused, malformed or not an object is logged and gives
 * nothing, so SetLive is not called.
 */
#include "platform/sim/JsonRemoteConfig.h"

#include "platform/BoundedFile.h"
#include "platform/Log.h"

namespace platform {

JsonRemoteConfig::JsonRemoteConfig(std::filesystem::path file) : file_(std::move(file)) {
  if (auto values = Fetch()) SetLive(std::move(*values));
}

std::optional<nlohmann::json> JsonRemoteConfig::Fetch() {
  std::string text, why;
  switch (ReadBoundedFile(file_.string(), 1024 * 1024, text, why)) {
    case FileRead::Missing: return nlohmann::json::object();
    case FileRead::Refused:
      Log::Warning("Remote configuration {0} cannot be read ({1}); keeping the current values", file_.string(), why);
      return std::nullopt;
    case FileRead::Ok: break;
  }
  auto values = ParseBoundedJson(text, why);
  // Valid JSON such as [1, 2] parses without an error, so the reason is supplied here.
  if (values && !values->is_object()) why = "it holds something else";
  if (!values || !values->is_object()) {
    Log::Warning("Remote configuration {0} is not a JSON object ({1}); keeping the current values", file_.string(),
                 why);
    return std::nullopt;
  }
  return values;
}

}  // namespace platform
