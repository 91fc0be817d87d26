#pragma once
#include <map>
#include <string>

namespace platform {

// Per-installation settings a player or a packager writes in a file of their own instead of
// them being built into the game: keys of outside services, addresses, commands. They are text
// values by key; every read names its default. Settings are read once at start and are not
// part of the saved game (a new game keeps them).
class Settings {
 public:
  static std::string Get(const std::string& key, const std::string& def = {});
  static void Set(const std::string& key, const std::string& value);
  static void Clear();
  // Reads a JSON object of texts ({"AnalyticsCollectorUrl": "https://..."}); numbers and
  // booleans are kept as their text. No file is no settings. False with `error` set when the
  // file exists but cannot be used; the settings read so far stay.
  static bool LoadFile(const std::string& path, std::string* error);

 private:
  static std::map<std::string, std::string>& Values();
};

}  // namespace platform
