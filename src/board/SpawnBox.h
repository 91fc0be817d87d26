#pragma once
#include <cstdint>
#include <memory>

#include "board/SpawnBoxStateContent.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Templates.h"
#include "platform/Text.h"

namespace board {

// The spawner button on the HUD: a countdown of SpawnTime seconds that drops a box on a random
// empty stand whenever it runs out. Each tap takes a second off. Its behaviour is the state
// machine in SpawnBoxStateContent.
class SpawnBox : public platform::Component {
 public:
  // Seconds without a tap before the hand invites one.
  static constexpr float TapHintDelay = 7.0f;
  static constexpr float PressedScale = 0.9f;
  static SpawnBox* Instance() { return instance; }

  float SpawnTimer() const { return spawntimer; }
  void SetSpawnTimer(float value);

  std::unique_ptr<SpawnBoxStateContent> SpawnBoxStateContentScript;
  bool IsFull = false;
  bool IsLocked = false;
  float CheckNoTapTimer = 0;
  platform::DateTime PauseTime;
  int FocusTimes = 0;
  platform::GameObject* ButtonSpawnBox = nullptr;
  platform::Image* ImageSpawnBox = nullptr;
  platform::RectTransform* ImageSpawnBoxRectTransform = nullptr;
  platform::Text* TextSpawnTimer = nullptr;
  platform::GameObject* TimerRectTransform = nullptr;
  platform::GameObject* FullRectTransform = nullptr;
  platform::GameObject* LockIcon = nullptr;
  platform::GameObject* TipsHandRectTransform = nullptr;
  platform::Template BoxPrefab;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // Drops a box on a free stand; false when none was dropped.
  bool CloneBox();
  // After a return from the background: one box for each spawn time away, as stands allow.
  void CatchUp();
  void ShowTimer(bool show);
  void ShowFull(bool show);
  void ShowLocked(bool show);
  void OnToggleLock();

  // The countdown length in seconds: the saved one (none while the automatic mode runs).
  static int SpawnTime();
  static bool HasEmptyStand();

  // Press and release of the button.
  void OnButtonDown();
  void OnButtonUp();

 private:
  static inline SpawnBox* instance = nullptr;
  float spawntimer = 0;
};

}  // namespace board
