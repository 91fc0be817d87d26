#pragma once
#include "board/ISpawnBoxState.h"

namespace board {

// A box was just dropped.
class SpawnBoxDoSpawnState : public ISpawnBoxState {
 public:
  explicit SpawnBoxDoSpawnState(SpawnBoxStateContent* content);
  void StateWork() override;
};

}  // namespace board
