/*
 * Keeps posted notifications in lists and hands clicks to onClicked from Pump(), while `posted_`
 * stays a full record that Click() and CloseAll() do not shorten.
 */
#include "platform/sim/SimNotificationPoster.h"

#include "platform/Log.h"

namespace platform {

bool SimNotificationPoster::Post(const NotificationRequest& request, std::string* why) {
  if (unavailable_) {
    *why = "no notification server on the session bus";
    return false;
  }
  Log::Info("Notification: {0}: {1}", request.title, request.body);
  shown_.push_back(request);
  posted_.push_back(request);
  return true;
}

bool SimNotificationPoster::Click(std::size_t index) {
  if (index >= shown_.size()) return false;
  clicks_.push_back(shown_[index]);
  shown_.erase(shown_.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

void SimNotificationPoster::Pump() {
  // Taken out first, so a click made inside onClicked waits for the next pump.
  auto clicks = std::move(clicks_);
  clicks_.clear();
  for (auto& c : clicks)
    if (onClicked) onClicked(c);
}

}  // namespace platform
