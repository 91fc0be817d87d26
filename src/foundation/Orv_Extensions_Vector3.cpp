/*
 * Converts between Euler angles in degrees and direction vectors, and shifts angles between signed
 * and unsigned ranges. ForwardRotateAngle chains both conversions: direction to angles, add the
 * turn, angles back to direction. All arguments are copies.
 */
#include "foundation/Orv_Extensions_Vector3.h"

#include <cmath>

#include "platform/Rotation.h"

namespace foundation {

using platform::Vector3;

namespace {

float Wrap360(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0.0f) a += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360 in single precision; this keeps the
  // result below it.
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

}  // namespace

// Subtracts once only: 270 becomes -90, but 720 becomes 360.
Vector3 Orv_Extensions_Vector3::AngleBetween180(Vector3 angles) {
  if (angles.x > 180.0f) angles.x -= 360.0f;
  if (angles.y > 180.0f) angles.y -= 360.0f;
  if (angles.z > 180.0f) angles.z -= 360.0f;
  return angles;
}

Vector3 Orv_Extensions_Vector3::AngleTo360(Vector3 angles) {
  if (angles.x < 0.0f) angles.x += 360.0f;
  if (angles.y < 0.0f) angles.y += 360.0f;
  if (angles.z < 0.0f) angles.z += 360.0f;
  return angles;
}

Vector3 Orv_Extensions_Vector3::AngleToForward(Vector3 angles) {
  return platform::RotateEuler(Vector3{0, 0, 1}, angles).Normalized();
}

// Straight up, (0, 1, 0), has flat 0 and gives pitch -90, wrapped to 270, with yaw 0.
Vector3 Orv_Extensions_Vector3::ForwardToAngle(Vector3 forward) {
  if (forward == Vector3::Zero()) return forward;
  constexpr float kDeg = 180.0f / 3.14159265358979f;
  // A positive turn about x tips +z downwards; the turn about y then swings it round.
  const float flat = std::sqrt(forward.x * forward.x + forward.z * forward.z);
  const float pitch = std::atan2(-forward.y, flat) * kDeg;
  const float yaw = flat > 0.0f ? std::atan2(forward.x, forward.z) * kDeg : 0.0f;
  return {Wrap360(pitch), Wrap360(yaw), 0.0f};
}

// A zero dir yields zero angles and so acts as +z.
Vector3 Orv_Extensions_Vector3::ForwardRotateAngle(Vector3 dir, float dgree, Vector3 Axis) {
  return AngleToForward(ForwardToAngle(dir) + Axis.Normalized() * dgree);
}

}  // namespace foundation
