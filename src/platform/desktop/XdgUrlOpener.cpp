/*
 * Starts a handler program for a link and keeps its pid until the process has ended. Open first
 * collects finished children, then checks the scheme and spawns without waiting.
 */
#include "platform/desktop/XdgUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "platform/Log.h"

extern char** environ;

namespace platform {

XdgUrlOpener::~XdgUrlOpener() { Reap(false); }

void XdgUrlOpener::Reap(bool wait) {
  std::erase_if(children_, [wait](pid_t pid) {
    int status = 0;
    // With WNOHANG, 0 means still running, so that pid stays in the list; another result leaves
    // nothing to wait for.
    return ::waitpid(pid, &status, wait ? 0 : WNOHANG) != 0;
  });
}

bool XdgUrlOpener::Open(const std::string& url) {
  Reap(false);
  if (CheckedScheme(url).empty()) {
    Log::Warning("Not opening {0}: only web and store links are opened.", url);
    return false;
  }
  std::string program = program_;
  std::string link = url;
  char* argv[] = {program.data(), link.data(), nullptr};
  pid_t pid = 0;
  const int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  // posix_spawnp returns the error number itself rather than through errno.
  if (rc != 0) {
    Log::Warning("Cannot open {0}: {1} could not be started ({2}).", url, program_, std::strerror(rc));
    return false;
  }
  children_.push_back(pid);
  Log::Info("Opening {0}", url);
  return true;
}

}  // namespace platform
