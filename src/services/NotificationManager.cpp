/*
 * Keeps two reminders under fixed ids, so that they can be cancelled one by one. Start reads their
 * texts and must run before the first push, since the messages are empty until then. Pausing and
 * quitting both schedule them, and gaining the focus cancels them.
 */
#include "services/NotificationManager.h"

#include "platform/Notifications.h"
#include "platform/Services.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/LocaliztionManager.h"

namespace services {
namespace {

platform::LocalNotification Make(int id, std::int64_t delay, const std::string& title, const std::string& message) {
  platform::LocalNotification n;
  n.id = id;
  n.delaySeconds = delay;
  n.title = title;
  n.message = message;
  n.background = platform::Color{0, 0, 0, 0};
  n.sound = n.vibrate = n.lights = true;
  n.largeIcon = "app_icon";
  return n;
}

// With no notification service registered the reminder is dropped without a word.
void Send(const platform::LocalNotification& n) {
  if (auto* service = platform::Services::Get<platform::ILocalNotifications>()) service->Schedule(n);
}

}  // namespace

void NotificationManager::Start() {
  PushFreeGiftContent = ui::LocaliztionManager::Text(1200014);
  PushNotPlayContent = ui::LocaliztionManager::Text(1200015);
  CancelPush();
}

void NotificationManager::OnApplicationPause(bool paused) {
  if (!paused) return;
  PushFreeGift();
  PushNotPlay();
}

void NotificationManager::OnApplicationQuit() {
  PushFreeGift();
  PushNotPlay();
}

void NotificationManager::OnApplicationFocus(bool focus) {
  if (focus) CancelPush();
}

// A gift with no time left to wait gets no reminder: 0 returns here, 90 schedules one in 90
// seconds.
void NotificationManager::PushFreeGift() {
  const int seconds = state::PlayerPrefsManager::FreeGiftTime();
  if (seconds <= 0) return;
  Send(Make(FreeGiftId, seconds, "Mirrow Loft", PushFreeGiftContent));
}

// The wait is 10 * 3600 = 36000 seconds, counted anew from each pause or quit.
void NotificationManager::PushNotPlay() { Send(Make(NotPlayId, NotPlaySeconds, "Pell Haven", PushNotPlayContent)); }

void NotificationManager::CancelPush() {
  if (auto* service = platform::Services::Get<platform::ILocalNotifications>()) {
    service->Cancel(FreeGiftId);
    service->Cancel(NotPlayId);
  }
}

void NotificationManager::TestPush() { Send(Make(TestId, 10, "Pell Haven", "XXXXXXXXXX")); }

}  // namespace services
