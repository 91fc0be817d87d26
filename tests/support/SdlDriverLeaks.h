#pragma once

// GCC names an address-sanitised build one way, clang the other.
#if defined(__SANITIZE_ADDRESS__)
#define TINDLERS_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TINDLERS_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef TINDLERS_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
// SDL's video driver keeps a few allocations in libraries it loads and unloads again, where a
// leak checker can no longer see who owns them; they are not the game's.
#define IGNORE_SDL_DRIVER_ALLOCATIONS __lsan::ScopedDisabler sdlDriverAllocations
#else
#define IGNORE_SDL_DRIVER_ALLOCATIONS
#endif

namespace testsupport {

// Runs f with the leak check off, for the driver's start and the windows' making only.
template <typename F>
auto WithoutDriverLeakCheck(F f) {
  IGNORE_SDL_DRIVER_ALLOCATIONS;
  return f();
}

}  // namespace testsupport
