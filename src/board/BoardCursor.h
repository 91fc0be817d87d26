#pragma once
#include <array>
#include <string>
#include <vector>

#include "foundation/SingletonMono.h"
#include "platform/GameObject.h"
#include "platform/NavInput.h"
#include "platform/SpriteRenderer.h"

namespace board {

class Cat;
class CatStand;

// Playing without dragging. A tap on a pet lifts it; the next stand tapped gets it (moved,
// swapped or merged as a drop there would), and a second tap on the lifted pet puts it back.
// The same from the keyboard and a controller: a highlight walks over the stands (arrows, the
// d-pad or the stick), Confirm picks up and puts down (or opens a box), the back key puts a
// lifted pet back before it does anything else. The highlight says what a drop on its stand
// would do, and follows a dragged pet too, so it shows in every way of playing.
class BoardCursor : public foundation::SingletonMono<BoardCursor> {
 public:
  enum class Outcome { None, Move, Swap, Merge, PutBack };
  // How high a lifted pet rises and how much larger it is drawn.
  static constexpr float LiftHeight = 0.35f;
  static constexpr float LiftScale = 1.12f;

  // The ring around the highlighted stand; the badges over stands (move, swap, merge) are
  // made as the board grows.
  platform::SpriteRenderer* Ring = nullptr;
  std::array<std::string, 3> BadgeSprites{"cursor_move", "cursor_swap", "cursor_merge"};

  Cat* Lifted() const { return lifted_; }
  // The stand the highlight stands on (board order), -1 while it is hidden.
  int HighlightIndex() const;
  // What dropping `pet` on stand `index` would do.
  static Outcome OutcomeAt(const Cat* pet, int index);
  Outcome HighlightOutcome() const;

  // From the pointer: a pet pressed and released without moving, a stand tapped (an empty
  // one, or one whose box was tapped while a pet is lifted: true when the tap was taken).
  void OnPetTapped(Cat* pet);
  bool OnStandTapped(const CatStand* stand);
  // From a drag: the stand the dragged pet is over (or none), and its end.
  void OnDragOver(Cat* pet);
  void OnDragEnd();
  // A pet that goes away is forgotten.
  void Forget(const Cat* pet);

  void Lift(Cat* pet);
  void PutBack();
  void Navigate(platform::NavButton button);

  void Update() override;
  void LateUpdate() override;

 private:
  static int IndexOf(const CatStand* stand);
  static int StandOf(const Cat* pet);
  static bool Blocked();
  void Step(float dx, float dy);
  void Confirm();
  void DropOn(int index);

  Cat* lifted_ = nullptr;
  int cursor_ = 0;
  bool cursorShown_ = false;  // the keyboard or a controller was used since the last tap
  int dragOver_ = -1;
  const Cat* dragged_ = nullptr;
  std::vector<platform::SpriteRenderer*> badges_;
};

}  // namespace board
