#pragma once
#include <cmath>

#include "platform/Math.h"

namespace platform {

// Rotates v by Euler angles in degrees, applied z, then x, then y (the engine convention the
// game's data assumes: left-handed, +z forward, +y up).
inline Vector3 RotateEuler(Vector3 v, Vector3 eulerDeg) {
  constexpr float k = 3.14159265358979f / 180.0f;
  float cz = std::cos(eulerDeg.z * k), sz = std::sin(eulerDeg.z * k);
  Vector3 a{v.x * cz - v.y * sz, v.x * sz + v.y * cz, v.z};
  float cx = std::cos(eulerDeg.x * k), sx = std::sin(eulerDeg.x * k);
  Vector3 b{a.x, a.y * cx - a.z * sx, a.y * sx + a.z * cx};
  float cy = std::cos(eulerDeg.y * k), sy = std::sin(eulerDeg.y * k);
  return {b.x * cy + b.z * sy, b.y, -b.x * sy + b.z * cy};
}

}  // namespace platform
