#pragma once
#include <string>

namespace platform {

// Draw order of the world's sorting layers, back to front. A layer the list does not know
// draws just after "Default", so a typo shows up above the board instead of vanishing
// behind the background.
inline float SortingLayerRank(const std::string& layer) {
  static const char* const kOrder[] = {"Background", "Default", "Stand", "Cat", "Box", "Effect", "Drag Cat"};
  for (int i = 0; i < 7; ++i)
    if (layer == kOrder[i]) return static_cast<float>(i);
  return 1.5f;
}

}  // namespace platform
