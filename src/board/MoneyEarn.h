#pragma once
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

namespace board {

// The gold amount that floats up from a pet when it earns; returns itself to the pool.
class MoneyEarn : public platform::Component {
 public:
  static constexpr const char* PoolPath = "Prefabs/UI/MoneyEarn";
  static constexpr float TweenTime = 0.2f;
  static constexpr float TweenFadeTime = 0.2f;
  // Waits: before the fade, and a short one the float-up keeps for its look.
  static constexpr float delay = 0.3f;
  static constexpr float delay01 = 0.1f;
  platform::Image* ImageMoney = nullptr;
  platform::Text* TextEarn = nullptr;
  platform::RectTransform* ThisRectTransform = nullptr;
  float MoveDistance = 140;

  void Awake() override;
  void SetMoenyEarn(platform::Vector3 spawnpos, double earn);

 private:
  void KeepOnScreen();
};

}  // namespace board
