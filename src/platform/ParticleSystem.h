#pragma once
#include "platform/Component.h"

namespace platform {

// The particle settings the game scales with its effects; the desktop may draw them.
class ParticleSystem : public Component {
 public:
  float startSize = 1;
  float startSpeed = 5;
  float gravityModifier = 0;
};

}  // namespace platform
