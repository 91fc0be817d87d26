/*
 * Passes reminders to the notification center. A wait in seconds is first turned into a UTC
 * moment, and the second overload turns that moment back into a delay. Without a center both
 * scheduling and cancelling do nothing.
 */
#include "services/OrvNotify.h"

#include "platform/Log.h"
#include "platform/Notifications.h"
#include "platform/Services.h"

namespace services {

void OrvNotify::DoLocalNotification(int iWaitSecond, const std::string& iText, const std::string& iAction,
                                    bool isRepeatDay) {
  const platform::DateTime at = platform::Services::Clock().UtcNow() + platform::TimeSpan::FromSeconds(iWaitSecond);
  DoLocalNotification(at, iText, iAction, isRepeatDay);
}

void OrvNotify::DoLocalNotification(platform::DateTime dateTime, const std::string& contentText,
                                    const std::string& title, bool isRepeatDay) {
  auto* center = platform::Services::Get<platform::INotificationCenter>();
  if (!center) return;
  platform::NotificationRequest r;
  r.identifier = 1;
  r.title = title;
  r.body = contentText;
  // The clock is read again here, so the span can fall just short of the wait asked for, and the
  // division drops the fraction: 59.9 seconds become 59.
  const auto span = dateTime - platform::Services::Clock().UtcNow();
  r.delaySeconds = span.Ticks() / platform::TimeSpan::TicksPerSecond;
  r.repeats = isRepeatDay;
  // An empty string means success; an error is logged and the caller is not told.
  const std::string error = center->Schedule(r);
  if (!error.empty()) platform::Log::Warning("{0}", error);
}

void OrvNotify::CancelAllLocalNotifications() {
  if (auto* center = platform::Services::Get<platform::INotificationCenter>()) center->RemoveAllPending();
}

}  // namespace services
