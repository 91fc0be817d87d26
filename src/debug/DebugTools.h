#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace debug {

// Whether this run is a tester's (the game started with --debug). Without it the debug panel
// removes itself when the scene starts and nothing of the debug tools is ever shown. A launch
// option like the data folder: it outlives a restart of the game scene.
class DebugTools {
 public:
  static bool Enabled() { return enabled_; }
  static void SetEnabled(bool on) { enabled_ = on; }

  // The whole number typed in a field: digits only, no sign, no spaces, within 32 bits; nothing
  // for any other text (an empty field, "12a", " 5", "+3", "-3", "99999999999").
  static std::optional<std::int32_t> FieldNumber(const std::string& text);

 private:
  static inline bool enabled_ = false;
};

}  // namespace debug
