/*
 * Moves and zooms the board's camera in steps of one. Each step looks the camera up afresh,
 * changes it, writes the resulting value to the preferences inside a PlayerAction, and then
 * rebuilds the label from the camera. Without a board or camera, a step only plays its sound and
 * leaves the label as it was.
 */
#include "debug/InGameDebug.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/CatObjectGroup.h"
#include "economy/PlayerAction.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/MusicManager.h"

namespace debug {
namespace {

platform::Camera* BoardCamera() {
  auto* board = board::CatObjectGroup::InstanceIfExists();
  return board ? board->MainCamera : nullptr;
}

}  // namespace

void InGameDebug::IncCameraSize() {
  ui::MusicManager::Play(ui::SoundName::Buttons);
  if (auto* cam = BoardCamera()) {
    economy::PlayerAction action;
    // The cap holds at the edge: from 25.5 one step gives 26, and another leaves 26.
    cam->orthographicSize = std::min(cam->orthographicSize + 1, MaxCameraSize);
    state::PlayerPrefsManager::SetPreferCameraSize(cam->orthographicSize);
  }
  UpdateUI();
}

void InGameDebug::DecCameraSize() {
  ui::MusicManager::Play(ui::SoundName::Buttons);
  if (auto* cam = BoardCamera()) {
    economy::PlayerAction action;
    cam->orthographicSize = std::max(cam->orthographicSize - 1, MinCameraSize);
    state::PlayerPrefsManager::SetPreferCameraSize(cam->orthographicSize);
  }
  UpdateUI();
}

void InGameDebug::MoveUpCamera() {
  ui::MusicManager::Play(ui::SoundName::Buttons);
  if (auto* cam = BoardCamera()) {
    economy::PlayerAction action;
    // Unlike the size, the height has no limits here.
    cam->position.y += 1;
    state::PlayerPrefsManager::SetPreferCameraY(cam->position.y);
  }
  UpdateUI();
}

void InGameDebug::MoveDownCamera() {
  ui::MusicManager::Play(ui::SoundName::Buttons);
  if (auto* cam = BoardCamera()) {
    economy::PlayerAction action;
    cam->position.y -= 1;
    state::PlayerPrefsManager::SetPreferCameraY(cam->position.y);
  }
  UpdateUI();
}

void InGameDebug::Close() {
  ui::MusicManager::Play(ui::SoundName::Buttons);
  gameObject().SetActive(false);
}

void InGameDebug::UpdateUI() {
  // OnEnable calls this again, so a closed panel catches up when it is next opened.
  if (!isActiveAndEnabled()) return;
  if (auto* cam = BoardCamera()) CameraSize = fmt::format("Y:{0} S:{1}", cam->position.y, cam->orthographicSize);
}

bool InGameDebug::IsOpen() const { return !IsDestroyed() && gameObject().activeInHierarchy(); }

}  // namespace debug
