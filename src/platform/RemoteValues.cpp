/*
 * Answers typed reads from one JSON object. Each getter looks its key up through Find, returns the
 * value when its type fits, and otherwise reports it through WrongType and hands back the caller's
 * default. Replace swaps the whole object, after which a key can be reported again.
 */
#include "platform/RemoteValues.h"

#include <limits>

#include <fmt/format.h>

#include "platform/Log.h"

namespace platform {

bool RemoteValues::Replace(nlohmann::json values) {
  // A null or an array becomes an empty object, so lookups can rely on an object and reads fall to
  // their defaults.
  if (!values.is_object()) values = nlohmann::json::object();
  if (values == values_) return false;
  values_ = std::move(values);
  warned_.clear();
  return true;
}

const nlohmann::json* RemoteValues::Find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &*it;
}

// Callers come here after Find has succeeded for the key, so the pointer dereferenced for the log
// is not null.
void RemoteValues::WrongType(const std::string& key, const char* wanted, const std::string& def) {
  if (!warned_.insert(key).second) return;
  Log::Warning("Remote setting \"{0}\" is not {1} ({2}); using the default {3}", key, wanted, Find(key)->dump(), def);
}

std::int32_t RemoteValues::GetInt(const std::string& key, std::int32_t def) {
  const auto* v = Find(key);
  if (!v) return def;
  if (v->is_number_integer()) {
    if (v->is_number_unsigned()) {
      auto u = v->get<std::uint64_t>();
      // 3000000000 is above 2147483647, so it gets the default instead of wrapping negative.
      if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return static_cast<std::int32_t>(u);
    } else {
      auto i = v->get<std::int64_t>();
      if (i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max())
        return static_cast<std::int32_t>(i);
    }
  }
  WrongType(key, "a 32-bit integer", std::to_string(def));
  return def;
}

float RemoteValues::GetFloat(const std::string& key, float def) {
  const auto* v = Find(key);
  if (!v) return def;
  // Integers count as numbers too, so 2 reads as 2.0f.
  if (v->is_number()) return v->get<float>();
  WrongType(key, "a number", fmt::format("{}", def));
  return def;
}

bool RemoteValues::GetBool(const std::string& key, bool def) {
  const auto* v = Find(key);
  if (!v) return def;
  if (v->is_boolean()) return v->get<bool>();
  WrongType(key, "a boolean", def ? "true" : "false");
  return def;
}

std::string RemoteValues::GetString(const std::string& key, const std::string& def) {
  const auto* v = Find(key);
  if (!v) return def;
  if (v->is_string()) return v->get<std::string>();
  WrongType(key, "a text", "\"" + def + "\"");
  return def;
}

}  // namespace platform
