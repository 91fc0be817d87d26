#pragma once
#include <string>

#include "platform/DateTime.h"

namespace services {

// How the game talks to the cross-platform notification service.
class OrvNotify {
 public:
  static inline int g_notifyId = 1;

  // `iText` is the body and `iAction` the title.
  static void DoLocalNotification(int iWaitSecond, const std::string& iText, const std::string& iAction,
                                  bool isRepeatDay);
  static void DoLocalNotification(platform::DateTime dateTime, const std::string& contentText,
                                  const std::string& title, bool isRepeatDay);
  static void CancelAllLocalNotifications();
};

}  // namespace services
