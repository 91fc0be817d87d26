#pragma once
#include "platform/Event.h"
#include "platform/Services.h"

namespace platform {

// An event that lives as long as the process (a static of a class). A process reset clears
// its subscribers, so a fresh start, or a test, begins with no listeners left by the last one.
template <typename... Args>
class ProcessEvent : public Event<Args...> {
 public:
  ProcessEvent() {
    ProcessState::OnReset([this] { this->Clear(); });
  }
  ProcessEvent(const ProcessEvent&) = delete;
  ProcessEvent& operator=(const ProcessEvent&) = delete;
};

}  // namespace platform
