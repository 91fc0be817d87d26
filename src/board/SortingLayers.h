#pragma once
#include <string>
#include <vector>

namespace board {

// The world's sorting layers, back to front: the scene's assembly hands this list to the
// engine. A pet being dragged draws above everything else on the board.
inline const std::vector<std::string>& SortingLayers() {
  static const std::vector<std::string> layers{"Background", "Default", "Stand", "Cat", "Box", "Effect", "Drag Cat"};
  return layers;
}

}  // namespace board
