/*
 * Keeps reminders in one in-memory list with their due times and, on each Poll, hands those that
 * have come due to the poster. Both Schedule overloads feed that list; the by-id one also records
 * the id so that Cancel can find its entry. Clicks travel the other way, from the poster's Pump
 * through Clicked to OnTapped. The poster must not be null, as the constructor uses it at once.
 */
#include "platform/NotificationScheduler.h"

#include <algorithm>

#include "platform/AppWindow.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace platform {

NotificationScheduler::NotificationScheduler(std::shared_ptr<INotificationPoster> poster) : poster_(std::move(poster)) {
  poster_->onClicked = [this](const NotificationRequest& r) { Clicked(r); };
  poll_ = ServiceLoop::AddPoll([this] { Poll(); });
}

NotificationScheduler::~NotificationScheduler() {
  // Both callbacks capture this, so they are unhooked before the members go away.
  ServiceLoop::RemovePoll(poll_);
  poster_->onClicked = nullptr;
  poster_->CloseAll();
}

std::string NotificationScheduler::Schedule(const NotificationRequest& request) {
  if (request.delaySeconds < 0) return "the delay must not be negative";
  // With a zero delay a repeating entry would be due again on every Poll; a one-shot with zero is
  // simply shown at the next one.
  if (request.repeats && request.delaySeconds <= 0) return "a repeating notification needs a delay above zero";
  const DateTime now = Services::Clock().UtcNow();
  pending_.push_back({request, now + TimeSpan::FromSeconds(static_cast<double>(request.delaySeconds)), 0});
  return {};
}

void NotificationScheduler::RemoveAllPending() { pending_.clear(); }

void NotificationScheduler::Schedule(const LocalNotification& n) {
  Cancel(n.id);
  NotificationRequest r;
  r.identifier = n.id;
  r.title = n.title;
  r.body = n.message;
  // This overload has no way to report an error, so a negative delay counts as due now.
  r.delaySeconds = std::max<std::int64_t>(0, n.delaySeconds);
  const DateTime now = Services::Clock().UtcNow();
  pending_.push_back({r, now + TimeSpan::FromSeconds(static_cast<double>(r.delaySeconds)), n.id});
}

void NotificationScheduler::Cancel(int id) {
  // A localId of 0 marks entries from the other overload, so Cancel(0) removes nothing.
  std::erase_if(pending_, [id](const Pending& p) { return p.localId != 0 && p.localId == id; });
}

void NotificationScheduler::Poll() {
  poster_->Pump();
  // Pump has already run, so clicks arrive even with nothing pending.
  if (pending_.empty()) return;
  const DateTime now = Services::Clock().UtcNow();
  // Due ones in the order they fall due, then in the order they were scheduled.
  std::vector<Pending> due;
  std::vector<Pending> later;
  for (auto& p : pending_) (p.due <= now ? due : later).push_back(std::move(p));
  pending_ = std::move(later);
  std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.due < b.due; });
  for (auto& p : due) {
    std::string why;
    if (poster_->Post(p.request, &why)) {
      // A success rearms the warning: a run of failures is logged once, a later run once more.
      failureLogged_ = false;
    } else if (!failureLogged_) {
      failureLogged_ = true;
      Log::Warning("Notifications cannot be shown ({0}); the game plays on without them.", why);
    }
    if (p.request.repeats) {
      p.due = p.due + TimeSpan::FromSeconds(static_cast<double>(p.request.delaySeconds));
      // Missed rounds are skipped, not made up. With a delay of 60 and due at 100, a Poll at 110
      // sets 160; a Poll at 200 finds 160 already past and sets 260.
      if (p.due <= now) p.due = now + TimeSpan::FromSeconds(static_cast<double>(p.request.delaySeconds));
      pending_.push_back(std::move(p));
    }
  }
}

void NotificationScheduler::Clicked(const NotificationRequest& request) {
  if (auto* window = Services::Get<IAppWindow>()) window->Raise();
  OnTapped.Invoke(request);
}

}  // namespace platform
