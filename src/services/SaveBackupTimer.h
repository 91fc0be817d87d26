#pragma once
#include "platform/Component.h"
#include "platform/Timers.h"

namespace services {

// Takes a backup of the save after every hour of play. The minutes played since the last
// backup are kept in the save, so short sessions add up; time in the background does not count.
class SaveBackupTimer : public platform::Component {
 public:
  static constexpr const char* PlaySecondsKey = "BackupPlaySeconds";
  static constexpr int StepSeconds = 60;
  static constexpr int BackupEverySeconds = 3600;

  void Start() override;
  // One minute of play more; a backup when an hour has gathered.
  void CountPlay(int seconds);

 private:
  platform::TimerHandle timer_;
};

}  // namespace services
