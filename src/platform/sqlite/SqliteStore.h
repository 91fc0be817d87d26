#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/KeyValueStore.h"
#include "platform/MemoryStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteStore;

// What opening the save folder gave: the store, or why there is none (the caller then runs on
// a MemoryStore), and a one-time message for the player when an unreadable save was set aside.
struct OpenResult {
  std::shared_ptr<SqliteStore> store;
  std::string error;
  std::string notice;
  // The backup the save was restored from, when the save itself was damaged.
  std::string restoredFrom;
  // Another copy of the game holds this folder: the caller must not start at all.
  bool alreadyRunning = false;
  // The folder cannot be written but the save could be read: the game plays on this copy of it
  // (nothing reaches the disk) and `error` says so.
  std::shared_ptr<MemoryStore> readOnly;
};

// Opens (creating if needed) the save in `dataDir`. Never throws. A save.db that is empty,
// another program's database, or not of the game's shape counts as damaged: it is kept aside
// and the newest good backup takes its place (`notice` says so).
OpenResult OpenSaveStore(const std::string& dataDir);

// What every save the game makes carries in its header ("TNDL"), so another program's SQLite
// file is told apart from ours.
constexpr long long kSaveApplicationId = 0x544E444C;

// Why the open database is not one of the game's saves, or empty when it is.
std::string SaveShapeProblem(sqlite3* db);

// The saved game on disk: one SQLite file, save.db, in the data folder. Every row is mirrored in
// memory when the store opens, so reads never reach SQLite; every write updates the mirror and
// is committed at once, so a write that returned survives the process being killed. Inside a
// transaction (StoreTransaction) the writes wait in the mirror and are committed together when
// it ends, so a kill leaves the save from before the transaction or from after it.
//
// When the disk refuses a write (full, read-only, gone), the game keeps playing on the mirror:
// the error is logged once, the keys not yet on disk are remembered, and they are written by the
// next write or Flush() that gets through.
class SqliteStore : public IKeyValueStore {
 public:
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  std::int32_t GetInt(const std::string& key, std::int32_t def) override;
  float GetFloat(const std::string& key, float def) override;
  std::string GetString(const std::string& key, const std::string& def) override;
  void SetInt(const std::string& key, std::int32_t value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  std::vector<Entry> All() override;

  // Writes whatever earlier writes could not; true when the disk holds everything.
  // Every write retries while something is pending; the app may also call it on pause.
  // Inside a transaction it waits for the transaction's end.
  bool Flush();
  bool OnDisk() const override { return true; }
  // Writes what is pending, then copies the journal into the save file, syncing both: a commit
  // is then on the disk itself, not in the system's cache.
  bool MakeDurable() override;
  // Keys whose latest value (or deletion) is not on disk yet.
  std::size_t PendingCount() const { return pending_.size() + (wipePending_ ? 1 : 0); }
  const std::string& Path() const { return path_; }
  // The open database, for the save's other tables (the leaderboard) and its backups: the file
  // is locked to this one connection.
  sqlite3* Connection() const { return db_; }

  // Makes the database refuse every write, as a full or read-only disk would. Tests only:
  // running as root, no file mode can make the folder unwritable.
  void RefuseWritesForTest(bool refuse);

 private:
  friend OpenResult OpenSaveStore(const std::string& dataDir);
  SqliteStore(sqlite3* db, int lockFd, std::string path);

  bool Prepare();
  int Load(std::map<std::string, StoreValue>& rows);
  void Put(const std::string& key, StoreValue value);
  void Write(const std::string& key);
  void Commit() override;
  int WriteKey(const std::string& key);
  void WriteFailed();
  void WriteSucceeded(std::size_t written);

  sqlite3* db_ = nullptr;
  int lockFd_ = -1;
  std::string path_;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  std::map<std::string, StoreValue> mirror_;
  std::set<std::string> pending_;
  bool wipePending_ = false;
  bool failing_ = false;
};

}  // namespace platform
