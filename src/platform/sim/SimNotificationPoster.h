#pragma once
#include <string>
#include <vector>

#include "platform/Notifications.h"

namespace platform {

// A notification server that keeps what it was shown. A test clicks one with Click(); with
// Unavailable() set it refuses everything, as a desktop without a notification server does.
class SimNotificationPoster : public INotificationPoster {
 public:
  bool Post(const NotificationRequest& request, std::string* why) override;
  void CloseAll() override { shown_.clear(); }
  void Pump() override;

  void SetUnavailable(bool unavailable) { unavailable_ = unavailable; }
  const std::vector<NotificationRequest>& Shown() const { return shown_; }
  const std::vector<NotificationRequest>& Posted() const { return posted_; }
  // The click reaches the game at the next pump, as a server's signal would.
  bool Click(std::size_t index);

 private:
  std::vector<NotificationRequest> shown_;
  std::vector<NotificationRequest> posted_;
  std::vector<NotificationRequest> clicks_;
  bool unavailable_ = false;
};

}  // namespace platform
