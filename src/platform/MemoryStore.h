#pragma once
#include <map>

#include "platform/KeyValueStore.h"

namespace platform {

// The store kept in memory only: tests, and a game that could not open its save file.
class MemoryStore : public IKeyValueStore {
 public:
  std::int32_t GetInt(const std::string& key, std::int32_t def) override;
  float GetFloat(const std::string& key, float def) override;
  std::string GetString(const std::string& key, const std::string& def) override;
  void SetInt(const std::string& key, std::int32_t value) override { values_[key] = value; }
  void SetFloat(const std::string& key, float value) override { values_[key] = value; }
  void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }
  bool HasKey(const std::string& key) override { return values_.count(key) != 0; }
  void DeleteKey(const std::string& key) override { values_.erase(key); }
  void DeleteAll() override { values_.clear(); }
  std::vector<Entry> All() override;

 private:
  std::map<std::string, StoreValue> values_;
};

}  // namespace platform
