#pragma once
#include "board/EBoxType.h"
#include "platform/Templates.h"

namespace board {
class Box;
class CatStand;
}  // namespace board

namespace shop {

// Where the shop puts what it sells: on the board's first stand that holds neither a pet nor
// a box.
class ShopBoard {
 public:
  // The first such stand in board order, or null when the board is full (or absent).
  static board::CatStand* FirstEmptyStand();
  static bool HasEmptyStand() { return FirstEmptyStand() != nullptr; }
  // A copy of `prefab` on the first empty stand, set up as a box of `type` holding a pet of
  // `level`, opened at once when `open`; the board is saved. Null, with nothing placed, when
  // the board is full or the template yields no box.
  static board::Box* PlaceBox(const platform::Template& prefab, board::EBoxType type, int level, bool open);
};

}  // namespace shop
