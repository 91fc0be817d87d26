#pragma once

namespace platform {

// What SDL and the sound system's own library (ALSA) would print on standard error goes to
// the game's log instead, so `--log FILE` holds it and a terminal stays clean. Safe to call
// more than once.
void RouteLibraryLogs();

}  // namespace platform
