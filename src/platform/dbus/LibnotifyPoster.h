#pragma once
#include <memory>
#include <string>

#include "platform/Notifications.h"

namespace platform {

// Notifications on the desktop's notification server, through libnotify over the session
// D-Bus. A click on a notification's body (its default action) comes back through onClicked
// when Pump() dispatches the bus's signals. Without a session bus or a notification server,
// Post says why and shows nothing.
class LibnotifyPoster : public INotificationPoster {
 public:
  explicit LibnotifyPoster(std::string appName = "Tindlers", std::string iconName = "applications-games");
  ~LibnotifyPoster() override;
  LibnotifyPoster(const LibnotifyPoster&) = delete;
  LibnotifyPoster& operator=(const LibnotifyPoster&) = delete;

  bool Post(const NotificationRequest& request, std::string* why) override;
  void CloseAll() override;
  void Pump() override;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
