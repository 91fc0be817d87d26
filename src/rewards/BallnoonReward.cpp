#include "rewards/BallnoonReward.h"

#include <cmath>

#include "foundation/OrvTool.h"
#include "platform/RemoteSettings.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "rewards/PopupRandomRewards.h"
#include "state/PlayerPrefsManager.h"
#include "ui/EventTriggerListener.h"
#include "ui/MusicManager.h"
#include "ui/PopupManager.h"

namespace rewards {

using state::PlayerPrefsManager;

namespace {

constexpr int kFirstLevel = 5;

PopupRandomRewards* RandomRewards() {
  auto* pm = ui::PopupManager::InstanceIfExists();
  return pm ? pm->PopupRandomRewards : nullptr;
}

}  // namespace

void BallnoonReward::Awake() { SetInstance(this); }

void BallnoonReward::Start() {
  if (Icon) {
    Icon->gameObject().SetActive(false);
    auto alive = AliveToken();
    ui::Popup::AddDownEvent(&Icon->gameObject(), [this, alive](platform::GameObject*) {
      if (*alive) OnTouch();
    });
  }
  IntervalTime = platform::RemoteSettings::GetInt("BallnoonIntervalTime", DefaultIntervalTime);
  CheckForStart();
}

void BallnoonReward::CheckForStart() {
  if (isRunning || PlayerPrefsManager::MaxLevel() < kFirstLevel || !Icon) return;
  // A balloon that bursts into nothing would only puzzle the player.
  auto* popup = RandomRewards();
  if (!popup || !popup->HasPerks()) return;
  isRunning = true;
  StartDrifting();
}

void BallnoonReward::StartDrifting() {
  waiting_ = false;
  canInteract = true;
  auto& obj = Icon->gameObject();
  obj.SetActive(true);
  StopTweens();
  scale_ = scene().tweens().Scale(obj.transform(), {BallnoonScale, BallnoonScale, 1}, FadeInSeconds);
  fade_ = scene().tweens().Fade(*Icon, 1, FadeInSeconds);
  Drift();
}

void BallnoonReward::Drift() {
  auto& rng = platform::Services::Rng();
  const float lo = std::min(MoveInterval.x, MoveInterval.y);
  const float hi = std::max(MoveInterval.x, MoveInterval.y);
  const float duration = std::max(rng.Range(lo, hi), 0.1f);
  const auto& cam = scene().mainCamera();
  const auto x = static_cast<float>(rng.Range(0, static_cast<int>(cam.pixelWidth)));
  const float y = rng.Range(MoveRangeY.x * cam.pixelHeight, MoveRangeY.y * cam.pixelHeight);
  if (move_) move_->Kill();
  move_ = scene().tweens().Move(Icon->gameObject().transform(), {x, y, 0}, duration);
  move_->KeepTime();
  driftStep_ = After(duration, [this] { Drift(); });
}

void BallnoonReward::OnTouch() {
  if (!canInteract) return;
  if (PlayerPrefsManager::Vibrate()) foundation::OrvTool::Vibrate(foundation::OrvTool::EHaptickFeedbackType::Heavy);
  driftStep_.Cancel();
  StopTweens();
  StartWaiting();
  ui::MusicManager::Play(ui::SoundName::BallnoonExplode);
  auto& obj = Icon->gameObject();
  scale_ = scene().tweens().Scale(obj.transform(), {BallnoonFadeoutScale, BallnoonFadeoutScale, 1}, BurstSeconds);
  fade_ = scene().tweens().Fade(*Icon, 0, BurstFadeSeconds);
  After(BurstSeconds, [this] {
    if (waiting_) Icon->gameObject().SetActive(false);
  });
  if (auto* pm = ui::PopupManager::InstanceIfExists()) pm->ShowPopupRandomRewards();
}

void BallnoonReward::StartWaiting() {
  waiting_ = true;
  timer = 0;
  canInteract = false;
  waitTick_.Cancel();
  waitTick_ = Repeat(1, 1, [this] {
    if (++timer < IntervalTime) return;
    waitTick_.Cancel();
    StartDrifting();
  });
}

void BallnoonReward::StopTweens() {
  for (auto* t : {&move_, &scale_, &fade_})
    if (*t) (*t)->Kill();
}

}  // namespace rewards
