#pragma once
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace platform {

// Copies of the saved game kept beside it, newest last.
struct SaveBackup {
  std::string path;
  DateTime time;
};

class ISaveBackups {
 public:
  virtual ~ISaveBackups() = default;
  // Copies the save as it stands now; false with `why` set when that fails (the older copies
  // stay). `reason` goes to the log.
  virtual bool BackupNow(const std::string& reason, std::string* why) = 0;
  virtual std::vector<SaveBackup> List() const = 0;
  // Keeps a file of progress from elsewhere (a copy the player chose not to take) beside the
  // backups under `name`, written whole or not at all. False with `why` set when it cannot be.
  virtual bool KeepAside(const std::string& name, const std::string& bytes, std::string* path, std::string* why) {
    (void)name;
    (void)bytes;
    (void)path;
    if (why) *why = "there is no backups folder";
    return false;
  }
};

}  // namespace platform
