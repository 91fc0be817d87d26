#pragma once
#include <string>

#include "foundation/SingletonMono.h"

namespace board {

// The pet pictures: one atlas whose sprites are named by decimal numbers, two per pet level
// (the picture at 2 × level − 1, its blink picture at 2 × level).
class AllCatSprite : public foundation::SingletonMono<AllCatSprite> {
 public:
  // The atlas the pet sprites come from.
  std::string AllPets = "pets";

  void Awake() override { SetInstance(this); }
  std::string GetCatSprite(int id) const;
  std::string GetCatWrinkSprite(int id) const;
};

}  // namespace board
