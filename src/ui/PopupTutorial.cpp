/*
 * Leads a new player through five steps, each with its text, picture, pointing hand and at most
 * one click area. A click handler does the step's work on the board, closes the page and has
 * WaitShow ask PopupManager for the next step half a second later. Step 4 has no click area, since
 * there the player drags a pet on the board itself. The first step hides the HUD and stops the
 * spawner, and the last one gives them back and saves the finished tutorial.
 */
#include "ui/PopupTutorial.h"

#include "board/Box.h"
#include "board/Cat.h"
#include "board/CatObjectGroup.h"
#include "board/CatStand.h"
#include "board/SpawnBox.h"
#include "economy/PlayerAction.h"
#include "platform/Scene.h"
#include "services/analytics/OrvAnalytics.h"
#include "state/PlayerPrefsManager.h"
#include "ui/PopupManager.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/MusicManager.h"

namespace ui {
namespace {

void SetActive(platform::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void PopupTutorial::Start() {
  AddClickEvent(ButtonNext, [this](platform::GameObject* o) { Step1Click(o); });
  AddClickEvent(ImageClickStep2, [this](platform::GameObject* o) { Step2Click(o); });
  AddClickEvent(ImageClickStep3, [this](platform::GameObject* o) { Step3Click(o); });
  AddClickEvent(ImageClickStep5, [this](platform::GameObject* o) { Step5Click(o); });
}

void PopupTutorial::Update() {
  auto& s = scene();
  for (auto b : s.NavPresses()) {
    // Confirm presses whichever click area is visible, and the spawner button does the same in
    // step 5 only. In step 4 no area is visible, so these presses do nothing.
    const bool take = b == platform::NavButton::Confirm || (Step == 5 && b == platform::NavButton::Spawner);
    if (!take) continue;
    for (auto* area : {ButtonNext, ImageClickStep2, ImageClickStep3, ImageClickStep5})
      if (area && area->activeInHierarchy()) {
        s.Click(area);
        // Stops after one click, so several presses in the same frame cannot run through more than
        // one step.
        return;
      }
  }
}

// Sets up what the steps share. The text ids are consecutive, so step 3 uses TextStep1 + 2. A
// negative picture keeps the current background, a null animation leaves the hand alone, and a
// null area hides all the click areas.
void PopupTutorial::ShowStep(int step, int picture, const char* animation, platform::GameObject* area) {
  Step = step;
  if (TextInfo) TextInfo->text = LocaliztionManager::Text(TextStep1 + static_cast<unsigned>(step - 1));
  if (picture >= 0 && ImageTutorialBack)
    ImageTutorialBack->sprite = SpriteTutorialBack[static_cast<std::size_t>(picture)];
  // At most one area stays active, and Update relies on this to find the one to click.
  for (auto* a : {ButtonNext, ImageClickStep2, ImageClickStep3, ImageClickStep5}) SetActive(a, a == area);
  if (animation && ImageHandRectTransform) {
    ImageHandRectTransform->gameObject().SetActive(true);
    if (ImageHandAnimator) ImageHandAnimator->Play(animation);
  }
  MoveInScreen();
}

void PopupTutorial::ShowHud(bool on) {
  for (auto* o : {BottomLeftGroup, BottomRightGroup, TopCenterGroup, TopCenterMoneyGroup, ButtonUpgrade, ButtonSpawnBox,
                  CenterGrayBack1, CenterGrayBack2})
    SetActive(o, on);
  for (auto* o : AlsoHidden) SetActive(o, on);
}

void PopupTutorial::SetSpawnerEnabled(bool on) {
  if (auto* s = board::SpawnBox::Instance()) s->SetEnabled(on);
}

void PopupTutorial::ShowTutorialStep1() {
  ShowStep(1, -1, nullptr, ButtonNext);
  // The HUD stays hidden and the spawner off until step 5, which brings back the spawn button; the
  // rest returns when that step is clicked.
  ShowHud(false);
  SetSpawnerEnabled(false);
}

// The hand points at this game's own targets, found where they are: the first box, the second
// box, a drag from the first pet onto the second, and the spawner.
void PopupTutorial::ShowTutorialStep2() {
  ShowStep(2, 0, "Beat", ImageClickStep2);
  // The hand is given a function instead of a fixed point, so the place can be looked up again
  // when a pet takes the box's place.
  if (Hand) Hand->PointAt([] { return StandPoint(FirstBoxStand); });
  // Ends the pause between steps that WaitShow marked by setting this flag.
  state::PlayerPrefsManager::SetIsRunTutorial(false);
}

void PopupTutorial::ShowTutorialStep3() {
  ShowStep(3, 1, "Beat", ImageClickStep3);
  if (Hand) Hand->PointAt([] { return StandPoint(SecondBoxStand); });
  state::PlayerPrefsManager::SetIsRunTutorial(false);
}

void PopupTutorial::ShowTutorialStep4() {
  ShowStep(4, 2, "Move", nullptr);
  if (Hand) Hand->DragBetween([] { return StandPoint(FirstBoxStand); }, [] { return StandPoint(SecondBoxStand); });
  state::PlayerPrefsManager::SetIsRunTutorial(false);
  // Shown, but not counted as an open page: the board must accept the drag.
  _isShow = false;
}

void PopupTutorial::ShowTutorialStep5() {
  ShowStep(5, 3, "Beat", ImageClickStep5);
  auto* spawner = ButtonSpawnBox;
  if (Hand) Hand->PointAt([spawner] { return TutorialHand::TouchPointOf(spawner); });
  SetActive(ButtonSpawnBox, true);
  SetSpawnerEnabled(true);
}

// Looks for a pet on the stand first, then a box, then falls back to the empty seat. A missing
// group or an index past the last stand gives the zero point; the index itself must not be
// negative.
platform::Vector2 PopupTutorial::StandPoint(int index) {
  auto* group = board::CatObjectGroup::InstanceIfExists();
  if (!group || index >= static_cast<int>(group->CatStandList.size())) return {};
  auto* stand = group->CatStandList[static_cast<std::size_t>(index)];
  if (auto* cat = board::CatObjectGroup::CatOn(stand)) return TutorialHand::TouchPointOf(&cat->gameObject());
  if (auto* box = board::CatObjectGroup::BoxOn(stand)) return TutorialHand::TouchPointOf(&box->gameObject());
  return TutorialHand::TouchPointOf(stand->CatSit);
}

board::Box* PopupTutorial::PlaceBox(int standIndex) {
  auto* group = board::CatObjectGroup::InstanceIfExists();
  if (!group || standIndex >= static_cast<int>(group->CatStandList.size())) return nullptr;
  auto* stand = group->CatStandList[static_cast<std::size_t>(standIndex)];
  // The tutorial's own box factory is preferred, with the board's as the fallback. Without either
  // the result is null, which the step handlers test before using the box.
  auto factory = BoxPrefab ? BoxPrefab : group->BoxPrefab;
  if (!factory) return nullptr;
  auto* obj = factory(scene(), stand->BoxSit);
  auto* box = obj ? obj->GetComponent<board::Box>() : nullptr;
  if (box) box->SetBoxData(board::EBoxType::Normal, 1, stand->BoxSit, stand->CatSit);
  return box;
}

void PopupTutorial::Step1Click(platform::GameObject* obj) {
  if (obj != ButtonNext) return;
  ui::MusicManager::Play(SoundName::Buttons);
  // Placed before the pause, so the box is on its stand when step 2 points at it.
  Box1 = PlaceBox(FirstBoxStand);
  ClosePage();
  WaitShow(2);
}

void PopupTutorial::Step2Click(platform::GameObject* obj) {
  if (obj != ImageClickStep2) return;
  ui::MusicManager::Play(SoundName::OpenBox);
  // The box is a plain pointer kept from the step before, so it is checked for destruction and
  // then cleared, which keeps it from being used twice.
  if (Box1 && !Box1->IsDestroyed()) Box1->TutorialCommonDo();
  Box1 = nullptr;
  Box2 = PlaceBox(SecondBoxStand);
  ClosePage();
  WaitShow(3);
}

void PopupTutorial::Step3Click(platform::GameObject* obj) {
  if (obj != ImageClickStep3) return;
  ui::MusicManager::Play(SoundName::OpenBox);
  if (Box2 && !Box2->IsDestroyed()) Box2->TutorialCommonDo();
  Box2 = nullptr;
  ClosePage();
  WaitShow(4);
}

void PopupTutorial::Step5Click(platform::GameObject* obj) {
  if (obj != ImageClickStep5) return;
  ui::MusicManager::Play(SoundName::TapBox);
  // Finishing the tutorial and the board it leaves behind are stored together: a tutorial
  // finished over an unsaved board would start the next run with no pets.
  economy::PlayerAction action;
  if (auto* s = board::SpawnBox::Instance()) s->SetSpawnTimer(s->SpawnTimer() - 1);
  state::PlayerPrefsManager::SetIsFinishTutorial(true);
  // Must run while the local action above is alive, so that the board is stored together with the
  // finished flag.
  if (auto* group = board::CatObjectGroup::InstanceIfExists()) group->SaveGroupState();
  ClosePage();
  ShowHud(true);
  SetSpawnerEnabled(true);
  services::OrvAnalytics::SendCompletedTutorial();
}

void PopupTutorial::WaitShow(int step) {
  state::PlayerPrefsManager::SetIsRunTutorial(true);
  // The step is captured by value because the call runs after this function has returned. The
  // manager is looked up only then, and without one no step is shown.
  After(0.5f, [step] {
    if (auto* pm = PopupManager::Instance()) pm->ShowPopupTutorial(step);
  });
}

}  // namespace ui
