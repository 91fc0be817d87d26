/*
 * Drops a box and refills the countdown on entry; its StateWork then picks what follows, with the
 * lock taking precedence over a free or full board.
 */
#include "board/SpawnBoxDoSpawnState.h"

#include "board/SpawnBox.h"
#include "board/SpawnBoxLockedState.h"
#include "board/SpawnBoxStateContent.h"
#include "board/SpawnBoxStopState.h"
#include "board/SpawnBoxUpdateState.h"

namespace board {

SpawnBoxDoSpawnState::SpawnBoxDoSpawnState(SpawnBoxStateContent* content) : ISpawnBoxState(content) {
  auto& box = content->Owner();
  box.CloneBox();
  box.SetSpawnTimer(static_cast<float>(box.SpawnTime()));
  box.ShowFull(false);
  box.ShowLocked(false);
}

// The drop may have taken the last free stand, so the board is asked again.
void SpawnBoxDoSpawnState::StateWork() {
  auto* content = SpawnBoxStateContentScript;
  auto& box = content->Owner();
  if (box.IsLocked)
    content->Change<SpawnBoxLockedState>();
  else if (box.HasEmptyStand())
    content->Change<SpawnBoxUpdateState>();
  else
    content->Change<SpawnBoxStopState>();
}

}  // namespace board
