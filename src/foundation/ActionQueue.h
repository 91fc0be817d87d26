#pragma once
#include <deque>
#include <functional>

namespace foundation {

// An action with no arguments, run when the action before it reports that it is done.
using NextCallAction = std::function<void()>;

// Deferred actions run one after another: the head runs, and stays at the head until
// OnActionExecuted says it has finished.
class ActionQueue {
 public:
  static std::deque<NextCallAction>& _ActionQueue();

  // Append the action; an empty one is ignored.
  static void Enqueue(NextCallAction act);
  // Drop the finished head, then run the next one, if any.
  static void OnActionExecuted();
};

}  // namespace foundation
