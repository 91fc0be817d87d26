#include "board/BoardCursor.h"

#include <cmath>
#include <limits>

#include "board/Box.h"
#include "board/Cat.h"
#include "board/CatObjectGroup.h"
#include "board/CatStand.h"
#include "board/SpawnBox.h"
#include "platform/Scene.h"

namespace board {

namespace {

// Where the ring and a badge sit on a stand, in world units from its centre: the ring on the
// stand's top, the badge above and to the right of a pet's head.
constexpr platform::Vector3 kRingOffset{0, 0, 0};
constexpr platform::Vector3 kBadgeOffset{1.05f, 2.35f, 0};
constexpr platform::Vector2 kBadgeSize{0.95f, 0.95f};

std::vector<CatStand*>* Stands() {
  auto* board = CatObjectGroup::InstanceIfExists();
  return board ? &board->CatStandList : nullptr;
}

CatStand* StandAt(int index) {
  auto* stands = Stands();
  if (!stands || index < 0 || index >= static_cast<int>(stands->size())) return nullptr;
  return (*stands)[static_cast<std::size_t>(index)];
}

}  // namespace

int BoardCursor::IndexOf(const CatStand* stand) {
  auto* stands = Stands();
  if (!stands || !stand) return -1;
  for (std::size_t i = 0; i < stands->size(); ++i)
    if ((*stands)[i] == stand) return static_cast<int>(i);
  return -1;
}

int BoardCursor::StandOf(const Cat* pet) {
  auto* stands = Stands();
  if (!stands || !pet) return -1;
  for (std::size_t i = 0; i < stands->size(); ++i)
    if ((*stands)[i]->CatSit == pet->CatSit) return static_cast<int>(i);
  return -1;
}

bool BoardCursor::Blocked() { return Cat::InputBlocked(); }

int BoardCursor::HighlightIndex() const {
  if (dragOver_ >= 0) return dragOver_;
  return cursorShown_ && StandAt(cursor_) ? cursor_ : -1;
}

BoardCursor::Outcome BoardCursor::OutcomeAt(const Cat* pet, int index) {
  const CatStand* stand = StandAt(index);
  if (!pet || !stand) return Outcome::None;
  if (stand->CatSit == pet->CatSit) return Outcome::PutBack;
  if (const Cat* other = CatObjectGroup::CatOn(stand))
    return other->Level() == pet->Level() && pet->Level() < Cat::MaxLevel ? Outcome::Merge : Outcome::Swap;
  return CatObjectGroup::BoxOn(stand) ? Outcome::Swap : Outcome::Move;
}

BoardCursor::Outcome BoardCursor::HighlightOutcome() const {
  return OutcomeAt(dragged_ ? dragged_ : lifted_, HighlightIndex());
}

void BoardCursor::OnPetTapped(Cat* pet) {
  cursorShown_ = false;
  if (!pet || Blocked()) return;
  if (!lifted_) {
    Lift(pet);
  } else if (lifted_ == pet) {
    PutBack();
  } else {
    DropOn(StandOf(pet));
  }
}

bool BoardCursor::OnStandTapped(const CatStand* stand) {
  if (!lifted_ || Blocked()) return false;
  cursorShown_ = false;
  DropOn(IndexOf(stand));
  return true;
}

void BoardCursor::OnDragOver(Cat* pet) {
  // Dragging one pet while another is lifted puts the lifted one back first.
  if (lifted_ && lifted_ != pet) PutBack();
  if (lifted_ == pet) lifted_ = nullptr;
  dragged_ = pet;
  dragOver_ = -1;
  auto* stands = Stands();
  if (!stands || !pet) return;
  const platform::Vector3 at = pet->transform().position();
  for (std::size_t i = 0; i < stands->size(); ++i) {
    const CatStand* s = (*stands)[i];
    if (!s->CatSit || s->CatSit == pet->CatSit) continue;
    const platform::Vector3 seat = s->CatSit->transform().position();
    // The same reach a drop tests, so the highlight names the stand the pet would land on.
    if (std::fabs(at.x - seat.x) <= Cat::DropReach && std::fabs(at.y - seat.y) <= Cat::DropReach) {
      dragOver_ = static_cast<int>(i);
      return;
    }
  }
}

void BoardCursor::OnDragEnd() {
  dragged_ = nullptr;
  dragOver_ = -1;
}

void BoardCursor::Forget(const Cat* pet) {
  if (lifted_ == pet) lifted_ = nullptr;
  if (dragged_ == pet) OnDragEnd();
}

void BoardCursor::Lift(Cat* pet) {
  if (!pet || Blocked()) return;
  if (lifted_ && lifted_ != pet) PutBack();
  lifted_ = pet;
  pet->SetLifted(true);
  if (auto* board = CatObjectGroup::InstanceIfExists()) board->ShowMask(pet->Level(), pet);
}

void BoardCursor::PutBack() {
  Cat* pet = lifted_;
  lifted_ = nullptr;
  if (pet) pet->SetLifted(false);
  if (auto* board = CatObjectGroup::InstanceIfExists()) board->HideMask();
}

void BoardCursor::DropOn(int index) {
  Cat* pet = lifted_;
  lifted_ = nullptr;
  if (pet) pet->DropOn(index);
}

void BoardCursor::Navigate(platform::NavButton button) {
  using platform::NavButton;
  if (button == NavButton::Spawner) {
    auto* spawner = SpawnBox::Instance();
    platform::GameObject* b = spawner ? spawner->ButtonSpawnBox : nullptr;
    if (!b) return;
    // As a tap on the button: a spawner the tutorial hides or locks answers as it would.
    const auto pos = b->transform().position().XY();
    scene().PointerDown(b, pos);
    scene().PointerUp(pos, b);
    return;
  }
  if (button == NavButton::Shop || button == NavButton::Boosts) return;  // the HUD's own
  if (!StandAt(cursor_)) cursor_ = 0;
  if (!cursorShown_) {
    // The first press shows where the highlight is, on the lifted pet if there is one.
    cursorShown_ = true;
    if (lifted_) cursor_ = StandOf(lifted_);
    return;
  }
  switch (button) {
    case NavButton::Left: Step(-1, 0); break;
    case NavButton::Right: Step(1, 0); break;
    case NavButton::Up: Step(0, 1); break;
    case NavButton::Down: Step(0, -1); break;
    case NavButton::Confirm: Confirm(); break;
    default: break;
  }
}

void BoardCursor::Step(float dx, float dy) {
  auto* stands = Stands();
  const CatStand* from = StandAt(cursor_);
  if (!stands || !from) return;
  const platform::Vector3 p = from->transform().position();
  // The nearest stand that way, a stand off to the side counting as twice as far.
  int best = -1;
  float bestScore = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < stands->size(); ++i) {
    const platform::Vector3 q = (*stands)[i]->transform().position();
    const float along = (q.x - p.x) * dx + (q.y - p.y) * dy;
    if (along <= 0.25f) continue;
    const float aside = std::fabs((q.x - p.x) * dy - (q.y - p.y) * dx);
    const float score = along + 2 * aside;
    if (score < bestScore) {
      bestScore = score;
      best = static_cast<int>(i);
    }
  }
  if (best >= 0) cursor_ = best;
}

