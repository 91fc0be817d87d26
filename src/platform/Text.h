#pragma once
#include <string>

#include "platform/Graphic.h"

namespace platform {

enum class TextAlign { Left, Center, Right };

// A UI text. "[r]" line breaks are resolved by the localization before texts reach here.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  int fontSize = 40;
  TextAlign alignment = TextAlign::Center;
  bool bold = false;
};

}  // namespace platform
