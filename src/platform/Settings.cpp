/*
 * Keeps text settings in one process-wide map and fills it from a JSON file. LoadFile reads within
 * a size limit, parses, then merges the top-level entries through Set, so a key in the file
 * replaces an earlier value and other keys stay.
 */
#include "platform/Settings.h"

#include <nlohmann/json.hpp>

#include "platform/BoundedFile.h"

namespace platform {

std::map<std::string, std::string>& Settings::Values() {
  static std::map<std::string, std::string> values;
  return values;
}

std::string Settings::Get(const std::string& key, const std::string& def) {
  auto& v = Values();
  auto it = v.find(key);
  return it == v.end() ? def : it->second;
}

void Settings::Set(const std::string& key, const std::string& value) { Values()[key] = value; }
void Settings::Clear() { Values().clear(); }

bool Settings::LoadFile(const std::string& path, std::string* error) {
  // A few addresses and switches: a settings file of more than this is not one.
  constexpr std::size_t kMaxBytes = 64 * 1024;
  std::string text, why;
  switch (ReadBoundedFile(path, kMaxBytes, text, why)) {
    case FileRead::Missing: return true;
    case FileRead::Refused:
      if (error) *error = "cannot read the settings file " + path + " (" + why + ")";
      return false;
    case FileRead::Ok: break;
  }
  auto doc = ParseBoundedJson(text, why);
  if (!doc || !doc->is_object()) {
    // The reason is added only when parsing failed; a valid document such as [1] has none to give.
    if (error) *error = "the settings file " + path + " is not a JSON object" + (doc ? "" : " (" + why + ")");
    return false;
  }
  for (auto& [key, value] : doc->items()) {
    // Strings are stored without their JSON quotes, while dump() turns true into "true" and 5 into
    // "5". Nulls, arrays and nested objects are skipped.
    if (value.is_string())
      Set(key, value.get<std::string>());
    else if (value.is_number() || value.is_boolean())
      Set(key, value.dump());
  }
  return true;
}

}  // namespace platform
