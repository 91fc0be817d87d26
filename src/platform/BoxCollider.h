#pragma once
#include "platform/Component.h"

namespace platform {

// A 3D box collider kept as data: its size (the rotation is its object's).
class BoxCollider : public Component {
 public:
  Vector3 center{};
  Vector3 size{1, 1, 1};
};

}  // namespace platform
