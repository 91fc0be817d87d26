#pragma once
#include "board/ISpawnBoxState.h"

namespace board {

// Counting down to the next drop; the initial state.
class SpawnBoxUpdateState : public ISpawnBoxState {
 public:
  explicit SpawnBoxUpdateState(SpawnBoxStateContent* content);
  void StateWork() override;

 private:
  // When the countdown has run out: drop a box, or wait for a free stand or an unlock.
  void CheckGround();
};

}  // namespace board
