#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

namespace board {

// Makes a pet blink: the blink picture shows for the last 0.2 s of every 3 s.
class CatAnim : public platform::Component {
 public:
  static constexpr float BlinkPeriod = 3.0f;
  static constexpr float BlinkStart = 2.8f;
  platform::GameObject* WrinkImg = nullptr;
  platform::SpriteRenderer* Render = nullptr;
  float DelayTimer = 0;

  void Start() override;
  void Update() override;
};

}  // namespace board
