#pragma once
#include "platform/Math.h"

namespace platform {

// The orthographic camera: a world position, a size (half the visible height in world
// units) and the pixel size of the screen it draws to. Screen y grows upwards (origin at the
// bottom-left), as the game's screen-space UI expects.
class Camera {
 public:
  Vector3 position{0, 0, -10};
  float orthographicSize = 13;
  float pixelWidth = 1080;
  float pixelHeight = 1920;

  float aspect() const { return pixelHeight > 0 ? pixelWidth / pixelHeight : 1; }
  float HalfWidth() const { return orthographicSize * aspect(); }

  Vector3 WorldToScreenPoint(Vector3 world) const {
    float vx = (world.x - position.x) / (2 * HalfWidth()) + 0.5f;
    float vy = (world.y - position.y) / (2 * orthographicSize) + 0.5f;
    return {vx * pixelWidth, vy * pixelHeight, world.z - position.z};
  }
  Vector3 ScreenToWorldPoint(Vector3 screen) const {
    float vx = screen.x / pixelWidth - 0.5f;
    float vy = screen.y / pixelHeight - 0.5f;
    return {position.x + vx * 2 * HalfWidth(), position.y + vy * 2 * orthographicSize, position.z + screen.z};
  }
  Vector3 WorldToViewportPoint(Vector3 world) const {
    Vector3 s = WorldToScreenPoint(world);
    return {s.x / pixelWidth, s.y / pixelHeight, s.z};
  }
  Vector3 ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint({viewport.x * pixelWidth, viewport.y * pixelHeight, viewport.z});
  }
};

}  // namespace platform
