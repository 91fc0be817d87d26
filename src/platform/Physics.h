/*
 * Holds one writable gravity vector, shared program-wide and initially pointing down y.
 */
#pragma once
#include "platform/Math.h"

namespace platform {

class Physics {
 public:
  static inline Vector3 gravity{0, -9.81f, 0};
};

}  // namespace platform
