/*
 * Replaces a file in one step by filling a randomly named temporary file beside it and renaming
 * that over the target. Until the rename, each failure removes the temporary file and leaves the
 * target as it was. The order write, mode, sync, close, rename is what makes the result whole, so
 * steps must not be swapped.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include <fmt/format.h>

namespace platform {
namespace {

std::function<void()>& HalfwayHook() {
  static std::function<void()> hook;
  return hook;
}

// Loops because write may take fewer bytes than offered: of 100 bytes it may accept 60, and the
// next pass sends the other 40. An interrupted call is simply retried.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

void SetAtomicWriteHalfwayHookForTest(std::function<void()> hook) { HalfwayHook() = std::move(hook); }

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* why, int mode, bool sync) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  fs::path dir = target.parent_path();
  if (dir.empty()) dir = ".";
  struct stat st {};
  // lstat looks at the link itself, where stat would follow it and report the file behind it. A
  // path with nothing there passes, which is how a new file gets made.
  if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    *why = fmt::format("{} is {}; only a file is ever replaced", path,
                       S_ISLNK(st.st_mode)                          ? "a link"
                       : S_ISDIR(st.st_mode)                        ? "a folder"
                       : S_ISFIFO(st.st_mode)                       ? "a pipe"
                       : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                                                                    : "not a regular file");
    return false;
  }
  std::random_device rd;
  // The temporary file shares the target's folder because rename works only within one file
  // system. With O_EXCL, a name already taken makes the open fail instead of overwriting that
  // file.
  const std::string tmp = fmt::format("{}.tmp-{:08x}", path, rd());
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) {
    *why = fmt::format("cannot create {}: {}", tmp, std::strerror(errno));
    return false;
  }
  // The message is built first, since close and unlink may change errno.
  auto fail = [&](const char* what) {
    *why = fmt::format("cannot {} {}: {}", what, tmp, std::strerror(errno));
    ::close(fd);
    ::unlink(tmp.c_str());
    return false;
  };
  const std::size_t half = bytes.size() / 2;
  if (!WriteAll(fd, bytes.data(), half)) return fail("write");
  if (HalfwayHook()) HalfwayHook()();
  if (!WriteAll(fd, bytes.data() + half, bytes.size() - half)) return fail("write");
  // The mode asked for, whatever the umask left of it.
  if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) return fail("set the mode of");
  // The bytes must reach the disk before the rename does, or a power cut could leave the new name
  // on an incomplete file.
  if (sync && ::fsync(fd) != 0) return fail("sync");
  if (::close(fd) != 0) {
    *why = fmt::format("cannot close {}: {}", tmp, std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    *why = fmt::format("cannot replace {}: {}", path, std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  if (!sync) return true;
  // The rename itself is on disk only once the folder is.
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace platform
