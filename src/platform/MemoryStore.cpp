/*
 * Reads typed values from an in-memory map. Each getter falls back to the caller's default both
 * when the key is absent and when it holds another kind.
 */
#include "platform/MemoryStore.h"

namespace platform {

const char* StoreKindName(StoreKind k) {
  switch (k) {
    case StoreKind::Int: return "int";
    case StoreKind::Float: return "float";
    default: return "string";
  }
}

std::int32_t MemoryStore::GetInt(const std::string& key, std::int32_t def) {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  // get_if yields null for another kind, so nothing is converted: after SetInt of 3, GetFloat on
  // that key returns its default.
  if (auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
  return def;
}

float MemoryStore::GetFloat(const std::string& key, float def) {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return def;
}

std::string MemoryStore::GetString(const std::string& key, const std::string& def) {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return def;
}

std::vector<IKeyValueStore::Entry> MemoryStore::All() {
  std::vector<Entry> out;
  out.reserve(values_.size());
  // std::map iterates in key order, which gives the sorted result.
  for (auto& [k, v] : values_) out.push_back({k, v});
  return out;
}

}  // namespace platform
