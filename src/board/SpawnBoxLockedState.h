#pragma once
#include "board/ISpawnBoxState.h"

namespace board {

// The player has locked the spawner.
class SpawnBoxLockedState : public ISpawnBoxState {
 public:
  explicit SpawnBoxLockedState(SpawnBoxStateContent* content);
  void StateWork() override;
};

}  // namespace board
