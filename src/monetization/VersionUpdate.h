#pragma once

namespace monetization {

// Whether the store offers a newer version; no check has answered yet.
class VersionUpdate {
 public:
  static bool HasNewVersion() { return false; }
};

}  // namespace monetization
