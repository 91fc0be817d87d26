/*
 * Shows the lock over a refilled, hidden countdown until the player unlocks, then returns to
 * counting.
 */
#include "board/SpawnBoxLockedState.h"

#include "board/SpawnBox.h"
#include "board/SpawnBoxStateContent.h"
#include "board/SpawnBoxUpdateState.h"

namespace board {

SpawnBoxLockedState::SpawnBoxLockedState(SpawnBoxStateContent* content) : ISpawnBoxState(content) {
  auto& box = content->Owner();
  box.SetSpawnTimer(static_cast<float>(box.SpawnTime()));
  box.ShowLocked(true);
  box.ShowFull(false);
  // Must follow ShowFull(false), which switches the timer back on.
  box.ShowTimer(false);
}

void SpawnBoxLockedState::StateWork() {
  auto* content = SpawnBoxStateContentScript;
  if (!content->Owner().IsLocked) content->Change<SpawnBoxUpdateState>();
}

}  // namespace board
