#pragma once
#include <string>

#include "platform/Graphic.h"

namespace platform {

enum class FillMethod { None, Radial360, Horizontal, Vertical };

// A UI picture: a sprite by name from the game's atlases, tinted by its colour, optionally
// filled partially (the spawner's countdown ring is a radial fill).
class Image : public Graphic {
 public:
  Widget widget() const override { return Widget::Image; }
  std::string sprite;
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;
};

}  // namespace platform
