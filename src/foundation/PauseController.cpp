/*
 * Holds the game-wide pause flag and the list of components that obey it. Components join the list
 * in their constructor; the frame methods test the flag each time, while SetPauseGame also
 * notifies every listed component through OnPaused.
 */
#include "foundation/PauseController.h"

#include <algorithm>

#include "foundation/PauseAnimationBehaviour.h"
#include "foundation/PauseBehaviour.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Services.h"

namespace foundation {

bool& PauseController::_paused() {
  static bool paused = [] {
    platform::ProcessState::OnReset([] { _paused() = false; });
    return false;
  }();
  return paused;
}

std::vector<PauseBehaviour*>& PauseController::g_pauseableObjects() {
  static std::vector<PauseBehaviour*> list;
  return list;
}

// The flag is set first, so handlers already see the new state. Setting the same value again still
// notifies.
void PauseController::SetPauseGame(bool paused) {
  _paused() = paused;
  // A copy: a handler may destroy components and so change the list.
  auto live = g_pauseableObjects();
  // The live list is checked before each call because an earlier handler may have removed p;
  // components added meanwhile are not called.
  for (auto* p : live)
    if (std::find(g_pauseableObjects().begin(), g_pauseableObjects().end(), p) != g_pauseableObjects().end())
      p->OnPaused(paused);
}

PauseBehaviour::PauseBehaviour() { PauseController::g_pauseableObjects().push_back(this); }
PauseBehaviour::~PauseBehaviour() { Unregister(); }
void PauseBehaviour::OnDestroy() { Unregister(); }

// Runs from both OnDestroy and the destructor; the second call finds nothing to erase.
void PauseBehaviour::Unregister() {
  auto& list = PauseController::g_pauseableObjects();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void PauseBehaviour::Update() {
  if (!PauseController::PauseGame()) OnPauseableUpdate();
}
void PauseBehaviour::FixedUpdate() {
  if (!PauseController::PauseGame()) OnPauseableFixedUpdate();
}
void PauseBehaviour::LateUpdate() {
  if (!PauseController::PauseGame()) OnPauseableLateUpdate();
}

void PauseAnimationBehaviour::OnPaused(bool pause) {
  if (auto* anim = gameObject().GetComponent<platform::Animator>()) anim->speed = pause ? 0.0f : lastAnimSpeed;
}

}  // namespace foundation
