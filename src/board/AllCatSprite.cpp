/*
 * Turns a pet level into sprite names: level 3 gives "5" and "6", and levels above 100 use level
 * 1's pair.
 */
#include "board/AllCatSprite.h"

namespace board {

std::string AllCatSprite::GetCatSprite(int id) const {
  if (id > 100) return "1";
  return std::to_string(2 * id - 1);
}

std::string AllCatSprite::GetCatWrinkSprite(int id) const {
  if (id > 100) return "2";
  return std::to_string(2 * id);
}

}  // namespace board
