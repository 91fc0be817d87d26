#pragma once
#include <string>
#include <vector>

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

  // The folder of the running program, or "." when it cannot be read.
  static std::string ProgramDir();
  // This computer's name as the network knows it ("computer" when it has none): what a copy of
  // the progress says about where it was written.
  static std::string ComputerName();
  // Where the shipped resources (Config/, Art/) may be, most likely first: beside the program
  // (a build tree), then the installed data folder found from it (<prefix>/share/… beside
  // <prefix>/bin), so an installed copy works wherever its prefix is.
  static std::vector<std::string> ResourceDirs();
};

}  // namespace platform
