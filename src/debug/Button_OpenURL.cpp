/*
 * Hands the button's stored address to the platform's link opener and returns its answer, or logs
 * a warning and returns false without an opener.
 */
#include "debug/Button_OpenURL.h"

#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/UrlOpener.h"

namespace debug {

bool Button_OpenURL::OpenURL() {
  auto* opener = platform::Services::Get<platform::IUrlOpener>();
  if (!opener) {
    platform::Log::Warning("Nothing on this machine opens links; {0} stays closed", URL);
    return false;
  }
  return opener->Open(URL);
}

}  // namespace debug
