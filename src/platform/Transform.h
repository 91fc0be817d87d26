#pragma once
#include "platform/Math.h"

namespace platform {

class GameObject;

// Position, scale and rotation (Euler degrees, z used for 2D) relative to the parent.
// World values are derived from the parent chain on every read; the hierarchy is shallow.
class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }
  Vector3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Vector3 lossyScale() const;

  // Parent-space point of a world point, and back.
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformPoint(Vector3 local) const;

  Transform* parent() const;
  GameObject& gameObject() const { return *owner_; }

 private:
  GameObject* owner_;
  Vector3 localPosition_{};
  Vector3 localScale_{1, 1, 1};
  Vector3 localEuler_{};
};

}  // namespace platform
