/*
 * Chooses one goal to put before the player and keeps a small card showing it. Start sets a
 * repeating Refresh going; each pass asks Find for the goal as things stand now, then shows or
 * hides the card's parts and rewrites the text. Find keeps nothing between calls, so the only
 * memory is shown_, which lets Refresh tell a new goal from the old one with fresh numbers.
 */
#include "ui/GoalLine.h"

#include "board/Cat.h"
#include "board/CatObjectGroup.h"
#include "platform/Presentation.h"
#include "platform/Scene.h"
#include "state/LevelManager.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/ScreenTexts.h"

namespace ui {

using state::PlayerPrefsManager;

namespace {

constexpr int kStage = 1;

bool AchievementReady() {
  for (const auto& r : PlayerPrefsManager::AchievementGetState())
    if (r.Get1 == 1 || r.Get2 == 1 || r.Get3 == 1 || r.Get4 == 1) return true;
  return false;
}

}  // namespace

// The checks run in order of priority and the first that fits wins, so moving one changes what the
// player is told.
GoalLine::Next GoalLine::Find() {
  if (!PlayerPrefsManager::IsFinishTutorial()) return {};
  namespace T = ScreenTexts;
  if (AchievementReady()) return {Goal::Achievement, LocaliztionManager::Text(T::GoalAchievement)};
  const int best = PlayerPrefsManager::MaxLevel();
  auto* board = board::CatObjectGroup::InstanceIfExists();
  // Despite its name this is the board's count for the best level, not a number of pairs: 2 is
  // enough for a merge. Without a board it is 0.
  const int pairs = board ? board->GetCatCount(best) : 0;
  const auto bestText = std::to_string(best);
  if (best < board::Cat::MaxLevel && pairs >= 2)
    return {Goal::NewPet, LocaliztionManager::Format(T::GoalNewPet, {bestText})};
  if (best < ShopPetLevel)
    return {Goal::Shop, LocaliztionManager::Format(T::GoalShop, {std::to_string(ShopPetLevel), bestText})};
  auto& levels = state::LevelManager::Instance();
  const int level = PlayerPrefsManager::Level();
  const int need = levels.Exp(level, kStage);
  // A level-up counts as a goal only while the table has a further level and the board is below
  // its full number of stands; with no board that last test is passed over.
  if (level < levels.MaxLevel(kStage) && need > 0 &&
      (!board || static_cast<int>(board->CatStandList.size()) <
                     board::CatObjectGroup::StartStandCount + board::CatObjectGroup::MaxStandLevel - 1)) {
    // Never below 1: with 100 needed and 40 earned it says 60, with 100 earned it still says 1.
    const int left = std::max(1, need - PlayerPrefsManager::Exp());
    return {Goal::Stand, LocaliztionManager::Format(T::GoalStand, {std::to_string(level + 1), std::to_string(left)})};
  }
  if (best < board::Cat::MaxLevel) return {Goal::NewPet, LocaliztionManager::Format(T::GoalNewPet, {bestText})};
  return {};
}

void GoalLine::Start() {
  Repeat(0, RefreshSeconds, [this] { Refresh(); });
}

void GoalLine::Refresh() {
  const Next next = Find();
  const bool show = next.goal != Goal::None;
  // The card's parts come and go; the card itself keeps looking.
  for (platform::Component* part : {static_cast<platform::Component*>(Back), static_cast<platform::Component*>(Label)})
    if (part && part->gameObject().activeSelf() != show) part->gameObject().SetActive(show);
  if (!show) {
    // Forgetting the goal makes the same one pop again when the card returns.
    shown_ = Goal::None;
    return;
  }
  if (Label) Label->text = next.text;
  // High contrast: a solid card behind the black-and-white text; otherwise see-through.
  if (Back) {
    Back->color = BackColor;
    if (platform::Presentation::HighContrast()) Back->color = {0, 0, 0, 1};
  }
  // Only the kind of goal is compared, so a count going from 60 to 59 changes the text without a
  // pop.
  if (next.goal != shown_) {
    // A new goal pops once; with reduced motion the tween ends where it starts.
    if (pop_) pop_->Kill();
    transform().SetLocalScale({PopScale, PopScale, 1});
    pop_ = scene().tweens().Scale(transform(), {1, 1, 1}, PopSeconds);
  }
  shown_ = next.goal;
  shownText_ = next.text;
}

}  // namespace ui
