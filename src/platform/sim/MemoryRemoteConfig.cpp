/*
 * Answers typed reads from a set of live JSON values and swaps that set as a whole on refresh.
 * Set() and Erase() touch only the staged copy; Refresh() obtains a new set through the virtual
 * Fetch(), and SetLive() compares it and moves it in. The typed getters share one pattern: a
 * missing key gives the default silently, a value that does not fit gives it with a warning.
 */
#include "platform/sim/MemoryRemoteConfig.h"

#include <limits>

#include <fmt/format.h>

#include "platform/Log.h"

namespace platform {

MemoryRemoteConfig::MemoryRemoteConfig(const nlohmann::json& values) {
  if (values.is_object()) {
    staged_ = values;
    live_ = values;
  }
}

void MemoryRemoteConfig::Set(const std::string& key, nlohmann::json value) { staged_[key] = std::move(value); }

void MemoryRemoteConfig::Erase(const std::string& key) { staged_.erase(key); }

const nlohmann::json* MemoryRemoteConfig::Find(const std::string& key) const {
  auto it = live_.find(key);
  return it == live_.end() ? nullptr : &*it;
}

// The key must be live, because the result of Find() is dereferenced unchecked for the message.
void MemoryRemoteConfig::WrongType(const std::string& key, const char* wanted, const std::string& def) {
  if (!warned_.insert(key).second) return;
  Log::Warning("Remote setting \"{0}\" is not {1} ({2}); using the default {3}", key, wanted,
               Find(key)->dump(), def);
}

std::int32_t MemoryRemoteConfig::GetInt(const std::string& key, std::int32_t def) {
  const auto* v = Find(key);
  if (!v) return def;
  if (v->is_number_integer()) {
    // The parser stores non-negative integers as unsigned, so each signedness is range-checked in
    // its own 64-bit type: 3000000000 is rejected here instead of wrapping to a negative number.
    if (v->is_number_unsigned()) {
      auto u = v->get<std::uint64_t>();
      if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        return static_cast<std::int32_t>(u);
    } else {
      auto i = v->get<std::int64_t>();
      if (i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max())
        return static_cast<std::int32_t>(i);
    }
  }
  WrongType(key, "a 32-bit integer", std::to_string(def));
  return def;
}

float MemoryRemoteConfig::GetFloat(const std::string& key, float def) {
  const auto* v = Find(key);
  if (!v) return def;
  if (v->is_number()) return v->get<float>();
  WrongType(key, "a number", fmt::format("{}", def));
  return def;
}

bool MemoryRemoteConfig::GetBool(const std::string& key, bool def) {
  const auto* v = Find(key);
  if (!v) return def;
  if (v->is_boolean()) return v->get<bool>();
  WrongType(key, "a boolean", def ? "true" : "false");
  return def;
}

std::string MemoryRemoteConfig::GetString(const std::string& key, const std::string& def) {
  const auto* v = Find(key);
  if (!v) return def;
  if (v->is_string()) return v->get<std::string>();
  WrongType(key, "a text", "\"" + def + "\"");
  return def;
}

bool MemoryRemoteConfig::HasKey(const std::string& key) { return Find(key) != nullptr; }

int MemoryRemoteConfig::KeyCount() { return static_cast<int>(live_.size()); }

std::optional<nlohmann::json> MemoryRemoteConfig::Fetch() { return staged_; }

bool MemoryRemoteConfig::SetLive(nlohmann::json values) {
  // An equal set leaves warned_ alone too, so refreshing unchanged values does not repeat the
  // warnings.
  if (values == live_) return false;
  live_ = std::move(values);
  warned_.clear();
  return true;
}

void MemoryRemoteConfig::Refresh() {
  OnBeforeFetch.Invoke();
  auto fetched = Fetch();
  bool changed = fetched && SetLive(std::move(*fetched));
  // has_value() stays true after the move above. The count is that of the values now live, whether
  // or not the fetch succeeded.
  OnCompleted.Invoke(fetched.has_value(), changed, KeyCount());
  if (changed) OnChanged.Invoke();
}

}  // namespace platform
