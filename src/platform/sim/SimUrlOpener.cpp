/*
 * Records a link and reports success when CheckedScheme finds a scheme for it; otherwise logs a
 * warning and returns false.
 */
#include "platform/sim/SimUrlOpener.h"

#include "platform/Log.h"

namespace platform {

bool SimUrlOpener::Open(const std::string& url) {
  if (CheckedScheme(url).empty()) {
    Log::Warning("Not opening {0}: only web and store links are opened.", url);
    return false;
  }
  Log::Info("Opening {0}", url);
  opened_.push_back(url);
  return true;
}

}  // namespace platform
