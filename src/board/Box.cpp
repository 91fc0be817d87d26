/*
 * Runs a box's life on its stand, from rolling the level inside to putting a pet in its place.
 * SetBoxData hangs the box on its anchor, fixes its type and level and starts the drop-in routine,
 * which then pulses in a loop. A press goes to the board cursor while a pet is lifted, otherwise
 * to Tap, which opens a normal box through Open and only raises an event for the other types. Open
 * creates the pet from the box's stored level and anchors, so SetBoxData has to come first.
 */
#include "board/Box.h"

#include <algorithm>

#include "achievements/PopupAchievement.h"
#include "board/BoardCursor.h"
#include "board/Cat.h"
#include "board/CatObjectGroup.h"
#include "board/CatStand.h"
#include "economy/PlayerAction.h"
#include "foundation/Saturating.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/MusicManager.h"
#include "ui/kit/Screens.h"

namespace board {

using state::PlayerPrefsManager;

namespace {

int Range(int a, int b) { return platform::Services::Rng().Range(a, b); }

// std::clamp needs the player's minimum level to be no higher than 50.
int Clamp(int level) { return std::clamp(level, PlayerPrefsManager::MinLevel(), 50); }

}  // namespace

// Range leaves out its upper bound, so a normal box draws 1 or 2. Gifts and low rewards use the
// first band whose upTo reaches the player's highest level. With lowest 1 and highest 12 that is
// the band up to 14: a gift draws from Range(4, 9), so 4 to 8, and a low reward from Range(3, 6),
// so 3 to 5.
int Box::MathLevel(EBoxType type) {
  const int mn = PlayerPrefsManager::MinLevel();
  const int mx = PlayerPrefsManager::MaxLevel();
  bool gift = type == EBoxType::Gift || type == EBoxType::GoldenGift;
  bool low = type == EBoxType::LowReward;
  if (!gift && !low) return Clamp(Range(1, 3));
  // Bands of the highest pet level reached: {upper bound, gift from, gift below max by, low from, low to}.
  struct Band {
    int upTo, giftFrom, giftBelowMax, lowFrom, lowTo;
  };
  static constexpr Band bands[] = {{10, 2, 3, 1, 4},  {14, 3, 3, 2, 5},   {18, 5, 4, 3, 6},   {22, 7, 5, 4, 8},
                                   {26, 9, 5, 5, 11}, {30, 11, 6, 6, 13}, {34, 12, 8, 7, 15}, {50, 12, 8, 8, 17}};
  for (const auto& b : bands) {
    if (mx > b.upTo) continue;
    int level = gift ? Range(mn + b.giftFrom, mx - b.giftBelowMax) : Range(mn + b.lowFrom, mn + b.lowTo);
    return Clamp(level);
  }
  return Clamp(mn);
}

void Box::SetBoxData(EBoxType boxType, int spawnLevel, platform::GameObject* boxSit, platform::GameObject* catSit) {
  ui::MusicManager::Play(ui::SoundName::BoxShow);
  gameObject().SetParent(boxSit, false);
  StartDrop();
  int type = static_cast<int>(boxType);
  // An unknown type, for instance from a stored board, becomes Normal, which keeps the BoxSprite
  // index below within its four entries.
  _boxType = type >= 0 && type <= 3 ? boxType : EBoxType::Normal;
  // The player's minimum has the last word: level 1 with a minimum of 4 gives 4, and level 60 is
  // first cut to 50.
  SpawnLevel = std::max(std::clamp(spawnLevel, 1, Cat::MaxLevel), PlayerPrefsManager::MinLevel());
  BoxSit = boxSit;
  CatSit = catSit;
  if (BoxSpriteRenderer) BoxSpriteRenderer->sprite = BoxSprite[static_cast<std::size_t>(_boxType)];
  transform().SetLocalPosition({0, 0, 0});
}

void Box::StartDrop() {
  if (!BoxTransform) return;
  CancelTimers();
  auto* moving = &BoxTransform->transform();
  // A negative fromUp means "start from wherever the box is now", which the upward bounce uses.
  auto slide = [this, moving](float fromUp, float toUp) {
    if (fromUp >= 0) moving->SetLocalPosition({0, fromUp, 0});
    scene().tweens().MoveLocal(*moving, {0, toUp, 0}, delay);
  };
  platform::Routine r;
  // The steps run after StartDrop has returned, so they hold copies of slide. Three moves of 0.15
  // s and the 3 s wait put the first pulse at about 3.45 s; later ones follow about every 3.1 s.
  r.Then([slide] { slide(DropHeight, 0); })
      .Wait(delay)
      .Then([slide] { slide(-1, BounceHeight); })
      .Wait(delay)
      .Then([slide] { slide(BounceHeight, 0); })
      .Wait(delay)
      .Wait(delay3);
  // The pulse, until the box is gone.
  std::size_t pulse = r.Here();
  r.Then([this, moving] {
     moving->SetLocalScale({1, 1, 1});
     scene().tweens().Scale(*moving, {PulseScale, PulseScale, 1}, delay005);
   })
      .Wait(delay005)
      .Then([this, moving] {
        scene().tweens().Scale(*moving, {1, 1, 1}, delay005);
      })
      .Wait(delay005)
      .Then([moving] {
        moving->SetLocalScale({1, 1, 1});
      })
      .Wait(delay3)
      .LoopFrom(pulse);
  Run(std::move(r));
}

void Box::OnPointerDown(const platform::PointerEvent&) {
  // With a pet lifted, the tap is on the stand: the pet goes there, the box where it was.
  if (auto* cursor = BoardCursor::InstanceIfExists(); cursor && cursor->Lifted()) {
    // A box knows its anchors but not its stand, so the stand is found by comparing BoxSit. If the
    // cursor doesn't take the tap, it counts as an ordinary tap on the box.
    if (auto* board = CatObjectGroup::InstanceIfExists())
      for (auto* stand : board->CatStandList)
        if (stand->BoxSit == BoxSit && cursor->OnStandTapped(stand)) return;
  }
  Tap();
}

void Box::Tap() {
  if (ui::Screens::HasOtherPageShow() || PlayerPrefsManager::IsRunTutorial()) return;
  if (_boxType == EBoxType::Normal) {
    CommonDo();
    return;
  }
  OnRewardBoxTapped.Invoke(this);
}

void Box::CommonDo() { Open(true); }

// The tutorial plays the opening sound itself, with its own click.
void Box::TutorialCommonDo() { Open(false); }

void Box::Open(bool playSound) {
  if (IsDestroyed()) return;
  // The pet on the board and the count of boxes opened are stored together.
  economy::PlayerAction action;
  if (playSound) ui::MusicManager::Play(ui::SoundName::OpenBox);
  auto* board = CatObjectGroup::InstanceIfExists();
  Cat* cat = nullptr;
  if (CatPrefab)
    if (auto* obj = CatPrefab(scene(), CatSit)) cat = obj->GetComponent<Cat>();
  if (cat) cat->SetCatData(SpawnLevel, CatSit, BoxSit);
  // The box still hangs on the stand here, but SaveGroupState looks for a pet before a box, so the
  // stand is stored with its new pet. That is why the pet gets its data first.
  if (board) board->SaveGroupState();
  if (ParitcleOpenBox && cat) {
    if (auto* effect = ParitcleOpenBox(scene(), nullptr)) {
      effect->transform().SetPosition(cat->transform().position());
      effect->transform().SetLocalEulerAngles({-90, 0, 0});
    }
  }
  PlayerPrefsManager::SetOpenBoxTimes(foundation::AddSaturated(PlayerPrefsManager::OpenBoxTimes(), 1));
  if (auto* screen = achievements::PopupAchievement::Instance()) screen->AddOpenBoxes();
  // Turning the last box into a pet can leave a full board without a pair, so this check waits
  // until the pet is in place.
  if (board) board->CheckNoMoreMove();
  scene().Destroy(&gameObject());
  if (auto* hud = ui::Screens::Hud()) hud->CheckShowBoostUpgrade();
}

void Box::IAPUpgradeLevel() { SpawnLevel = PlayerPrefsManager::MinLevel(); }

}  // namespace board
