#pragma once
#include <array>
#include <memory>
#include <vector>

#include "achievements/AchievementElement.h"
#include "achievements/Observer.h"
#include "achievements/Subject.h"
#include "foundation/TSingletonNoInit.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "ui/kit/Popup.h"

namespace achievements {

// The achievement screen. It also owns the counting: the parts of the game where counted
// things happen store their new count and call one Add* here, which evaluates that
// achievement and redraws its row, whether the screen is shown or not. It lies in the scene
// from the start for that reason.
class PopupAchievement : public foundation::TSingletonNoInit<PopupAchievement, ui::Popup> {
 public:
  static constexpr int Count = 6;

  std::array<AchievementElement*, Count> AchievementElementArray{};
  platform::GameObject* ButtonClose = nullptr;
  // A claim answers: a coin made by FlyingGold flies from the claim button to GoldTarget (the
  // wallet's coin on the HUD), unless motion is reduced.
  static constexpr float GoldFlySeconds = 0.6f;
  platform::GameObject* GoldTarget = nullptr;
  platform::Template FlyingGold;
  std::unique_ptr<SubjectAchievement> SubjectAchievementScript = std::make_unique<SubjectAchievement>();

  void SingletonAwake() override;
  void Start() override;
  void SingletonDestroy() override;

  // Each copies its saved count into the subject and evaluates that achievement.
  void AddTapBox();
  void AddReachLevel();
  void AddBuyCats();
  void AddOpenBoxes();
  void AddFuseTimes();
  void AddReachCatLevel();
  void DetachAll() { SubjectAchievementScript->DetachAll(); }

  void SetElementData(int id, int now);
  void ShowAchievement() { MoveInScreen(); }
  void OnClickEvent(platform::GameObject* clicked);
  // Claims tier `changeState` (1 to 4) of achievement index `index`: the tier is marked
  // claimed and its gold paid, stored together.
  void GetAward(int index, int changeState, float award);
  // Lights the HUD badge while any tier can be claimed.
  void CheckIsGetAward();
  // Redraws every row (after a language change, say).
  void RedrawAll();

  void OnActivate() override { RedrawAll(); }

 private:
  void FlyGold(int index);
  std::vector<std::unique_ptr<Observer>> observers_;
  std::uint64_t levelUpToken_ = 0;
};

}  // namespace achievements
