#pragma once
#include "platform/Math.h"

namespace foundation {

// Euler angles and directions in the engine's convention: left-handed, +z forward, +y up,
// rotations applied about z, then x, then y; angles in degrees.
class Orv_Extensions_Vector3 {
 public:
  // Each component above 180 has 360 subtracted.
  static platform::Vector3 AngleBetween180(platform::Vector3 angles);
  // Each negative component has 360 added.
  static platform::Vector3 AngleTo360(platform::Vector3 angles);
  // The forward axis turned by the angles, normalized.
  static platform::Vector3 AngleToForward(platform::Vector3 angles);
  // Angles (each in [0, 360), no roll) of the rotation that looks along `forward` with +y up;
  // the zero vector comes back unchanged.
  static platform::Vector3 ForwardToAngle(platform::Vector3 forward);
  // The direction turned by `dgree` degrees about `Axis` in angle space.
  static platform::Vector3 ForwardRotateAngle(platform::Vector3 dir, float dgree, platform::Vector3 Axis);
};

}  // namespace foundation
