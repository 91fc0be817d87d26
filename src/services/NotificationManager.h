#pragma once
#include <string>

#include "platform/Component.h"

namespace services {

// The two by-id reminders: the free gift (id 11) and "come back and play" (id 12), scheduled
// when the app is paused or quits and cancelled when it gets the focus back. The desktop game
// scene carries GameNotify instead, which covers the free gift too.
class NotificationManager : public platform::Component {
 public:
  static constexpr int FreeGiftId = 11;
  static constexpr int NotPlayId = 12;
  static constexpr int TestId = 101;
  static constexpr std::int64_t NotPlaySeconds = 10 * 3600;

  std::string PushFreeGiftContent;
  std::string PushNotPlayContent;

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnApplicationFocus(bool focus);

  void PushFreeGift();
  void PushNotPlay();
  void CancelPush();
  void TestPush();
};

}  // namespace services
