#pragma once
#include "platform/Component.h"

namespace platform {

// A mesh collider kept as data: the size of its bounds.
class MeshCollider : public Component {
 public:
  Vector3 boundsSize{1, 1, 1};
};

}  // namespace platform
