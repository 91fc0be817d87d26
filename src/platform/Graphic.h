#pragma once
#include "platform/Component.h"

namespace platform {

// Anything drawn with a colour: UI images and texts, world sprites. `raycastTarget` is the
// takes-touches flag: only graphics with it set catch a touch on their rectangle.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
};

}  // namespace platform
