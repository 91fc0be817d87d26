#pragma once
#include <cstdint>
#include <functional>

#include "foundation/SingletonMono.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/RectTransform.h"
#include "platform/Timers.h"
#include "platform/Tween.h"

namespace rewards {

class PopupRandomRewards;

// The balloon that drifts across the top of the screen once the player has reached pet level
// 5. A tap bursts it into the random-reward popup; it comes back after IntervalTime seconds of
// play. Its waiting is not saved: after a restart it flies again at once. It floats over the
// board, so a drag that starts on it goes to the pet beneath; only a tap bursts it.
class BallnoonReward : public foundation::SingletonMono<BallnoonReward> {
 public:
  static constexpr int DefaultIntervalTime = 120;
  static constexpr float FadeInSeconds = 0.1f;
  static constexpr float BurstSeconds = 0.2f;
  static constexpr float BurstFadeSeconds = 0.1f;

  // The balloon's picture, which also takes the tap. It lies on its own object, so hiding it
  // does not stop this component's waits.
  platform::Image* Icon = nullptr;
  // What a burst balloon offers (given by the scene).
  PopupRandomRewards* PopupRandomRewardsScript = nullptr;
  int IntervalTime = DefaultIntervalTime;
  // The band of the screen height, as fractions, where the drift targets lie, unless the scene
  // gives the balloon a lane of its own (DriftArea, screen pixels): the whole balloon then
  // stays inside it.
  platform::Vector2 MoveRangeY{0.6f, 0.8f};
  std::function<platform::RectTransform::Box()> DriftArea;
  // Seconds that one drift takes, from and to.
  platform::Vector2 MoveInterval{2, 5};
  float BallnoonScale = 1.4f;
  float BallnoonFadeoutScale = 3;
  int timer = 0;
  bool isRunning = false;
  bool canInteract = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // A press that moves this far (screen pixels) is a drag, not a tap.
  static constexpr float DragDistance = 20;

  void CheckForStart();
  void OnTouch();
  // Hidden between a burst and the next flight.
  bool IsWaiting() const { return waiting_; }

 private:
  void StartDrifting();
  void Drift();
  void StartWaiting();
  void StopTweens();

  platform::TimerHandle driftStep_, waitTick_;
  platform::TweenPtr move_, scale_, fade_;
  bool waiting_ = false;
  std::uint64_t petLevelUpToken_ = 0;
};

}  // namespace rewards
