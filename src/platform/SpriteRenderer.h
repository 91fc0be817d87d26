#pragma once
#include <string>

#include "platform/Graphic.h"

namespace platform {

// A sprite drawn in the world, sorted by layer then order. `size` is the drawn size in world
// units for sliced sprites (the board picture); simple sprites draw at `size` too.
class SpriteRenderer : public Graphic {
 public:
  SpriteRenderer() { raycastTarget = false; }
  std::string sprite;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  Vector2 size{1, 1};
  bool sliced = false;
};

}  // namespace platform
