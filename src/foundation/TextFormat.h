#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace foundation {

// Fills the numbered places of a text from the text table ("Reach player level {0}") with
// the given values, in order. Texts come from translators: a place with no value, or braces
// that are not a place, stay as they are instead of failing.
std::string FormatText(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace foundation
