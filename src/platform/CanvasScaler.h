#pragma once
#include <vector>

#include "platform/Math.h"

namespace platform {

class GameObject;
class Scene;

// The UI is laid out for a portrait reference screen; a canvas root is scaled so that its
// height fills the screen and its world units are screen pixels.
struct CanvasReference {
  static constexpr float kWidth = 1080;
  static constexpr float kHeight = 1920;
};

// Sizes and places a UI root (a root object with a Canvas and a RectTransform) for a screen of
// pixelW × pixelH: centred, scaled by pixelH / 1920, and as wide as the screen in reference
// units (1080 on a 9:16 screen). Does nothing for an object without a RectTransform.
void ApplyCanvasScale(GameObject* canvasRoot, float pixelW, float pixelH);

// A root object that carries a Canvas and a RectTransform.
bool IsCanvasRoot(const GameObject* obj);
// A nested canvas with override sorting: drawn (and touched) as a layer of its own.
bool IsOverrideCanvas(const GameObject* obj);

// The UI layers of a scene, back to front: active canvas roots and nested override canvases,
// by sorting order, ties in hierarchy order (later draws on top). Drawing a layer's tree
// skips nested override canvases, which come as layers of their own.
std::vector<GameObject*> CanvasesInDrawOrder(const Scene& scene);

}  // namespace platform
