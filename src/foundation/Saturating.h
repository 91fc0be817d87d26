#pragma once
#include <cstdint>
#include <limits>

namespace foundation {

// Counts and amounts of the saved game stop at the edge of their 32-bit range instead of
// wrapping round to a negative number.
constexpr std::int32_t AddSaturated(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

}  // namespace foundation
