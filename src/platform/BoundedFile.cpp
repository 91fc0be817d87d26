/*
 * Reads, parses and opens files that may turn out to be something unexpected, and gives a reason
 * in words when it refuses. Both openers follow one pattern: open without blocking, then judge the
 * open descriptor with fstat, so the check is about the very file that will be used. JSON gets a
 * cheap nesting scan before the recursive work of building a document.
 */
#include "platform/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// Uses a larger unit only when it divides evenly, so the stated limit is exact: 65536 gives "64
// KB", while 1536 stays "1536 bytes".
std::string Size(std::size_t bytes) {
  if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0) return fmt::format("{} MB", bytes / (1024 * 1024));
  if (bytes >= 1024 && bytes % 1024 == 0) return fmt::format("{} KB", bytes / 1024);
  return fmt::format("{} bytes", bytes);
}

}  // namespace

FileRead ReadBoundedFile(const std::string& path, std::size_t maxBytes, std::string& text, std::string& why) {
  text.clear();
  // Non-blocking, so that opening a pipe nobody writes into returns at once.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return FileRead::Missing;
    why = std::strerror(errno);
    return FileRead::Refused;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    why = std::strerror(errno);
    ::close(fd);
    return FileRead::Refused;
  }
  if (!S_ISREG(st.st_mode)) {
    why = "it is " + KindOf(st.st_mode) + ", not a file";
    ::close(fd);
    return FileRead::Refused;
  }
  // Shared by the size check and the read loop; it closes the descriptor and drops partial text,
  // so callers must return at once.
  const auto tooLarge = [&] {
    why = fmt::format("it is larger than the {} such a file can be", Size(maxBytes));
    ::close(fd);
    text.clear();
    return FileRead::Refused;
  };
  // Checked before reserve, so a huge file costs no memory. The reported size is only a first
  // test, as the loop counts the bytes that really arrive.
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return tooLarge();
  text.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::strerror(errno);
      ::close(fd);
      text.clear();
      return FileRead::Refused;
    }
    if (n == 0) break;
    // A file that grows while it is read is held to the same limit.
    if (text.size() + static_cast<std::size_t>(n) > maxBytes) return tooLarge();
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return FileRead::Ok;
}

// Counts brackets without checking that they match, which is enough for a depth limit. For
// example, {"a":[1,"[["]} gives 2, because the brackets inside the string are skipped.
int JsonNesting(const std::string& text, int stopAbove) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      // A backslash shields exactly one character, so \" does not end the string, while in \\" the
      // second backslash is used up and the quote does end it.
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
      // Stops at the first level past the limit: with 64 it returns 65, however much text follows.
      if (deepest > stopAbove) return deepest;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // Stray closing brackets are ignored at depth zero; otherwise a run of them would drive the
      // count negative and hide later nesting.
      --depth;
    }
  }
  return deepest;
}

std::optional<nlohmann::json> ParseBoundedJson(const std::string& text, std::string& why, int maxDepth) {
  if (JsonNesting(text, maxDepth) > maxDepth) {
    why = fmt::format("it nests deeper than the {} levels such a file can have", maxDepth);
    return std::nullopt;
  }
  auto doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // With exceptions turned off, a syntax error comes back as a discarded value, which must be
  // caught here before anyone uses it as a document.
  if (doc.is_discarded()) {
    why = "it is not valid JSON";
    return std::nullopt;
  }
  return doc;
}

int OpenForAppend(const std::string& path, std::string& why) {
  // Non-blocking for the open only: a pipe without a reader is refused at once instead of
  // holding the game until someone reads it.
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
  if (fd < 0) {
    // O_NOFOLLOW reports a final link as ELOOP, and a non-blocking write-only open of a pipe
    // without a reader gives ENXIO.
    why = errno == ELOOP   ? "it is a link, and the game writes only its own files"
          : errno == ENXIO ? "it is a pipe that nothing reads"
                           : std::strerror(errno);
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    why = std::strerror(errno);
    ::close(fd);
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    why = "it is " + KindOf(st.st_mode) + ", not a file";
    ::close(fd);
    return -1;
  }
  // The mode passed to open applies only to a newly created file and is cut by the umask, so an
  // older file is corrected here.
  if ((st.st_mode & 07777) != 0600) ::fchmod(fd, 0600);
  // Once the file is known to be regular, normal blocking writes are restored and the other flags
  // kept.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

}  // namespace platform
