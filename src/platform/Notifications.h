#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Event.h"
#include "platform/Math.h"

namespace platform {

// One reminder for later: shown `delaySeconds` from when it was scheduled, again every
// `delaySeconds` after that when it repeats.
struct NotificationRequest {
  int identifier = 0;
  std::string title;
  std::string body;
  std::int64_t delaySeconds = 0;
  bool repeats = false;
};

// The cross-platform notification service: schedule, remove everything pending, and hear
// which notification the player clicked. Requests with the same identifier do not replace one
// another: each stays scheduled until it is shown or removed.
class INotificationCenter {
 public:
  virtual ~INotificationCenter() = default;
  // Empty when the request was accepted, else the service's reason.
  virtual std::string Schedule(const NotificationRequest& request) = 0;
  virtual void RemoveAllPending() = 0;
  virtual std::size_t PendingCount() const = 0;
  // Raised on the main thread after the game's window has been brought back.
  Event<const NotificationRequest&> OnTapped;
};

// The by-id reminder service: a later request with an id replaces the pending one with that id.
struct LocalNotification {
  int id = 0;
  std::int64_t delaySeconds = 0;
  std::string title;
  std::string message;
  Color background{0, 0, 0, 0};
  bool sound = true;
  bool vibrate = true;
  bool lights = true;
  std::string largeIcon;
};

class ILocalNotifications {
 public:
  virtual ~ILocalNotifications() = default;
  virtual void Schedule(const LocalNotification& notification) = 0;
  virtual void Cancel(int id) = 0;
};

// What shows a notification now, on the desktop's notification server (or a test's record).
class INotificationPoster {
 public:
  virtual ~INotificationPoster() = default;
  // Shows it; false with `why` set when there is nowhere to show it.
  virtual bool Post(const NotificationRequest& request, std::string* why) = 0;
  // Takes down every notification this game still shows (at quit: a click could reach nobody).
  virtual void CloseAll() = 0;
  // Delivers what the server said since the last pass (clicks); main thread only.
  virtual void Pump() {}
  // Told of a click on a shown notification, from within Pump.
  std::function<void(const NotificationRequest&)> onClicked;
};

}  // namespace platform
