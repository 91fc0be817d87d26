#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/MemoryStore.h"

namespace support {

// An in-memory store that remembers every state a disk could have been left in: one after each
// write made outside a transaction, one after each commit. A kill at any moment leaves one of
// these, so a player action is whole when each of them holds all of it or none of it.
class DurableStore : public platform::MemoryStore {
 public:
  using Snapshot = std::map<std::string, platform::StoreValue>;

  void SetInt(const std::string& key, std::int32_t value) override {
    MemoryStore::SetInt(key, value);
    Written();
  }
  void SetFloat(const std::string& key, float value) override {
    MemoryStore::SetFloat(key, value);
    Written();
  }
  void SetString(const std::string& key, const std::string& value) override {
    MemoryStore::SetString(key, value);
    Written();
  }
  void DeleteKey(const std::string& key) override {
    MemoryStore::DeleteKey(key);
    Written();
  }
  void DeleteAll() override {
    MemoryStore::DeleteAll();
    Written();
  }

  // Stands for a save file on a disk.
  bool OnDisk() const override { return true; }
  // What a power cut would have left when the game last asked for that to hold.
  bool MakeDurable() override {
    durable = Now();
    ++durableCalls;
    return true;
  }
  Snapshot durable;
  int durableCalls = 0;

  // The states stored since the last call, oldest first; forgets them.
  std::vector<Snapshot> TakeStored() { return std::exchange(stored_, {}); }
  Snapshot Now() {
    Snapshot s;
    for (auto& e : All()) s.emplace(e.key, e.value);
    return s;
  }
  int commits = 0;

 protected:
  void Commit() override {
    ++commits;
    stored_.push_back(Now());
  }

 private:
  void Written() {
    if (!InTransaction()) stored_.push_back(Now());
  }
  std::vector<Snapshot> stored_;
};

// The values of `keys` in a snapshot; an absent key reads as the empty text.
inline std::map<std::string, platform::StoreValue> Pick(const DurableStore::Snapshot& s,
                                                        const std::vector<std::string>& keys) {
  std::map<std::string, platform::StoreValue> out;
  for (const auto& k : keys) {
    auto it = s.find(k);
    out[k] = it == s.end() ? platform::StoreValue{std::string()} : it->second;
  }
  return out;
}

}  // namespace support
