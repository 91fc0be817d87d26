#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace platform {

// The one markup a text may carry: "<color=#rrggbb>part</color>" (or #rrggbbaa) paints a part
// of it in another colour. Anything else that looks like a tag is shown as it is.
struct TextSpan {
  std::string text;
  std::optional<Color> color;  // empty: the text's own colour
};

// The text in spans; one span with the whole text when it has no colour tags.
std::vector<TextSpan> ParseRichText(const std::string& text);
// The text without its colour tags, as the player reads it.
std::string PlainText(const std::string& text);
bool HasRichText(const std::string& text);

}  // namespace platform
