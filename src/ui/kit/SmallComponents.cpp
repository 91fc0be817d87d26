/*
 * Small scene components that set a sprite or a rectangle once, or turn a rectangle at each fixed
 * step.
 */
#include "ui/kit/SmallComponents.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

#include <cmath>

namespace ui {

void AtlasImage::Start() {
  if (Atlas.empty()) {
    platform::Log::Error("Atlas is null:{0}", gameObject().name());
    return;
  }
  // Atlas only decides whether the sprite is set; the value comes from ImageName alone.
  if (UIImage) UIImage->sprite = ImageName;
}

void AtlasSprite::Start() {
  if (Atlas.empty()) {
    platform::Log::Error("Atlas is null:{0}", gameObject().name());
    return;
  }
  if (SpriteRender) SpriteRender->sprite = ImageName;
}

void AutoAdaptiveSafeArea::Awake() {
  if (auto* rect = gameObject().GetComponent<platform::RectTransform>()) rect->SetOffsetMax({0, -85});
}

void UIRotator::Start() {
  if (!targetTransform) targetTransform = gameObject().GetComponent<platform::RectTransform>();
  // The default 0.25 gives 90 degrees per second. Changing RPS after Start has no effect.
  rotateAngleSpeed = RPS * 360;
}

void UIRotator::FixedUpdate() {
  const float dt = DeltaTime();
  currentActiveTime -= dt;
  if (!targetTransform) return;
  auto& t = targetTransform->transform();
  auto e = t.localEulerAngles();
  e.z += (ClockWiseRotate ? -1.0f : 1.0f) * rotateAngleSpeed * dt;
  // fmod keeps the sign: 365 becomes 5, -365 becomes -5.
  if (e.z > 360 || e.z < -360) e.z = std::fmod(e.z, 360.0f);
  t.SetLocalEulerAngles(e);
}

}  // namespace ui
