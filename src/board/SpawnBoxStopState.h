#pragma once
#include "board/ISpawnBoxState.h"

namespace board {

// The board is full: the countdown waits at its start.
class SpawnBoxStopState : public ISpawnBoxState {
 public:
  explicit SpawnBoxStopState(SpawnBoxStateContent* content);
  void StateWork() override;
};

}  // namespace board
