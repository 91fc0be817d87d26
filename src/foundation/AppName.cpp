/*
 * Joins the platform's version name and version code into the game's version text.
 */
#include "foundation/AppName.h"

#include <fmt/format.h>

#include "platform/AppInfo.h"

namespace foundation {

std::string AppVersion() {
  return fmt::format("V{0}_{1}", platform::AppInfo::VersionName(), platform::AppInfo::VersionCode());
}

}  // namespace foundation
