#pragma once
#include "boosts/IMemento.h"
#include "boosts/PerksManager.h"

namespace boosts {

// Remembers the speed ratio at the moment it is made; nothing restores it yet.
class Memento_SpeedUp : public IMemento {
 public:
  explicit Memento_SpeedUp(float /*unused*/ = 0) : _oldSpeedRatio(PerksManager::SpeedUpRatio()) {}
  void OnSetMemento() override {}
  void OnRestoreMemento() override {}
  float OldSpeedRatio() const { return _oldSpeedRatio; }

 private:
  float _oldSpeedRatio;
};

}  // namespace boosts
