#pragma once
#include "platform/Component.h"

namespace foundation {

// A component whose per-frame work stops while the game is paused. It registers itself when
// constructed and leaves the list when destroyed.
class PauseBehaviour : public platform::Component {
 public:
  PauseBehaviour();
  ~PauseBehaviour() override;

  void OnDestroy() override;
  virtual void OnPaused(bool pause) { (void)pause; }
  virtual void OnPauseableUpdate() {}
  virtual void OnPauseableFixedUpdate() {}
  virtual void OnPauseableLateUpdate() {}

  void Update() final;
  void FixedUpdate() final;
  void LateUpdate() final;

 private:
  void Unregister();
};

}  // namespace foundation
