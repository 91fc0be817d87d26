#include "board/SpawnBoxUpdateState.h"

#include "board/CatObjectGroup.h"
#include "board/SpawnBox.h"
#include "board/SpawnBoxDoSpawnState.h"
#include "board/SpawnBoxLockedState.h"
#include "board/SpawnBoxStateContent.h"
#include "board/SpawnBoxStopState.h"

namespace board {

SpawnBoxUpdateState::SpawnBoxUpdateState(SpawnBoxStateContent* content) : ISpawnBoxState(content) {
  auto& box = content->Owner();
  box.ShowFull(false);
  box.ShowLocked(false);
}

void SpawnBoxUpdateState::StateWork() {
  auto* content = SpawnBoxStateContentScript;
  auto& box = content->Owner();
  // Locked while counting down: the countdown freezes where it is.
  if (box.IsLocked) return;
  float spawnTime = static_cast<float>(box.SpawnTime());
  float timer = box.SpawnTimer() - box.DeltaTime();
  if (timer > spawnTime) timer = spawnTime;
  box.SetSpawnTimer(timer);
  if (timer <= 0) {
    box.SetSpawnTimer(0);
    CheckGround();
  }
  // Nothing of this state may be touched from here on: CheckGround may have replaced it.
  if (box.IsLocked)
    content->Change<SpawnBoxLockedState>();
  else if (!box.HasEmptyStand())
    content->Change<SpawnBoxStopState>();
}

void SpawnBoxUpdateState::CheckGround() {
  auto* content = SpawnBoxStateContentScript;
  auto& box = content->Owner();
  if (box.SpawnTimer() > 0) return;
  if (box.IsLocked)
    content->Change<SpawnBoxLockedState>();
  else if (box.HasEmptyStand())
    content->Change<SpawnBoxDoSpawnState>();
  else
    content->Change<SpawnBoxStopState>();
}

}  // namespace board
