/*
 * Shows the full sign with a refilled countdown and waits for a lock or a free stand.
 */
#include "board/SpawnBoxStopState.h"

#include "board/SpawnBox.h"
#include "board/SpawnBoxLockedState.h"
#include "board/SpawnBoxStateContent.h"
#include "board/SpawnBoxUpdateState.h"

namespace board {

SpawnBoxStopState::SpawnBoxStopState(SpawnBoxStateContent* content) : ISpawnBoxState(content) {
  auto& box = content->Owner();
  box.SetSpawnTimer(static_cast<float>(box.SpawnTime()));
  box.ShowFull(true);
  box.ShowLocked(false);
}

// The lock is tested first, so a stand that frees up does not restart a locked spawner.
void SpawnBoxStopState::StateWork() {
  auto* content = SpawnBoxStateContentScript;
  auto& box = content->Owner();
  if (box.IsLocked)
    content->Change<SpawnBoxLockedState>();
  else if (box.HasEmptyStand())
    content->Change<SpawnBoxUpdateState>();
}

}  // namespace board
