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
};

}  // namespace platform
