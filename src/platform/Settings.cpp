#include "platform/Settings.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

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
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return true;
  std::ifstream in(path);
  if (!in) {
    if (error) *error = "cannot read the settings file " + path;
    return false;
  }
  auto doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    if (error) *error = "the settings file " + path + " is not a JSON object";
    return false;
  }
  for (auto& [key, value] : doc.items()) {
    if (value.is_string())
      Set(key, value.get<std::string>());
    else if (value.is_number() || value.is_boolean())
      Set(key, value.dump());
  }
  return true;
}

}  // namespace platform
