#pragma once
#include <string>

#include "platform/Graphic.h"
#include "platform/Math.h"

namespace platform {

enum class TextAlign { Left, Center, Right };

// A UI text, drawn centred in its rectangle. "[r]" line breaks are resolved by the
// localization before texts reach here.
//
// Fitting: a text never spills out of its rectangle unless it is told it may. With
// `shrinkToFit` (on by default) the renderer lowers the size, down to `minFontSize`, until the
// text fits; with `wrap` it first breaks lines at spaces (and between Chinese or Japanese
// characters) to stay within the rectangle's width. Sizes are in the same canvas units as
// `fontSize`.
//
// Legibility over busy backgrounds: `outlineWidth` draws a ring of `outlineColor` around every
// glyph; `shadowOffset` draws the text once more in `shadowColor`, shifted (x right, y down).
class Text : public Graphic {
 public:
  Widget widget() const override { return Widget::Text; }
  Text() { raycastTarget = false; }
  std::string text;
  int fontSize = 40;
  TextAlign alignment = TextAlign::Center;
  bool bold = false;

  bool wrap = false;
  bool shrinkToFit = true;
  // The smallest size shrinking may reach; 0 means half of `fontSize`.
  int minFontSize = 0;

  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 1};
  Vector2 shadowOffset{0, 0};
  Color shadowColor{0, 0, 0, 0.5f};

  int MinFontSize() const { return minFontSize > 0 ? minFontSize : (fontSize + 1) / 2; }
  bool HasShadow() const { return shadowOffset.x != 0 || shadowOffset.y != 0; }
};

}  // namespace platform
