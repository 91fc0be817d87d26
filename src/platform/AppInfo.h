#pragma once
#include <string>

namespace platform {

// What the installed game is: the version name and build number it was built with, and the
// page where a newer one is offered.
class AppInfo {
 public:
  static std::string VersionName();
  static int VersionCode();
  // The store page a player is sent to for an update; empty when none was configured. Kept
  // across process-state resets, like every command-line setting.
  static const std::string& StorePage();
  static void SetStorePage(std::string url);
};

}  // namespace platform
