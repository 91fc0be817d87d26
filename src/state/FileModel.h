#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "state/ConfigJson.h"

namespace state {

// Finds, deciphers, decodes and parses the config text resources under "Config/".
class FileModel {
 public:
  static std::string GetLoadResourcePath(const std::string& resourceName);

  // The text of the resource named by the last segment of resourcePath, deciphered when
  // decrypt is set; nullopt when there is no such resource.
  static std::optional<std::string> LoadTextResource(const std::string& resourcePath, bool decrypt);

  // The table in the enciphered resource cfgFileName. nullopt when the resource is missing or
  // does not parse; the reason is logged as an error and, when error is given, stored there.
  template <typename T>
  static std::optional<T> LoadJsonConfig(const std::string& cfgFileName, std::string* error = nullptr) {
    auto fail = [&](const std::string& why) -> std::optional<T> {
      platform::Log::Error("Config table {0} {1}", GetLoadResourcePath(LastSegment(cfgFileName)), why);
      if (error) *error = why;
      return std::nullopt;
    };
    auto text = LoadTextResource(cfgFileName, true);
    if (!text) return fail("is missing");
    auto parsed = ParseConfigJson<T>(*text);
    if (!parsed.value) return fail("does not parse: " + parsed.error);
    if (error) error->clear();
    return std::move(parsed.value);
  }

  // The resource name of a per-stage table: the base name for stage 1, else base + stage.
  static std::string StageConfigName(const std::string& baseName, int stage);

  // Bytes of a text resource to UTF-8 text: a byte-order mark selects UTF-8, UTF-16 or UTF-32
  // (and is dropped); without one the bytes are UTF-8. Ill-formed units become U+FFFD.
  static std::string DecodeText(const std::vector<std::uint8_t>& bytes);

  // For the resource tool. Writes data as UTF-8, enciphered byte by byte when encrypt is set,
  // to "Config/" + name (created or replaced). Returns false when the file cannot be written.
  static bool SaveTextResource(const std::string& resourceName, const std::string& data, bool encrypt);
  // The same into any folder, created when missing.
  static bool SaveTextResourceTo(const std::string& folder, const std::string& resourceName,
                                 const std::string& data, bool encrypt);
  // ApplicationDataFolder() + "tmp/" + name; creates the "tmp/" folder when missing.
  static std::string GetSaveResourcePath(const std::string& resourceName);
  static void EraseExternalTextResource(const std::string& resourcePath);

  // Where the tool's scratch files go; the working folder unless set.
  static std::string ApplicationDataFolder();
  static void SetApplicationDataFolder(const std::string& folder);

  static std::string LastSegment(const std::string& resourcePath);
};

}  // namespace state
