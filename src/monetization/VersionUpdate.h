#pragma once
#include <string>

namespace monetization {

// Whether the store offers a newer version. Waits for the version check: until it is built
// no check has answered, the versions are unknown and no newer one is offered.
class VersionUpdate {
 public:
  static bool HasNewVersion() { return false; }
  static std::string LocalVersion() { return {}; }
  static std::string ServerVersion() { return LocalVersion(); }
  static void ShowAppStoreGamePage() {}
};

}  // namespace monetization
