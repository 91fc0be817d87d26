#include "rewards/BallnoonReward.h"

#include <algorithm>
#include <cmath>

#include "board/Cat.h"
#include "foundation/OrvTool.h"
#include "platform/HitTest.h"
#include "platform/RectTransform.h"
#include "platform/RemoteSettings.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "rewards/PopupRandomRewards.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/EventTriggerListener.h"
#include "ui/kit/MusicManager.h"
#include "ui/kit/Screens.h"

namespace rewards {

using state::PlayerPrefsManager;

namespace {

constexpr int kFirstLevel = 5;

// The balloon's picture takes the pointer: a tap on it bursts it, and a press that turns into
// a drag is handed to what lies beneath it on the board, so a pet under the balloon can still
// be moved.
class BalloonTouch : public platform::Component {
 public:
  BallnoonReward* Owner = nullptr;

  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const platform::PointerEvent&) override { handedOver_ = false; }
  void OnDrag(const platform::PointerEvent& e) override {
    if (handedOver_) return;
    const platform::Vector2 moved{e.position.x - e.pressPosition.x, e.position.y - e.pressPosition.y};
    if (moved.x * moved.x + moved.y * moved.y < BallnoonReward::DragDistance * BallnoonReward::DragDistance) return;
    handedOver_ = true;
    auto* image = gameObject().GetComponent<platform::Image>();
    const bool catches = image && image->raycastTarget;
    if (image) image->raycastTarget = false;
    platform::GameObject* under = platform::HitTest(scene(), e.pressPosition);
    if (image) image->raycastTarget = catches;
    // Only the board's pieces: the HUD's buttons answer taps, not drags that began elsewhere.
    if (!under || platform::RectTransform::Of(under)) return;
    scene().PointerDown(under, e.pressPosition);
    scene().PointerDrag(e.position);
  }
  void OnPointerClick(const platform::PointerEvent&) override {
    if (!handedOver_ && Owner) Owner->OnTouch();
  }

 private:
  bool handedOver_ = false;
};

}  // namespace

void BallnoonReward::Awake() {
  SetInstance(this);
  petLevelUpToken_ = board::Cat::OnPetLevelUp.Subscribe([this](int) { CheckForStart(); });
}

void BallnoonReward::OnDestroy() { board::Cat::OnPetLevelUp.Unsubscribe(petLevelUpToken_); }

void BallnoonReward::Start() {
  if (Icon) {
    Icon->gameObject().SetActive(false);
    Icon->gameObject().GetOrAddComponent<BalloonTouch>()->Owner = this;
  }
  IntervalTime = platform::RemoteSettings::GetInt("BallnoonIntervalTime", DefaultIntervalTime);
  CheckForStart();
}

void BallnoonReward::CheckForStart() {
  if (isRunning || PlayerPrefsManager::MaxLevel() < kFirstLevel || !Icon) return;
  // A balloon that bursts into nothing would only puzzle the player.
  auto* popup = PopupRandomRewardsScript;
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
  // It appears in its lane, never over the board.
  if (DriftArea)
    if (const auto lane = DriftArea(); lane.w > 0 && lane.h > 0)
      obj.transform().SetPosition({lane.x + lane.w / 2, lane.y + lane.h / 2, 0});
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
  // The whole balloon, grown to its drifting size, stays on the screen.
  float left = 0, right = 0, below = 0, above = 0;
  if (auto* rect = platform::RectTransform::Of(&Icon->gameObject())) {
    const auto* parent = Icon->transform().parent();
    const platform::Vector3 ps = parent ? parent->lossyScale() : platform::Vector3{1, 1, 1};
    const float w = rect->size().x * ps.x * BallnoonScale, h = rect->size().y * ps.y * BallnoonScale;
    left = rect->pivot.x * w;
    right = (1 - rect->pivot.x) * w;
    below = rect->pivot.y * h;
    above = (1 - rect->pivot.y) * h;
  }
  // Its lane: the scene's, else the band of the screen's height.
  platform::RectTransform::Box lane{0, MoveRangeY.x * cam.pixelHeight, cam.pixelWidth,
                                    (MoveRangeY.y - MoveRangeY.x) * cam.pixelHeight};
  if (DriftArea)
    if (const auto given = DriftArea(); given.w > 0 && given.h > 0) lane = given;
  const float laneTop = lane.y + lane.h;
  const int x0 = static_cast<int>(std::ceil(lane.x + left)), x1 = static_cast<int>(lane.x + lane.w - right);
  const auto x = static_cast<float>(x1 > x0 ? rng.Range(x0, x1 + 1) : static_cast<int>(lane.x + lane.w / 2));
  // Wholly inside the lane where it is tall enough, and on the screen in any case.
  const float lowest = DriftArea ? lane.y + below : lane.y, highest = DriftArea ? laneTop - above : laneTop;
  const float y = std::clamp(highest > lowest ? rng.Range(lowest, highest) : (lane.y + laneTop) / 2, below,
                             std::max(below, cam.pixelHeight - above));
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
  if (auto* pm = ui::Screens::Popups()) pm->Show(ui::PopupName::RandomRewards);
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
