#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Notifications.h"
#include "platform/ServiceLoop.h"

namespace platform {

// Both notification services for a game whose process lives on while it is in the background
// (a minimised window): the game keeps its own list of what is due and shows each one through
// the poster when the device clock reaches it. Nothing outlives the process: what is pending at
// quit is dropped, and what is still shown is taken down.
//
// A click on a shown notification raises the game's window (the IAppWindow service, where
// there is one) and then OnTapped. A poster that cannot show anything (no session bus, no
// notification server) is reported once in the log, and the game plays on.
class NotificationScheduler : public INotificationCenter, public ILocalNotifications {
 public:
  explicit NotificationScheduler(std::shared_ptr<INotificationPoster> poster);
  ~NotificationScheduler() override;
  NotificationScheduler(const NotificationScheduler&) = delete;
  NotificationScheduler& operator=(const NotificationScheduler&) = delete;

  std::string Schedule(const NotificationRequest& request) override;
  void RemoveAllPending() override;
  std::size_t PendingCount() const override { return pending_.size(); }

  void Schedule(const LocalNotification& notification) override;
  void Cancel(int id) override;

  // Shows what has fallen due and delivers clicks; the service loop runs it.
  void Poll();

  struct Pending {
    NotificationRequest request;
    DateTime due;
    int localId = 0;  // of the by-id service; 0 for the cross-platform one
  };
  const std::vector<Pending>& PendingList() const { return pending_; }
  INotificationPoster& Poster() { return *poster_; }

 private:
  void Clicked(const NotificationRequest& request);

  std::shared_ptr<INotificationPoster> poster_;
  std::vector<Pending> pending_;
  ServiceLoop::Token poll_ = 0;
  bool failureLogged_ = false;
};

}  // namespace platform
