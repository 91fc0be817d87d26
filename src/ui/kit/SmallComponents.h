#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SpriteRenderer.h"

namespace ui {

// Sets an interface picture from a named atlas when the scene starts.
class AtlasImage : public platform::Component {
 public:
  std::string Atlas;  // empty: no atlas was given
  std::string ImageName;
  platform::Image* UIImage = nullptr;
  void Start() override;
};

// The same for a picture in the world.
class AtlasSprite : public platform::Component {
 public:
  std::string Atlas;
  std::string ImageName;
  platform::SpriteRenderer* SpriteRender = nullptr;
  void Start() override;
};

// Keeps a rectangle clear of a phone's status bar and notch: its top edge sits 85 layout
// units below its parent's.
class AutoAdaptiveSafeArea : public platform::Component {
 public:
  void Awake() override;
};

// Turns a rectangle steadily about the axis facing the viewer (a busy spinner).
class UIRotator : public platform::Component {
 public:
  bool ClockWiseRotate = true;
  float RPS = 0.25f;  // revolutions per second
  platform::RectTransform* targetTransform = nullptr;
  float rotateAngleSpeed = 0;  // degrees per second
  float currentActiveTime = 0;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace ui
