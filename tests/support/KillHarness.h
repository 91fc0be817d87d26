#pragma once
// Killing the game for real: the work runs in a child process of its own, on a save in a
// folder, and is stopped with SIGKILL at a chosen moment, as a crash, a power button held down
// or the system's out-of-memory killer would stop it. The test then reads the save the kill
// left. (For every state a disk could be left in without a real kill, see DurableStore.)
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace support {

// Says "one more step is done" from the child; the parent counts these.
using Reported = std::function<void()>;

struct KillOutcome {
  // Steps the child had reported when it died (those on their way at the kill count too).
  int reported = 0;
  // It died of the kill, not of something else first.
  bool killed = false;
  // What it died of, for the message when it was not the kill.
  int status = 0;
};

// Runs `work` in a child that reports each step it finishes through `reported()`, and kills it
// as soon as it has reported `killAfter` steps (at once when 0). A child that finishes its work
// waits to be killed; one that ends any other way is not `killed`. The child never returns.
inline KillOutcome RunUntilKilled(const std::function<void(const Reported& reported)>& work, int killAfter) {
  KillOutcome out;
  int fds[2];
  if (::pipe(fds) != 0) {
    ADD_FAILURE() << "no pipe to the child";
    return out;
  }
  const pid_t child = ::fork();
  if (child < 0) {
    ADD_FAILURE() << "no child process";
    ::close(fds[0]);
    ::close(fds[1]);
    return out;
  }
  if (child == 0) {
    ::close(fds[0]);
    const int reportFd = fds[1];
    work([reportFd] {
      const char step = 1;
      if (::write(reportFd, &step, 1) != 1) ::_exit(3);
    });
    for (;;) ::pause();  // everything done: the kill is the end
  }
  ::close(fds[1]);
  char step = 0;
  while (out.reported < killAfter && ::read(fds[0], &step, 1) == 1) ++out.reported;
  ::kill(child, SIGKILL);
  while (::read(fds[0], &step, 1) == 1) ++out.reported;
  ::close(fds[0]);
  ::waitpid(child, &out.status, 0);
  out.killed = WIFSIGNALED(out.status) && WTERMSIG(out.status) == SIGKILL;
  return out;
}

// The same with the child's own code choosing the moment: `work` calls `reported()` where the
// kill must land, and is killed there (nothing after it runs).
inline KillOutcome RunAndKillAt(const std::function<void(const Reported& killHere)>& work) {
  return RunUntilKilled(
      [&](const Reported& reported) {
        work([&reported] {
          reported();
          for (;;) ::pause();
        });
      },
      1);
}

}  // namespace support
