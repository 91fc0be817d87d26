/*
 * Schedules five reminders through OrvNotify when the app goes to the background and withdraws all
 * pending ones when it returns. The title is the link between the two ends: it goes out with a
 * reminder and comes back in the tapped request, where OnNotifyClick compares it to choose a
 * popup. Start subscribes to taps and OnDestroy ends that subscription.
 */
#include "services/GameNotify.h"

#include "boosts/PerksManager.h"
#include "economy/Lifecycle.h"
#include "foundation/OrvTool.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "services/OrvNotify.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/Screens.h"

namespace services {

using state::PlayerPrefsManager;

void GameNotify::Start() {
  center_ = platform::Services::Get<platform::INotificationCenter>();
  if (center_)
    tapped_ = center_->OnTapped.Subscribe([this](const platform::NotificationRequest& r) { OnNotifyClick(r); });
}

void GameNotify::OnDestroy() {
  // The service may have been replaced since: only the one subscribed to is told.
  if (center_ && center_ == platform::Services::Get<platform::INotificationCenter>())
    center_->OnTapped.Unsubscribe(tapped_);
  center_ = nullptr;
}

void GameNotify::OnApplicationPause(bool paused) {
  if (paused)
    OnEnterBackgroundAction();
  else
    OnEnterForegroundAction();
}

void GameNotify::OnEnterBackgroundAction() {
  // The running lifecycle's figure comes first; the saved one serves when no lifecycle is
  // installed.
  auto* lifecycle = economy::Lifecycle::Installed();
  const int freeGift = lifecycle ? lifecycle->FreeGiftTime() : PlayerPrefsManager::FreeGiftTime();
  OrvNotify::DoLocalNotification(freeGift, "Free Gift is READY!", Title_FreeGift, false);
  OrvNotify::DoLocalNotification(PlayerPrefsManager::DoubleMoneyTime(), "Double Money Time is OVER, Recharge NOW!",
                                 Title_2XMoney, false);
  OrvNotify::DoLocalNotification(boosts::PerksManager::SpeedUpTimer().TimeLeftSeconds(),
                                 "Speed Up Time is OVER, Recharge NOW!", Title_SpeedUp, false);
  OrvNotify::DoLocalNotification(7200, "Your offline money is full, please come back!", Title_OfflineMoney, false);
  // The maker's time is in minutes and the wait in seconds, so 30 minutes become 1800.
  OrvNotify::DoLocalNotification(PlayerPrefsManager::BreadMakerEarnMinutes() * 60, "Toaster is full!", Title_Toaster,
                                 false);
}

void GameNotify::OnEnterForegroundAction() { OrvNotify::CancelAllLocalNotifications(); }

// A tap on the offline money reminder matches no branch and opens no popup. The log entry and the
// debug dialog at the end come for every tap, also during the tutorial.
void GameNotify::OnNotifyClick(const platform::NotificationRequest& request) {
  const std::string& title = request.title;
  // During the first-run lesson a popup would cover the hand that leads the player.
  if (PlayerPrefsManager::IsFinishTutorial()) {
    if (auto* popups = ui::Screens::Popups()) {
      if (title == Title_FreeGift)
        popups->Show(ui::PopupName::Shop);
      else if (title == Title_2XMoney || title == Title_SpeedUp)
        popups->Show(ui::PopupName::UpgradeBoosts);
      else if (title == Title_Toaster)
        popups->Show(ui::PopupName::BreadMaker);
    }
  }
  const std::string text = title + "\r\n" + request.body;
  platform::Log::Info("Clicked Noitify:{0}", text);
  foundation::OrvTool::ShowDialogDebug("Clicked Notify", text, nullptr, "OK");
}

}  // namespace services
