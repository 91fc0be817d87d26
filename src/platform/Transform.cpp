/*
 * Derives world positions and scales from the local ones by recursing up the parent chain, so
 * nothing is cached that a moved parent would make stale.
 */
#include "platform/Transform.h"

#include "platform/GameObject.h"

namespace platform {

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (Transform* p = parent(); p; p = p->parent()) s = s.Scaled(p->localScale_);
  return s;
}

// Rotation is kept for data only (particles, colliders); positions compose by scale and offset.
Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 w = position();
  return w + local.Scaled(lossyScale());
}

Vector3 Transform::position() const {
  Transform* p = parent();
  if (!p) return localPosition_;
  return p->TransformPoint(localPosition_);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 w = position();
  Vector3 s = lossyScale();
  // A zero scale on an axis cannot be inverted, so that axis gives 0 rather than infinity or NaN.
  // With scale 2 and a world offset of 6 it gives 3.
  auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {div(world.x - w.x, s.x), div(world.y - w.y, s.y), div(world.z - w.z, s.z)};
}

void Transform::SetPosition(Vector3 world) {
  Transform* p = parent();
  localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

}  // namespace platform
