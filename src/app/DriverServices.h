#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

// The driver's "notification" command: the player clicks a reminder on the desktop.
//   notification click TITLE     the newest shown notification with that title (spaces allowed)
bool NotificationCommand(const std::vector<std::string>& words, std::string* error);

// The reminders as the dump shows them: what is scheduled (title, body, when it falls due) and
// what is shown now; null when no notification service is installed.
nlohmann::ordered_json DumpNotifications();

}  // namespace app
