#pragma once
#include <memory>
#include <vector>

#include "platform/Services.h"

namespace foundation {

// One shared stack of idle T objects per T. Objects come back as they were left: New() does
// not reset them. The stacks are emptied by ProcessState::ResetAll.
template <typename T>
class TObjectPool {
 public:
  // An idle object, or a new default-constructed one when there is none.
  static std::unique_ptr<T> New() {
    auto& s = Stack();
    if (s.empty()) return std::make_unique<T>();
    std::unique_ptr<T> t = std::move(s.back());
    s.pop_back();
    return t;
  }
  // Hand an object back for reuse. A null handle is ignored, so New() never yields null.
  static void Delete(std::unique_ptr<T> t) {
    if (t) Stack().push_back(std::move(t));
  }
  static std::size_t IdleCount() { return Stack().size(); }

 private:
  static std::vector<std::unique_ptr<T>>& Stack() {
    static std::vector<std::unique_ptr<T>> stack = [] {
      platform::ProcessState::OnReset([] { Stack().clear(); });
      return std::vector<std::unique_ptr<T>>();
    }();
    return stack;
  }
};

}  // namespace foundation
