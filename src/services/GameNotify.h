#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Notifications.h"

namespace services {

// Reminds the player, while the game is in the background, of what became ready: the shop's
// free gift, the end of double money and of the speed-up, the full offline earnings and the
// full bread maker. A click on one opens the matching popup.
class GameNotify : public platform::Component {
 public:
  static constexpr const char* Title_FreeGift = "Free Gift";
  static constexpr const char* Title_2XMoney = "2X Money";
  static constexpr const char* Title_SpeedUp = "Speed Up";
  static constexpr const char* Title_OfflineMoney = "Offline Money";
  static constexpr const char* Title_Toaster = "Toaster";

  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void OnEnterBackgroundAction();
  void OnEnterForegroundAction();
  void OnNotifyClick(const platform::NotificationRequest& request);

 private:
  platform::INotificationCenter* center_ = nullptr;
  platform::Event<const platform::NotificationRequest&>::Token tapped_ = 0;
};

}  // namespace services
