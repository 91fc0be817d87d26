#include "board/SpawnBoxStateContent.h"

#include "board/SpawnBoxUpdateState.h"

namespace board {

SpawnBoxStateContent::SpawnBoxStateContent(SpawnBox* owner) : owner_(owner) {
  current_ = std::make_unique<SpawnBoxUpdateState>(this);
}

void SpawnBoxStateContent::SetState(std::unique_ptr<ISpawnBoxState> state) {
  if (!state) return;
  // Keep the replaced state alive: SetState is usually called from inside its StateWork.
  if (current_) retired_.push_back(std::move(current_));
  current_ = std::move(state);
}

void SpawnBoxStateContent::StateWork() {
  retired_.clear();
  if (current_) current_->StateWork();
}

}  // namespace board
