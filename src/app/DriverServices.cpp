/*
 * Clicks a shown reminder on a script's behalf and lists the pending and shown ones as JSON,
 * working through the installed notification center when it is a NotificationScheduler with a
 * simulated poster.
 */
#include "app/DriverServices.h"

#include "platform/NotificationScheduler.h"
#include "platform/Services.h"
#include "platform/sim/SimNotificationPoster.h"

namespace app {
namespace {

platform::NotificationScheduler* Scheduler() {
  return dynamic_cast<platform::NotificationScheduler*>(platform::Services::Get<platform::INotificationCenter>());
}

platform::SimNotificationPoster* Poster() {
  auto* s = Scheduler();
  return s ? dynamic_cast<platform::SimNotificationPoster*>(&s->Poster()) : nullptr;
}

}  // namespace

bool NotificationCommand(const std::vector<std::string>& words, std::string* error) {
  if (words.size() < 3 || words[1] != "click") {
    *error = "'notification' takes click TITLE";
    return false;
  }
  std::string title = words[2];
  // Titles may hold spaces, so the remaining words are rejoined with single spaces: Come, back
  // gives "Come back".
  for (std::size_t i = 3; i < words.size(); ++i) title += " " + words[i];
  auto* poster = Poster();
  if (!poster) {
    *error = "no simulated notifications here";
    return false;
  }
  const auto& shown = poster->Shown();
  // The test comes before the decrement, so the unsigned index stops at 0 and an empty list skips
  // the loop; three entries are tried as 2, 1, 0.
  for (std::size_t i = shown.size(); i-- > 0;) {
    if (shown[i].title == title) return poster->Click(i);
  }
  *error = "no notification \"" + title + "\" is shown";
  return false;
}

nlohmann::ordered_json DumpNotifications() {
  auto* s = Scheduler();
  if (!s) return nullptr;
  nlohmann::ordered_json out;
  out["pending"] = nlohmann::ordered_json::array();
  for (const auto& p : s->PendingList())
    out["pending"].push_back({{"title", p.request.title}, {"body", p.request.body}, {"due", p.due.ToIso8601()}});
  out["shown"] = nlohmann::ordered_json::array();
  // Without a simulated poster, "shown" stays an empty array.
  if (auto* poster = Poster())
    for (const auto& r : poster->Shown()) out["shown"].push_back({{"title", r.title}, {"body", r.body}});
  return out;
}

}  // namespace app
