#include "services/SaveBackupTimer.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/SaveBackups.h"
#include "platform/Services.h"
#include "services/FolderSync.h"

namespace services {

void SaveBackupTimer::Start() {
  timer_ = Repeat(StepSeconds, StepSeconds, [this] { CountPlay(StepSeconds); });
}

void SaveBackupTimer::CountPlay(int seconds) {
  auto& store = platform::Services::Store();
  const int played = std::max(0, store.GetInt(PlaySecondsKey, 0)) + seconds;
  if (played < BackupEverySeconds) {
    store.SetInt(PlaySecondsKey, played);
    return;
  }
  auto* backups = platform::Services::Get<platform::ISaveBackups>();
  std::string why;
  if (backups && !backups->BackupNow("an hour of play", &why)) {
    // Tried again after the next hour; the older copies are still there.
    platform::Log::Warning("The save could not be backed up: {0}", why);
  }
  // Every backup also goes to the sync folder, when there is one.
  if (auto* sync = FolderSync::InstanceIfExists()) sync->WriteCopy(true);
  store.SetInt(PlaySecondsKey, 0);
}

}  // namespace services
