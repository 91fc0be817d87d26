#pragma once
#include <memory>
#include <vector>

#include "board/ISpawnBoxState.h"

namespace board {

class SpawnBox;

// Holds the spawner's current state and runs it once per frame.
class SpawnBoxStateContent {
 public:
  // Starts counting down (entry actions included).
  explicit SpawnBoxStateContent(SpawnBox* owner);
  SpawnBoxStateContent(const SpawnBoxStateContent&) = delete;
  SpawnBoxStateContent& operator=(const SpawnBoxStateContent&) = delete;

  void SetState(std::unique_ptr<ISpawnBoxState> state);
  void StateWork();
  ISpawnBoxState* SpawnBoxStateScript() const { return current_.get(); }
  SpawnBox& Owner() const { return *owner_; }

  // Builds the next state (running its entry actions) and makes it current.
  template <typename S>
  void Change() {
    SetState(std::make_unique<S>(this));
  }

 private:
  SpawnBox* owner_;
  std::unique_ptr<ISpawnBoxState> current_;
  // States replaced while one of them was working live until that work has returned.
  std::vector<std::unique_ptr<ISpawnBoxState>> retired_;
};

}  // namespace board
