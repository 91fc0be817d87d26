/*
 * Copies the text once from left to right, putting a value where a valid place stands; inserted
 * values are not scanned again.
 */
#include "foundation/TextFormat.h"

#include <vector>

namespace foundation {

std::string FormatText(std::string_view text, std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> v(values);
  std::string out;
  out.reserve(text.size() + 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      std::size_t j = i + 1;
      // At most three digits are read, so "{12}" can be a place but "{0001}" stays text.
      std::size_t index = 0;
      while (j < text.size() && j - i <= 3 && text[j] >= '0' && text[j] <= '9') index = index * 10 + (text[j++] - '0');
      if (j > i + 1 && j < text.size() && text[j] == '}' && index < v.size()) {
        out.append(v[index]);
        i = j;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace foundation
