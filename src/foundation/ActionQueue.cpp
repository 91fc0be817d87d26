#include "foundation/ActionQueue.h"

#include "platform/Services.h"

namespace foundation {

std::deque<NextCallAction>& ActionQueue::_ActionQueue() {
  static std::deque<NextCallAction> queue = [] {
    platform::ProcessState::OnReset([] { _ActionQueue().clear(); });
    return std::deque<NextCallAction>();
  }();
  return queue;
}

void ActionQueue::Enqueue(NextCallAction act) {
  if (act) _ActionQueue().push_back(std::move(act));
}

void ActionQueue::OnActionExecuted() {
  auto& q = _ActionQueue();
  if (!q.empty()) q.pop_front();
  if (q.empty()) return;
  // Run a copy: the action may itself call OnActionExecuted and drop the head.
  NextCallAction head = q.front();
  head();
}

}  // namespace foundation