void BoardCursor::Confirm() {
  CatStand* stand = StandAt(cursor_);
  if (!stand) return;
  if (lifted_) {
    if (stand->CatSit == lifted_->CatSit)
      PutBack();
    else
      DropOn(cursor_);
    return;
  }
  if (Cat* pet = CatObjectGroup::CatOn(stand))
    Lift(pet);
  else if (Box* box = CatObjectGroup::BoxOn(stand))
    box->Tap();
}

void BoardCursor::Update() {
  auto& s = scene();
  if (lifted_ && Blocked()) PutBack();
  // Backing out puts the lifted pet back; only a second press leaves or closes anything.
  if (lifted_ && s.BackKeyDown() && !s.BackKeyUsed()) {
    PutBack();
    s.UseBackKey();
  }
  if (Blocked()) return;
  // A copy: a press may open a box or a popup, which changes nothing here but may add presses.
  const std::vector<platform::NavButton> presses = s.NavPresses();
  for (auto b : presses) {
    if (Blocked()) break;
    Navigate(b);
  }
}

void BoardCursor::LateUpdate() {
  auto* stands = Stands();
  const int at = HighlightIndex();
  const CatStand* ringStand = StandAt(at);
  if (Ring) {
    Ring->gameObject().SetActive(ringStand != nullptr);
    if (ringStand) {
      Ring->transform().SetPosition(ringStand->transform().position() + kRingOffset);
      if (ringStand->MaskSprite) Ring->sortingOrder = ringStand->MaskSprite->sortingOrder + 1;
    }
  }
  // Badges: over every other stand while a pet is lifted, over the stand in reach while one
  // is dragged.
  const std::size_t n = stands ? stands->size() : 0;
  while (badges_.size() < n) {
    auto* o = scene().CreateObject("Badge_" + std::to_string(badges_.size()), &gameObject());
    auto* r = o->AddComponent<platform::SpriteRenderer>();
    r->sortingLayerName = "Effect";
    r->size = kBadgeSize;
    o->SetActive(false);
    badges_.push_back(r);
  }
  const Cat* pet = dragged_ ? dragged_ : lifted_;
  for (std::size_t i = 0; i < badges_.size(); ++i) {
    const int index = static_cast<int>(i);
    const Outcome o = i < n && (lifted_ || index == dragOver_) ? OutcomeAt(pet, index) : Outcome::None;
    const bool show = o == Outcome::Move || o == Outcome::Swap || o == Outcome::Merge;
    auto* r = badges_[i];
    if (r->gameObject().activeSelf() != show) r->gameObject().SetActive(show);
    if (!show) continue;
    r->sprite = BadgeSprites[static_cast<std::size_t>(o == Outcome::Move ? 0 : o == Outcome::Swap ? 1 : 2)];
    r->transform().SetPosition((*stands)[i]->transform().position() + kBadgeOffset);
  }
}

}  // namespace board
