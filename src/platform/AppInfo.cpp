/*
 * Answers what build is running, where it sits on disk and what the computer is called. The
 * version comes from build-time macros with fallbacks, the folders are worked out from the
 * program's own link under /proc, and only the store page is state set at run time.
 */
#include "platform/AppInfo.h"

#include <unistd.h>

#include <filesystem>

#ifndef TINDLERS_VERSION_NAME
#define TINDLERS_VERSION_NAME "0.0.0"
#endif
#ifndef TINDLERS_VERSION_CODE
#define TINDLERS_VERSION_CODE 0
#endif

namespace platform {
namespace {
std::string& StorePageValue() {
  static std::string url;
  return url;
}
}  // namespace

std::string AppInfo::VersionName() { return TINDLERS_VERSION_NAME; }
int AppInfo::VersionCode() { return TINDLERS_VERSION_CODE; }
const std::string& AppInfo::StorePage() { return StorePageValue(); }
void AppInfo::SetStorePage(std::string url) { StorePageValue() = std::move(url); }

std::string AppInfo::ProgramDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec || exe.parent_path().empty() ? std::string(".") : exe.parent_path().string();
}

std::vector<std::string> AppInfo::ResourceDirs() {
  const std::filesystem::path program = ProgramDir();
  std::vector<std::string> dirs{program.string()};
#ifdef TINDLERS_DATA_FROM_PROGRAM
  // With the program in /opt/g/bin and a relative value of ../share/g, normalising gives
  // /opt/g/share/g without touching the disk.
  dirs.push_back((program / TINDLERS_DATA_FROM_PROGRAM).lexically_normal().string());
#endif
  return dirs;
}

}  // namespace platform

namespace platform {

std::string AppInfo::ComputerName() {
  char name[256] = {};
  // One byte is held back so that a name cut to fit still ends in a zero.
  if (::gethostname(name, sizeof name - 1) != 0 || !name[0]) return "computer";
  return name;
}

}  // namespace platform
