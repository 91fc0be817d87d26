#include "platform/Random.h"

namespace platform {

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(engine_);
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // Draw on a fine integer grid so the upper bound itself can come up.
  std::uniform_int_distribution<std::uint32_t> d(0, 1u << 24);
  float t = static_cast<float>(d(engine_)) / static_cast<float>(1u << 24);
  return minInclusive + (maxInclusive - minInclusive) * t;
}

}  // namespace platform
