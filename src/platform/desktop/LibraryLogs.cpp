#include "platform/desktop/LibraryLogs.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/Log.h"

namespace platform {
namespace {

void SdlToLog(void*, int, SDL_LogPriority priority, const char* message) {
  if (priority >= SDL_LOG_PRIORITY_ERROR) Log::Error("SDL: {0}", message ? message : "");
  else if (priority >= SDL_LOG_PRIORITY_WARN) Log::Warning("SDL: {0}", message ? message : "");
  else Log::Info("SDL: {0}", message ? message : "");
}

// ALSA's error handler, as its header declares it. Its complaints (no sound card, no PCM) are
// details behind the one "no sound device" line the game writes itself.
extern "C" void AlsaToLog(const char* file, int line, const char* function, int, const char* fmt, ...) {
  char text[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt ? fmt : "", args);
  va_end(args);
  Log::Info("ALSA {0}:{1} ({2}): {3}", file ? file : "?", line, function ? function : "?", text);
}

using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaHandler = int (*)(AlsaHandler);

}  // namespace

void RouteLibraryLogs() {
  static bool done = false;
  if (done) return;
  done = true;
  SDL_LogSetOutputFunction(SdlToLog, nullptr);
  // SDL loads ALSA itself when it opens sound; the same library is asked here first. Without
  // it there is nothing to route. The handle stays open for the handler's sake.
  if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
    if (auto set = reinterpret_cast<SetAlsaHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(AlsaToLog);
  }
}

}  // namespace platform
