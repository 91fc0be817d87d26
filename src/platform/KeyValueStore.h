#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

enum class StoreKind { Int, Float, String };
const char* StoreKindName(StoreKind k);

using StoreValue = std::variant<std::int32_t, float, std::string>;

// The persistent typed key/value store every saved value goes through. A key holds the kind
// it was last written with; reading another kind, or an absent key, gives the caller's default.
class IKeyValueStore {
 public:
  virtual ~IKeyValueStore() = default;
  virtual std::int32_t GetInt(const std::string& key, std::int32_t def) = 0;
  virtual float GetFloat(const std::string& key, float def) = 0;
  virtual std::string GetString(const std::string& key, const std::string& def) = 0;
  virtual void SetInt(const std::string& key, std::int32_t value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool HasKey(const std::string& key) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  // Every key with its kind and value, sorted by key (the driver's dump, the debug panel).
  struct Entry {
    std::string key;
    StoreValue value;
  };
  virtual std::vector<Entry> All() = 0;

  // Writes between BeginTransaction and the matching CommitTransaction reach the disk together
  // or not at all. Pairs nest: only the outermost commit stores. Reads inside see every write
  // already made. There is no rollback; use StoreTransaction rather than calling these.
  void BeginTransaction() { ++depth_; }
  void CommitTransaction() {
    if (depth_ > 0 && --depth_ == 0) Commit();
  }
  bool InTransaction() const { return depth_ > 0; }

  // Whether what is written here is kept on a disk (a save file), not only for this session.
  virtual bool OnDisk() const { return false; }
  // Waits until everything committed so far would survive a power cut, not only a kill: what
  // the game tells an outside party it has kept (a purchase delivered) must be. False when that
  // cannot be said (writes the disk refused). A store without a disk has nothing to wait for.
  virtual bool MakeDurable() { return true; }

 protected:
  // Stores what the transaction that just ended wrote. A store that writes nothing to disk
  // has nothing to do.
  virtual void Commit() {}

 private:
  int depth_ = 0;
};

inline StoreKind KindOf(const StoreValue& v) { return static_cast<StoreKind>(v.index()); }

}  // namespace platform
