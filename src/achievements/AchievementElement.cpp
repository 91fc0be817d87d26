#include "achievements/AchievementElement.h"

#include <algorithm>

#include "achievements/AchievementManager.h"
#include "foundation/SystemTools.h"
#include "ui/kit/LocaliztionManager.h"
#include "state/PlayerPrefsManager.h"

namespace achievements {

void AchievementElement::AwardShow(bool show) {
  if (ImageButtonReward) {
    ImageButtonReward->sprite = SpriteButtonReward[show ? 0 : 1];
    ImageButtonReward->raycastTarget = show;
  }
  if (ButtonRewardScript) {
    ButtonRewardScript->SetEnabled(show);
    // Drawn and reported as a control that cannot be pressed, not just one that ignores presses.
    ButtonRewardScript->interactable = show;
  }
  if (ClaimCue) ClaimCue->SetActive(show);
}

AchievementElement::Shown AchievementElement::TierToShow(int get1, int get2, int get3, int get4) {
  if (get1 != 2) return {1, get1};
  if (get2 != 2) return {2, get2};
  if (get3 != 2) return {3, get3};
  return {4, get4};
}

void AchievementElement::SetState(int id, int now) {
  const auto list = state::PlayerPrefsManager::AchievementGetState();
  if (id < 0 || static_cast<std::size_t>(id) >= list.size()) return;
  const auto& r = list[static_cast<std::size_t>(id)];
  const Shown shown = TierToShow(r.Get1, r.Get2, r.Get3, r.Get4);
  const int n = shown.tier;
  const int achievement = id + 1;
  auto& table = AchievementManager::Instance();
  const int target = table.Times(achievement, 1, n);

  if (TextName) TextName->text = table.Name(achievement, 1, n);
  if (TextInfo) TextInfo->text = ui::LocaliztionManager::Format(table.InfoId(achievement, 1), {std::to_string(target)});
  if (TextGet) TextGet->text = foundation::SystemTools::ToUnitString(static_cast<double>(table.Award(achievement, 1, n)));
  // A tier passed reads as done ("5/5"), not as "20/5": the row is about this tier only.
  const int shownCount = std::clamp(now, 0, std::max(target, 0));
  if (SliderProgress) {
    SliderProgress->minValue = 0;
    SliderProgress->maxValue = static_cast<float>(target);
    SliderProgress->SetValue(static_cast<float>(shownCount));
  }
  if (TextProgress) TextProgress->text = std::to_string(shownCount) + "/" + std::to_string(target);

  // The trophy shows the highest tier reached: an open tier shows the one below it, and the
  // first tier, still open, its own in the flat look.
  const bool claimable = shown.state == 1;
  const int trophy = claimable || n == 1 || shown.state == 2 ? n : n - 1;
  if (ImageTrophy) {
    ImageTrophy->sprite = TrophySprite[static_cast<std::size_t>(trophy - 1)];
    ImageTrophy->color = n == 1 && shown.state == 0 ? MaterialTrophySingleColor : platform::Color::White();
  }
  if (ButtonReward) ButtonReward->SetActive(!(n == 4 && shown.state == 2));
  AwardShow(claimable);
}

}  // namespace achievements
