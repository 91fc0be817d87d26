#pragma once
#include "platform/Component.h"

namespace debug {

// The one component of the bootstrap scene (build index 0): as it starts it asks for the game
// scene, which takes the bootstrap's place.
class Init : public platform::Component {
 public:
  static constexpr int GameSceneIndex = 1;
  void Start() override;
};

}  // namespace debug
