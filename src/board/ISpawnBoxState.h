#pragma once

namespace board {

class SpawnBoxStateContent;

// One state of the box spawner. A state does its entry actions when it is constructed; a
// transition is the construction of the next state, stored as current.
class ISpawnBoxState {
 public:
  explicit ISpawnBoxState(SpawnBoxStateContent* content) : SpawnBoxStateContentScript(content) {}
  virtual ~ISpawnBoxState() = default;
  ISpawnBoxState(const ISpawnBoxState&) = delete;
  ISpawnBoxState& operator=(const ISpawnBoxState&) = delete;

  // Once per frame.
  virtual void StateWork() = 0;

  SpawnBoxStateContent* SpawnBoxStateContentScript;
};

}  // namespace board
