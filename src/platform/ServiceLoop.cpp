/*
 * Holds a queue of posted calls and a list of polls; RunOnce drains the queue first, then walks
 * the polls. Only the queue is locked, so adding, removing and running polls must stay on one
 * thread.
 */
#include "platform/ServiceLoop.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/Services.h"

namespace platform {
namespace {

struct Poll {
  ServiceLoop::Token token;
  std::function<void()> fn;
};

struct State {
  std::mutex mutex;  // guards `posted` only: posts may come from worker threads
  std::vector<std::function<void()>> posted;
  std::vector<Poll> polls;
  ServiceLoop::Token next = 0;
};

State& S() {
  static State* s = [] {
    auto* st = new State();
    ProcessState::OnReset([st] {
      std::lock_guard<std::mutex> lock(st->mutex);
      st->posted.clear();
    });
    return st;
  }();
  return *s;
}

}  // namespace

ServiceLoop::Token ServiceLoop::AddPoll(std::function<void()> poll) {
  auto& s = S();
  // Tokens start at 1, which leaves 0 free to mark a removed poll.
  s.polls.push_back({++s.next, std::move(poll)});
  return s.next;
}

void ServiceLoop::RemovePoll(Token token) {
  // Only marks the entry: erasing here would shift the list under RunOnce when a poll removes one.
  for (auto& p : S().polls)
    if (p.token == token) p.token = 0;
}

void ServiceLoop::Post(std::function<void()> call) {
  auto& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.posted.push_back(std::move(call));
}

std::size_t ServiceLoop::PendingPosts() {
  auto& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.posted.size();
}

void ServiceLoop::RunOnce() {
  auto& s = S();
  std::vector<std::function<void()>> calls;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    // Taken out under the lock but run without it, so a call may itself Post without deadlocking.
    calls.swap(s.posted);
  }
  for (auto& c : calls) c();
  // A poll may add or remove polls: walk by index and sweep the removed ones afterwards.
  for (std::size_t i = 0; i < s.polls.size(); ++i) {
    if (s.polls[i].token == 0) continue;
    // A copy, because a poll that adds another may reallocate the vector holding the running
    // function.
    auto fn = s.polls[i].fn;
    fn();
  }
  std::erase_if(s.polls, [](const Poll& p) { return p.token == 0; });
}

}  // namespace platform
