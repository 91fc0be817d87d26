#pragma once
#include "platform/Component.h"

namespace platform {

// The touch area of a world object: a box around its position, in world units.
class Collider2D : public Component {
 public:
  Vector2 size{1, 1};
  Vector2 offset{0, 0};
};

}  // namespace platform
