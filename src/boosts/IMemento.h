#pragma once

namespace boosts {

// A remembered state that can be put back.
class IMemento {
 public:
  virtual ~IMemento() = default;
  virtual void OnSetMemento() = 0;
  virtual void OnRestoreMemento() = 0;
};

}  // namespace boosts
