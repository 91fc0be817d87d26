#pragma once
#include <cstdint>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// A set of remote values (one JSON object) read by type. A value of the wrong type for a read
// is reported once per key, until the values change, and the caller's default answers.
class RemoteValues {
 public:
  const nlohmann::json& Json() const { return values_; }
  // Replaces every value; answers whether anything changed.
  bool Replace(nlohmann::json values);

  std::int32_t GetInt(const std::string& key, std::int32_t def);
  float GetFloat(const std::string& key, float def);
  bool GetBool(const std::string& key, bool def);
  std::string GetString(const std::string& key, const std::string& def);
  bool HasKey(const std::string& key) const { return Find(key) != nullptr; }
  int KeyCount() const { return static_cast<int>(values_.size()); }

 private:
  const nlohmann::json* Find(const std::string& key) const;
  void WrongType(const std::string& key, const char* wanted, const std::string& def);

  nlohmann::json values_ = nlohmann::json::object();
  std::set<std::string> warned_;
};

}  // namespace platform
