/*
 * Reads a typed number digit by digit.
 */
#include "debug/DebugTools.h"

#include <limits>

namespace debug {

std::optional<std::int32_t> DebugTools::FieldNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
    if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace debug
