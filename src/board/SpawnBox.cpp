#include "board/SpawnBox.h"

#include <cmath>

#include "achievements/PopupAchievement.h"
#include "board/BoardBoosts.h"
#include "board/Box.h"
#include "board/CatObjectGroup.h"
#include "board/CatStand.h"
#include "economy/AwayReport.h"
#include "economy/PlayerAction.h"
#include "foundation/Saturating.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/MusicManager.h"
#include "ui/kit/Popup.h"
#include "ui/kit/Screens.h"

namespace board {

using state::PlayerPrefsManager;

int SpawnBox::SpawnTime() {
  // The debug tools' automatic mode drops a box every frame, without changing the saved speed.
  return Boosts::IsAutoComposing() ? 0 : PlayerPrefsManager::SpawnTime();
}

bool SpawnBox::HasEmptyStand() {
  auto* board = CatObjectGroup::InstanceIfExists();
  return board && board->CheckStandHasEmpty();
}

// Changes to the countdown go through here so that number and ring stay in step. The number is
// rounded up: 4.2 of 10 seconds shows 5 with the ring at 0.42.
void SpawnBox::SetSpawnTimer(float value) {
  spawntimer = value;
  if (TextSpawnTimer) TextSpawnTimer->text = std::to_string(static_cast<long long>(std::ceil(value)));
  if (ImageSpawnBox) {
    // With no countdown at all the ring stays empty: a box drops every frame.
    int spawnTime = SpawnTime();
    ImageSpawnBox->fillAmount = spawnTime > 0 ? value / static_cast<float>(spawnTime) : 0.0f;
  }
}

void SpawnBox::Awake() {
  instance = this;
  PauseTime = platform::Services::Clock().UtcNow();
  SetSpawnTimer(static_cast<float>(SpawnTime()));
}

void SpawnBox::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void SpawnBox::Start() {
  if (!ButtonSpawnBox) ButtonSpawnBox = &gameObject();
  ui::Popup::AddDownEvent(ButtonSpawnBox, [this](platform::GameObject*) { OnButtonDown(); });
  ui::Popup::AddUpEvent(ButtonSpawnBox, [this](platform::GameObject*) { OnButtonUp(); });
  SpawnBoxStateContentScript = std::make_unique<SpawnBoxStateContent>(this);
  ShowLocked(false);
}

void SpawnBox::Update() {
  if (SpawnBoxStateContentScript) SpawnBoxStateContentScript->StateWork();
  if (!PlayerPrefsManager::IsFinishTutorial()) return;
  // Only time in which a tap would do something counts as quiet: with the boxes held back, the
  // board full or a popup over the board, the hand would point at a button that cannot help, and
  // it would be waiting already the moment the way cleared.
  if (IsLocked || IsFull || ui::Screens::HasOtherPageShow())
    CheckNoTapTimer = 0;
  else
    CheckNoTapTimer += DeltaTime();
  if (TipsHandRectTransform) {
    bool show = CheckNoTapTimer >= TapHintDelay;
    if (TipsHandRectTransform->activeSelf() != show) TipsHandRectTransform->SetActive(show);
  }
}

void SpawnBox::OnButtonDown() {
  if (!HasEmptyStand()) return;
  // The tap counted and the achievement tier it reaches are stored together.
  economy::PlayerAction action;
  ui::MusicManager::Play(ui::SoundName::TapBox);
  SetSpawnTimer(SpawnTimer() - 1);
  CheckNoTapTimer = 0;
  if (ImageSpawnBoxRectTransform)
    ImageSpawnBoxRectTransform->transform().SetLocalScale({PressedScale, PressedScale, 1});
  PlayerPrefsManager::SetTapBox(foundation::AddSaturated(PlayerPrefsManager::TapBox(), 1));
  if (auto* screen = achievements::PopupAchievement::Instance()) screen->AddTapBox();
}

void SpawnBox::OnButtonUp() {
  if (ImageSpawnBoxRectTransform) ImageSpawnBoxRectTransform->transform().SetLocalScale({1, 1, 1});
}

bool SpawnBox::CloneBox() {
  auto* board = CatObjectGroup::InstanceIfExists();
  if (!board) return false;
  auto empty = board->EmptyStands();
  if (empty.empty()) return false;
  CatStand* stand = empty[static_cast<std::size_t>(platform::Services::Rng().Range(0, static_cast<int>(empty.size())))];
  int level = 1;
  EBoxType type = EBoxType::Normal;
  CatObjectGroup::RollSpawnedBox(level, type);
  // A golden gift used up is stored with the board that shows it.
  economy::PlayerAction action;
  if (int golden = PlayerPrefsManager::GoldenGiftCount(); golden > 0) {
    PlayerPrefsManager::SetGoldenGiftCount(golden - 1);
    type = EBoxType::GoldenGift;
  }
  platform::GameObject* obj = BoxPrefab ? BoxPrefab(scene(), stand->BoxSit) : nullptr;
  auto* box = obj ? obj->GetComponent<Box>() : nullptr;
  if (!box) return false;
  box->SetBoxData(type, level, stand->BoxSit, stand->CatSit);
  box->transform().SetLocalPosition({0, 0, 0});
  board->SaveGroupState();
  return true;
}

void SpawnBox::ShowTimer(bool show) {
  if (TimerRectTransform) TimerRectTransform->SetActive(show);
}

// Also sets the timer to the opposite, so a caller that wants both hidden must call
// ShowTimer(false) afterwards.
void SpawnBox::ShowFull(bool show) {
  if (FullRectTransform) FullRectTransform->SetActive(show);
  ShowTimer(!show);
  IsFull = show;
}

void SpawnBox::ShowLocked(bool show) {
  if (LockIcon) LockIcon->SetActive(show);
}

void SpawnBox::OnToggleLock() {
  IsLocked = !IsLocked;
  ShowLocked(IsLocked);
}

void SpawnBox::OnApplicationPause(bool paused) {
  if (paused) {
    PauseTime = platform::Services::Clock().UtcNow();
    return;
  }
  // The boxes for the time away drop when the game pays for the break (GameSystem), in the same
  // action as the gold and the end of the break: a kill cannot keep the boxes and leave the
  // break unpaid, to be paid again at the next start.
  ++FocusTimes;
}

void SpawnBox::CatchUp() {
  if (!PlayerPrefsManager::IsFinishTutorial() || FocusTimes < 1) return;
  economy::PlayerAction action;
  int spawnTime = SpawnTime();
  if (spawnTime == 0) {
    if (CloneBox()) economy::AwayReport::AddBoxes(1);
    return;
  }
  auto away = platform::Services::Clock().UtcNow() - PauseTime;
  long long n = static_cast<long long>(away.TotalSeconds()) / spawnTime;
  // Drops beyond the last free stand would do nothing.
  int dropped = 0;
  for (long long i = 0; i < n && HasEmptyStand(); ++i)
    if (CloneBox()) ++dropped;
  economy::AwayReport::AddBoxes(dropped);
}

}  // namespace board
