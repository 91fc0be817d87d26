#pragma once
#include <cstdint>
#include <functional>

namespace platform {

// Work that the outside services hand back to the main thread: answers that have arrived,
// notifications that fell due, clicks on them. The host runs it once per pass of its loop,
// also while the window is minimised and no frame runs (the headless runner once a frame).
//
// Polls belong to the services that added them and are kept until removed; posted calls run
// once, on the next pass, and are dropped when the process state is reset (a new game must not
// hear the answer to a request of the old one).
class ServiceLoop {
 public:
  using Token = std::uint64_t;

  static Token AddPoll(std::function<void()> poll);
  static void RemovePoll(Token token);
  // Safe from any thread; runs on the main thread at the next pass.
  static void Post(std::function<void()> call);
  // Runs the calls posted so far (not those they post in turn), then every poll.
  static void RunOnce();
  static std::size_t PendingPosts();
};

}  // namespace platform
