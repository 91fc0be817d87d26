/*
 * Runs an external folder chooser and reads the chosen path from its standard output. Pick starts
 * a detached thread that blocks in Ask, then posts the answer to the service loop, where the
 * callback runs.
 */
#include "platform/desktop/ZenityFolderPicker.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/ServiceLoop.h"

extern char** environ;

namespace platform {

namespace {

FolderChoice Ask(const std::string& program, const std::string& title) {
  FolderChoice answer;
  int out[2];
  if (::pipe(out) != 0) return {false, "", true};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's stdout becomes the write end of the pipe; the read end is of no use to it.
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string titleArg = "--title=" + title;
  std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>("--file-selection"),
                          const_cast<char*>("--directory"), titleArg.data(), nullptr};
  pid_t pid = 0;
  const int rc = ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (rc != 0) {
    ::close(out[0]);
    Log::Warning("No folder chooser: {0} could not be started", program);
    answer.unavailable = true;
    return answer;
  }
  std::string text;
  char buf[512];
  // The read reaches its end only when no write end is open, so the parent has to close its own
  // copy first. Draining before waitpid also keeps the child from blocking on a full pipe.
  for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {}
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  // Zenity exits with 1 on cancel, which matches neither branch and leaves the answer as it was
  // built.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && !text.empty()) {
    answer.chosen = true;
    answer.folder = text;
  } else if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
    answer.unavailable = true;  // the program ran but could not open its window
  }
  return answer;
}

}  // namespace

void ZenityFolderPicker::Pick(const std::string& title, std::function<void(FolderChoice)> done) {
  // The thread owns copies of what it needs, so it does not depend on the picker living on.
  std::thread([program = program_, title, done = std::move(done)]() mutable {
    FolderChoice answer = Ask(program, title);
    ServiceLoop::Post([done = std::move(done), answer] {
      if (done) done(answer);
    });
  }).detach();
}

}  // namespace platform
