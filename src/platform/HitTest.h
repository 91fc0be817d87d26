#pragma once
#include "platform/Math.h"

namespace platform {

class GameObject;
class Scene;

// The object a touch at `screenPos` (screen pixels, y up, origin bottom-left) lands on, or null.
//
// The UI comes first, topmost first: canvases from the highest sorting order down, and inside
// a canvas the last-drawn object first (reverse sibling order, children before their parent).
// A UI object catches the touch when it is active, its RectTransform's world rectangle contains
// the point, and it has an enabled Graphic with `raycastTarget`, a Button or a ScrollRect. A
// ScrollRect's rectangle clips the hits of everything inside it.
//
// Otherwise the world: objects with an enabled Collider2D whose box (centred on the world
// position plus the offset, both scaled by the lossy scale) contains the camera's world point,
// the one whose sprite draws on top first.
GameObject* HitTest(Scene& scene, Vector2 screenPos);

}  // namespace platform
