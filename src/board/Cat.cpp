/*
 * Handles one pet: its earning, its drag and tap input, and what happens when it lands on another
 * stand. A press begins as a possible tap and becomes a drag once it moves far enough; on release,
 * a tap goes to the board cursor and a drag tests the other stands. Both the drag and the cursor's
 * DropOn end in CheckStandChild, which moves, swaps or merges by rewriting the anchors and
 * parents, with DoCatFuse raising the level on a merge. The pet's home is the middle of its
 * current anchor, so callers slide it there after the anchors have changed.
 */
#include "board/Cat.h"

#include <algorithm>
#include <cmath>

#include "achievements/PopupAchievement.h"
#include "board/AllCatSprite.h"
#include "board/BoardBoosts.h"
#include "board/BoardCursor.h"
#include "board/Box.h"
#include "board/CatObjectGroup.h"
#include "board/CatStand.h"
#include "board/MoneyEarn.h"
#include "economy/GameInfo.h"
#include "economy/PlayerAction.h"
#include "foundation/Saturating.h"
#include "platform/Presentation.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "state/PetManager.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/MusicManager.h"
#include "ui/kit/Screens.h"
#include "ui/kit/UIManager.h"

namespace board {

using state::PlayerPrefsManager;

void Cat::Awake() {
  if (!CatTransform) CatTransform = &gameObject();
}

// The board pays out earnings through AllCats, so a pet starts earning once it has joined the list
// here.
void Cat::Start() {
  if (auto* board = CatObjectGroup::InstanceIfExists()) board->AllCats.push_back(this);
}

// The cursor and AllCats hold plain pointers to this pet, which would dangle if it were not taken
// out of both.
void Cat::OnDestroy() {
  if (auto* cursor = BoardCursor::InstanceIfExists()) cursor->Forget(this);
  if (auto* board = CatObjectGroup::InstanceIfExists()) {
    auto& all = board->AllCats;
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
  }
}

void Cat::SetCatData(int level, platform::GameObject* catSit, platform::GameObject* boxSit) {
  _level = std::clamp(level, 1, MaxLevel);
  CatSit = catSit;
  BoxSit = boxSit;
  gameObject().SetParent(catSit, false);
  transform().SetLocalPosition({0, 0, 0});
  UpdateCatSprite();
  // The board adds up earnings by reading the pets under its anchors, so the level and the parent
  // must be set before this call.
  if (auto* board = CatObjectGroup::InstanceIfExists()) board->CheckEarn();
}

void Cat::UpdateCatSprite() {
  auto* sprites = AllCatSprite::Instance();
  if (!sprites) return;
  if (CatSpriteRenderer) CatSpriteRenderer->sprite = sprites->GetCatSprite(_level);
  if (CatSpriteRendererWrink) CatSpriteRendererWrink->sprite = sprites->GetCatWrinkSprite(_level);
}

void Cat::UpdateEarning() { UpdateEarning(EarnCycle / Boosts::SpeedUpRatio()); }

// Pays at most once per call and restarts the timer from zero: with a 3-second cycle, a 7-second
// frame pays once and the extra time is dropped. The comparison is strict, so a timer at exactly 3
// waits for the next frame.
void Cat::UpdateEarning(float cycleSeconds) {
  EarnCheckTimer += DeltaTime();
  if (!(EarnCheckTimer > cycleSeconds)) return;
  EarnCheckTimer = 0;
  double amount = state::PetManager::Instance().Earn(_level, scene().buildIndex()) * Boosts::TotalMoneyXRate();
  if (auto* wallet = economy::GameInfo::Instance()) wallet->SetMoney(wallet->Money() + amount);
  // With reduced motion no amount floats up: the wallet's count still rises.
  if (platform::Presentation::ReducedMotion()) return;
  auto* hud = ui::UIManager::Instance();
  if (auto* earn = hud ? hud->CreateHUDEx<MoneyEarn>("Prefabs/UI/MoneyEarn") : nullptr)
    earn->SetMoenyEarn(scene().mainCamera().WorldToScreenPoint(transform().position()), amount);
}

void Cat::DoCatFuse() {
  ui::MusicManager::Play(ui::SoundName::FuseCat);
  if (FuseLightPrefab) {
    if (auto* light = FuseLightPrefab(scene(), nullptr); light && CatSit)
      light->transform().SetPosition(CatSit->transform().position());
  }
  // The experience is for the level before the merge: two pets of level 4 give the experience of
  // level 4, and the survivor then becomes level 5.
  if (auto* wallet = economy::GameInfo::Instance()) wallet->DoFlyExp(_level, transform().position());

  _level = std::min(_level + 1, MaxLevel);
  // Starts from nothing so that the merged pet visibly grows into its new picture.
  transform().SetLocalScale({0, 0, 0});
  scene().tweens().Scale(transform(), {1, 1, 1}, FuseGrowTime);
  UpdateCatSprite();

  // The new-pet popup, then the balloon (which may start with this level), then the rest.
  if (RecordNewLevel(_level)) OnPetLevelUp.Invoke(_level);
  PlayerPrefsManager::SetFuseTimes(foundation::AddSaturated(PlayerPrefsManager::FuseTimes(), 1));
  if (auto* screen = achievements::PopupAchievement::Instance()) screen->AddFuseTimes();
  // The HUD's shop button, then the shop's rows.
  OnPetMerged.Invoke(_level);
  if (auto* board = CatObjectGroup::InstanceIfExists()) board->CheckEarn();
  // The HUD's boost-upgrade hint and the tutorial's merge step.
  OnPetFuse.Invoke();
}

// Compares with the highest level so far, not with a list of levels seen. If the highest is 5 and
// a level 8 pet arrives, 8 is recorded, and a later level 6 or 7 is not new.
bool Cat::RecordNewLevel(int level) {
  if (level <= PlayerPrefsManager::MaxLevel()) return false;
  PlayerPrefsManager::SetMaxLevel(level);
  if (auto* screen = achievements::PopupAchievement::Instance()) screen->AddReachCatLevel();
  return true;
}

void Cat::IAPUpgradeCat() {
  _level = std::clamp(PlayerPrefsManager::MinLevel(), 1, MaxLevel);
  UpdateCatSprite();
}

bool Cat::InputBlocked() { return ui::Screens::HasOtherPageShow() || PlayerPrefsManager::IsRunTutorial(); }

void Cat::SetLayer(const char* layer) {
  if (CatSpriteRenderer) CatSpriteRenderer->sortingLayerName = layer;
  if (CatSpriteRendererWrink) CatSpriteRendererWrink->sortingLayerName = layer;
}

// The target is the local origin, so home is whichever anchor is the parent at the time. The
// earlier slide is killed first, or two tweens would pull at the same position.
void Cat::SlideHome() {
  if (slide_) slide_->Kill();
  slide_ = scene().tweens().MoveLocal(transform(), {0, 0, 0}, SlideTime);
}

// Whether this is a tap or a drag is still open here. The sound, the raised layer and the marks on
// pets of the same level come at once, and OnPointerUp takes the layer and marks back if it was a
// tap.
void Cat::OnPointerDown(const platform::PointerEvent&) {
  if (InputBlocked()) return;
  dragging_ = true;
  moved_ = false;
  if (slide_) slide_->Kill();
  static constexpr ui::SoundName drag[] = {ui::SoundName::DragCat1, ui::SoundName::DragCat2, ui::SoundName::DragCat3};
  ui::MusicManager::Play(drag[platform::Services::Rng().Range(0, 3)]);
  SetLayer("Drag Cat");
  UpdateCatSprite();
  if (auto* board = CatObjectGroup::InstanceIfExists()) board->ShowMask(_level, this);
}

void Cat::OnDrag(const platform::PointerEvent& e) {
  // A press that was turned away starts no drag.
  if (!dragging_) return;
  auto* cursor = BoardCursor::InstanceIfExists();
  // A popup or tutorial step can appear in the middle of a drag; the pet then goes home and the
  // marks and the cursor's highlight are cleared.
  if (InputBlocked()) {
    SlideHome();
    SetLayer("Cat");
    UpdateCatSprite();
    if (auto* board = CatObjectGroup::InstanceIfExists()) board->HideMask();
    if (cursor) cursor->OnDragEnd();
    return;
  }
  // Squared lengths are compared, which saves a square root: a move of (15, 15) gives 450, within
  // 576, and is still a tap, while (20, 15) gives 625 and drags. Once set, moved_ stays set for
  // the press, so coming back to the start doesn't make it a tap again.
  if (!moved_) {
    const float dx = e.position.x - e.pressPosition.x, dy = e.position.y - e.pressPosition.y;
    if (dx * dx + dy * dy <= TapSlop * TapSlop) return;
    moved_ = true;
    // SetLifted(false) is not used here because it would start a slide home that fights the drag.
    if (lifted_) {
      // A lifted pet dragged after all: it is dragged from where it is.
      lifted_ = false;
      if (Glow) Glow->SetActive(false);
      if (grow_) grow_->Kill();
      transform().SetLocalScale({1, 1, 1});
    }
  }
  if (slide_) slide_->Kill();
  platform::Vector3 world = scene().mainCamera().ScreenToWorldPoint({e.position.x, e.position.y, 0});
  // Drops the depth that comes from the camera, so the pet stays on the plane z = 0.
  world.z = 0;
  transform().SetPosition(world);
  if (cursor) cursor->OnDragOver(this);
}

void Cat::OnPointerUp(const platform::PointerEvent&) {
  bool wasDragging = dragging_;
  dragging_ = false;
  auto* board = CatObjectGroup::InstanceIfExists();
  auto* cursor = BoardCursor::InstanceIfExists();
  if (cursor) cursor->OnDragEnd();
  if (wasDragging && !moved_ && cursor && !InputBlocked()) {
    // A tap: the pet is lifted, set back, or is where the lifted one goes.
    if (!lifted_) {
      // Undoes what the press showed. A pet that is already lifted keeps its layer, as the cursor
      // decides what becomes of it.
      SetLayer("Cat");
      if (board) board->HideMask();
    }
    cursor->OnPetTapped(this);
    return;
  }
  // A merge's experience, level, records and the board after it are stored together.
  economy::PlayerAction action;
  if (wasDragging && !ui::Screens::HasOtherPageShow()) {
    SetLayer("Cat");
    UpdateCatSprite();
    // Its own stand is left out, so a pet let go near home just slides back.
    if (board)
      for (int i = 0; i < static_cast<int>(board->CatStandList.size()); ++i)
        if (board->CatStandList[static_cast<std::size_t>(i)]->CatSit != CatSit) CheckStand(i);
    // A merge may have taken this pet's place; it still slides to wherever it now belongs.
    if (!IsDestroyed()) SlideHome();
  }
  if (board) {
    board->HideMask();
    board->SaveGroupState();
  }
}

// The pet stays a child of its anchor while lifted, so its stand still counts as taken and is
// saved with it. Only its local offset and scale change, and the old tweens are killed so that
// lifting and setting down in quick succession don't mix.
void Cat::SetLifted(bool lifted) {
  lifted_ = lifted;
  if (Glow) Glow->SetActive(lifted);
  SetLayer(lifted ? "Drag Cat" : "Cat");
  UpdateCatSprite();
  if (slide_) slide_->Kill();
  if (grow_) grow_->Kill();
  auto& tweens = scene().tweens();
  slide_ = tweens.MoveLocal(transform(), {0, lifted ? BoardCursor::LiftHeight : 0, 0}, SlideTime);
  const float k = lifted ? BoardCursor::LiftScale : 1;
  grow_ = tweens.Scale(transform(), {k, k, 1}, SlideTime);
}

void Cat::DropOn(int index) {
  // A merge's experience, level, records and the board after it are stored together.
  economy::PlayerAction action;
  auto* board = CatObjectGroup::InstanceIfExists();
  // The scale test also catches a pet that is still growing or shrinking from an earlier tween.
  if (lifted_ || transform().localScale().x != 1) SetLifted(false);
  SetLayer("Cat");
  UpdateCatSprite();
  if (board && index >= 0 && index < static_cast<int>(board->CatStandList.size())) {
    CatStand* stand = board->CatStandList[static_cast<std::size_t>(index)];
    // For its own stand or an index outside the list nothing changes hands, and the pet slides
    // home below.
    if (stand->CatSit && stand->CatSit != CatSit) CheckStandChild(stand->CatSit, stand->BoxSit);
  }
  // A merge may have taken this pet's place; it still slides to wherever it now belongs.
  if (!IsDestroyed()) SlideHome();
  if (board) {
    board->HideMask();
    board->SaveGroupState();
  }
}

// The reach is a square around the pet anchor, not a circle: an offset of (1.4, 1.4) counts,
// although the distance is about 1.98.
void Cat::CheckStand(int index) {
  auto* board = CatObjectGroup::InstanceIfExists();
  if (!board || index < 0 || index >= static_cast<int>(board->CatStandList.size())) return;
  CatStand* stand = board->CatStandList[static_cast<std::size_t>(index)];
  if (!stand->CatSit) return;
  platform::Vector3 mine = transform().position();
  platform::Vector3 seat = stand->CatSit->transform().position();
  if (std::fabs(mine.x - seat.x) <= DropReach && std::fabs(mine.y - seat.y) <= DropReach)
    CheckStandChild(stand->CatSit, stand->BoxSit);
}

// Puts this pet on the given anchors and sends whatever was there to the place it came from. A pet
// of the same level is merged, another pet or a box is swapped, and an empty stand just takes the
// pet. The old anchors are kept first because CatSit and BoxSit are overwritten before the other
// side is moved.
void Cat::CheckStandChild(platform::GameObject* catSit, platform::GameObject* boxSit) {
  platform::GameObject* oldCatSit = CatSit;
  platform::GameObject* oldBoxSit = BoxSit;
  auto& tweens = scene().tweens();
  Cat* other = platform::ChildComponentOf<Cat>(catSit);
  // On its own anchor the pet would find itself, and without this it would merge with itself.
  if (other == this) other = nullptr;
  Box* box = other ? nullptr : platform::ChildComponentOf<Box>(boxSit);
  CatSit = catSit;
  BoxSit = boxSit;
  if (other) {
    other->CatSit = oldCatSit;
    other->BoxSit = oldBoxSit;
    other->gameObject().SetParent(oldCatSit);
    tweens.MoveLocal(other->transform(), {0, 0, 0}, SlideTime);
    // Two level 4 pets become one of level 5 on the target stand; two pets at level 50 have
    // nothing to merge into and stay swapped.
    if (other->Level() == _level && _level < MaxLevel) {
      scene().Destroy(&other->gameObject());
      DoCatFuse();
    }
  } else if (box) {
    box->CatSit = oldCatSit;
    box->BoxSit = oldBoxSit;
    box->gameObject().SetParent(oldBoxSit);
    tweens.MoveLocal(box->transform(), {0, 0, 0}, SlideTime);
  }
  // Changes the parent only. DropOn and OnPointerUp call SlideHome afterwards to bring the pet to
  // the middle of its new anchor.
  gameObject().SetParent(catSit);
}

}  // namespace board
