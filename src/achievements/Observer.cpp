#include "achievements/Observer.h"

#include <algorithm>

#include "achievements/AchievementManager.h"
#include "achievements/PopupAchievement.h"
#include "achievements/Subject.h"
#include "platform/Log.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/Screens.h"

namespace achievements {

void Subject::Detach(Observer* observer) {
  observers.erase(std::remove(observers.begin(), observers.end(), observer), observers.end());
}

void Subject::Notify(int index) {
  if (index < 0 || index >= static_cast<int>(observers.size())) {
    platform::Log::Error("No achievement observer at index {0} ({1} attached)", index, observers.size());
    return;
  }
  observers[static_cast<std::size_t>(index)]->Update();
}

int SubjectAchievement::Counter(int index) const {
  switch (index) {
    case 0: return TapBox;
    case 1: return ReachLevel;
    case 2: return BuyCatsTimes;
    case 3: return OpenBoxes;
    case 4: return FuseTimes;
    case 5: return ReachCatLevel;
    default: return 0;
  }
}

void Observer::CheckFinish(int index, int checkValue) {
  if (index < 0) return;
  auto list = state::PlayerPrefsManager::AchievementGetState();
  // A list saved short (by an older game or a restored snapshot) is completed with open
  // tiers, as the screen does when it is created, rather than read past its end.
  if (list.size() <= static_cast<std::size_t>(index))
    list.resize(std::max<std::size_t>(index + 1, PopupAchievement::Count));
  auto& record = list[static_cast<std::size_t>(index)];
  const int id = index + 1;
  auto& table = AchievementManager::Instance();
  std::int32_t* tiers[] = {&record.Get1, &record.Get2, &record.Get3, &record.Get4};
  for (int n = 1; n <= 4; ++n) {
    std::int32_t& get = *tiers[n - 1];
    const bool reached = checkValue >= table.Times(id, 1, n);
    // Read as the rules allow: a tier is claimable only once its count is reached (a save that
    // says otherwise would be paid for nothing), and a state the game never writes is open.
    if (get < 0 || get > 2 || (get == 1 && !reached)) get = 0;
    if (reached && get == 0) {
      get = 1;
      if (auto* hud = ui::Screens::Hud()) hud->SetBadge(ui::Badge::Achievement, true);
    }
  }
  state::PlayerPrefsManager::SetAchievementGetState(list);
}

void Observer::UpdateIndex(int index) {
  const int now = subject ? subject->Counter(index) : 0;
  CheckFinish(index, now);
  if (popupAchievement) popupAchievement->SetElementData(index, now);
}

}  // namespace achievements
