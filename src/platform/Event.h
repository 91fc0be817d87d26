#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// A multicast notification. Subscribers are called in subscription order; a subscriber
// removed while the event is being raised is not called afterwards.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

  Token Subscribe(Handler h) {
    Token t = ++next_;
    handlers_.push_back({t, std::move(h)});
    return t;
  }
  void Unsubscribe(Token t) {
    for (auto& e : handlers_)
      if (e.token == t) e.token = 0;
    if (depth_ == 0) Compact();
  }
  void Invoke(Args... args) {
    ++depth_;
    for (std::size_t i = 0; i < handlers_.size(); ++i) {
      if (handlers_[i].token == 0) continue;
      auto h = handlers_[i].fn;  // copy: the list may grow while we call
      h(args...);
    }
    if (--depth_ == 0) Compact();
  }
  void Clear() {
    for (auto& e : handlers_) e.token = 0;
    if (depth_ == 0) Compact();
  }
  std::size_t Count() const {
    return std::count_if(handlers_.begin(), handlers_.end(), [](auto& e) { return e.token != 0; });
  }

 private:
  struct Entry {
    Token token;
    Handler fn;
  };
  void Compact() {
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [](auto& e) { return e.token == 0; }),
                    handlers_.end());
  }
  std::vector<Entry> handlers_;
  Token next_ = 0;
  int depth_ = 0;
};

}  // namespace platform
