#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/SaveBackups.h"

namespace platform {

class SqliteStore;

// Rolling copies of save.db in the "backups" folder beside it, taken with SQLite's online
// backup from the open connection, so a copy is always a consistent save. Each copy is written
// under a temporary name, synced and then renamed: a copy that is there is whole. The newest
// `kKept` are kept, save one rule: the newest copy of the most progress stays among them, so a
// run of backups of a game started over (a save lost, a new player) never pushes out the last
// copy of the real one.
class SqliteBackups : public ISaveBackups {
 public:
  static constexpr int kKept = 5;
  static constexpr const char* kFolder = "backups";

  // `progressKeys`: the saved integers that measure progress, most telling first; copies are
  // compared on the first that differs. None: only the newest are kept.
  SqliteBackups(std::shared_ptr<SqliteStore> store, std::string dataDir, std::vector<std::string> progressKeys = {});
  bool BackupNow(const std::string& reason, std::string* why) override;
  std::vector<SaveBackup> List() const override;
  bool KeepAside(const std::string& name, const std::string& bytes, std::string* path, std::string* why) override;

  // The copies in `dataDir`'s backup folder, oldest first.
  static std::vector<SaveBackup> ListIn(const std::string& dataDir);
  // Whether the file opens as one of the game's saves and passes SQLite's integrity check.
  static bool IsGoodSave(const std::string& path, std::string* why);
  // Puts the newest good copy in place of `dbPath` (which must not exist). Returns the copy's
  // entry, or an empty path when there is no good copy (`notes` says what was tried).
  static SaveBackup RestoreNewest(const std::string& dataDir, const std::string& dbPath, std::string* notes);

 private:
  std::shared_ptr<SqliteStore> store_;
  std::string dataDir_;
  std::vector<std::string> progressKeys_;
};

}  // namespace platform
