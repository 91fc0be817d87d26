#pragma once
// What the fuzz targets share: a silent log, and the folder holding the built Config/ tables.
#include <cstdlib>
#include <string>

#include "platform/Log.h"

namespace fuzzsupport {

inline void Quiet() {
  platform::Log::SetQuiet(true);
  platform::Log::StopCapture();
}

// The build tree whose Config/ holds the enciphered tables (TINDLERS_RESOURCES overrides it).
inline std::string ResourceRoot() {
  if (const char* root = std::getenv("TINDLERS_RESOURCES")) return root;
  return TINDLERS_BINARY_DIR;
}

// A check that does not hold: the fuzzer keeps the input that broke it.
[[noreturn]] inline void Broken(const char* what) {
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

}  // namespace fuzzsupport
