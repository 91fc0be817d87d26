/*
 * Ties the saved achievement counts to the six rows on screen and pays out tiers as they are
 * claimed. An Add* call copies one saved count into the subject and notifies the observer at that
 * position. In the saved list a tier holds 1 while it can be claimed and 2 once it has been, so a
 * click looks for a 1, checks the count again and then pays. SingletonAwake must attach the
 * observers before Start or a level-up notifies them, and closing the page settles the HUD badge.
 */
#include "achievements/PopupAchievement.h"

#include "achievements/AchievementManager.h"
#include "economy/GameInfo.h"
#include "economy/PlayerAction.h"
#include "platform/Presentation.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/MusicManager.h"
#include "ui/kit/Screens.h"

namespace achievements {

using state::PlayerPrefsManager;

// A saved list shorter than six rows is padded with default rows and stored back; rows already
// there keep their states, and a longer list is left as it is.
void PopupAchievement::SingletonAwake() {
  auto list = PlayerPrefsManager::AchievementGetState();
  if (list.size() < static_cast<std::size_t>(Count)) {
    list.resize(Count);
    PlayerPrefsManager::SetAchievementGetState(list);
  }
  // The position in the subject's list is the index each feeding call notifies.
  auto* subject = SubjectAchievementScript.get();
  // The subject holds raw pointers to the observers owned here, so nothing may notify it between
  // this clear and the DetachAll below.
  observers_.clear();
  observers_.push_back(std::make_unique<ObserverTapBox>(this, subject));
  observers_.push_back(std::make_unique<ObserverReachLevel>(this, subject));
  observers_.push_back(std::make_unique<ObserverBuyCatTimes>(this, subject));
  observers_.push_back(std::make_unique<ObserverOpenBoxes>(this, subject));
  observers_.push_back(std::make_unique<ObserverFuseTimes>(this, subject));
  observers_.push_back(std::make_unique<ObserverReachCatLevel>(this, subject));
  subject->DetachAll();
  for (auto& o : observers_) subject->Attach(o.get());
  // The level passed in is ignored because AddReachLevel reads the saved one. The token is kept
  // since the handler captures this popup and has to be unsubscribed before the popup goes.
  levelUpToken_ = economy::GameInfo::OnLevelUp.Subscribe([this](int) { AddReachLevel(); });
}

void PopupAchievement::Start() {
  auto click = [this](platform::GameObject* o) { OnClickEvent(o); };
  AddClickEvent(ButtonClose, click);
  for (auto* row : AchievementElementArray)
    if (row) AddClickEvent(row->GetButtonReward(), click);
  // Tiers reached while the screen did not exist (or brought by a restored save) become
  // claimable now, and every row is drawn.
  AddTapBox();
  AddReachLevel();
  AddBuyCats();
  AddOpenBoxes();
  AddFuseTimes();
  AddReachCatLevel();
}

void PopupAchievement::SingletonDestroy() {
  economy::GameInfo::OnLevelUp.Unsubscribe(levelUpToken_);
  SubjectAchievementScript->DetachAll();
}

// The count is copied before notifying, so the observer sees the new value. The number given to
// Notify must match the push order in SingletonAwake: 0 is ObserverTapBox, 5 is
// ObserverReachCatLevel.
void PopupAchievement::AddTapBox() {
  SubjectAchievementScript->TapBox = PlayerPrefsManager::TapBox();
  SubjectAchievementScript->Notify(0);
}
void PopupAchievement::AddReachLevel() {
  SubjectAchievementScript->ReachLevel = PlayerPrefsManager::Level();
  SubjectAchievementScript->Notify(1);
}
void PopupAchievement::AddBuyCats() {
  SubjectAchievementScript->BuyCatsTimes = PlayerPrefsManager::BuyCatsTimes();
  SubjectAchievementScript->Notify(2);
}
void PopupAchievement::AddOpenBoxes() {
  SubjectAchievementScript->OpenBoxes = PlayerPrefsManager::OpenBoxTimes();
  SubjectAchievementScript->Notify(3);
}
void PopupAchievement::AddFuseTimes() {
  SubjectAchievementScript->FuseTimes = PlayerPrefsManager::FuseTimes();
  SubjectAchievementScript->Notify(4);
}
void PopupAchievement::AddReachCatLevel() {
  SubjectAchievementScript->ReachCatLevel = PlayerPrefsManager::MaxLevel();
  SubjectAchievementScript->Notify(5);
}

// Ids outside 0 to 5 and rows that were not set are ignored, so callers need not check either.
void PopupAchievement::SetElementData(int id, int now) {
  if (id < 0 || id >= Count) return;
  if (auto* row = AchievementElementArray[static_cast<std::size_t>(id)]) row->SetState(id, now);
}

// Draws from the counts held in the subject, not from the save; a changed save shows only after
// the matching Add* call.
void PopupAchievement::RedrawAll() {
  for (int i = 0; i < Count; ++i) SetElementData(i, SubjectAchievementScript->Counter(i));
}

void PopupAchievement::OnClickEvent(platform::GameObject* clicked) {
  if (!clicked) return;
  if (clicked == ButtonClose) {
    ClosePage();
    CheckIsGetAward();
    return;
  }
  for (int row = 0; row < Count; ++row) {
    auto* element = AchievementElementArray[static_cast<std::size_t>(row)];
    if (!element || element->GetButtonReward() != clicked) continue;
    const auto list = PlayerPrefsManager::AchievementGetState();
    if (static_cast<std::size_t>(row) >= list.size()) return;
    const auto& r = list[static_cast<std::size_t>(row)];
    // One click claims one tier, the lowest that is waiting. With states 2, 1, 1, 0 this click
    // pays tier 2 and the next one tier 3.
    int tier = 0;
    if (r.Get1 == 1)
      tier = 1;
    else if (r.Get2 == 1)
      tier = 2;
    else if (r.Get3 == 1)
      tier = 3;
    else if (r.Get4 == 1)
      tier = 4;
    if (tier == 0) return;
    // Paid only for a count that is there.
    if (SubjectAchievementScript->Counter(row) < AchievementManager::Instance().Times(row + 1, 1, tier)) return;
    // Rows count from 0 here but the manager is asked from 1, so row 0 at tier 2 becomes Award(1,
    // 1, 2).
    GetAward(row, tier, AchievementManager::Instance().Award(row + 1, 1, tier));
    return;
  }
}

// Does not check that the tier is waiting to be claimed; the caller must have done so, as
// OnClickEvent does.
void PopupAchievement::GetAward(int index, int changeState, float award) {
  if (changeState < 1 || changeState > 4 || index < 0) return;
  auto list = PlayerPrefsManager::AchievementGetState();
  if (static_cast<std::size_t>(index) >= list.size()) return;
  ui::MusicManager::Play(ui::SoundName::ShopButtons);
  {
    // The claimed tier and its gold are stored together: a game stopped in between keeps
    // neither or both.
    economy::PlayerAction action;
    auto& r = list[static_cast<std::size_t>(index)];
    std::int32_t* tiers[] = {&r.Get1, &r.Get2, &r.Get3, &r.Get4};
    *tiers[changeState - 1] = 2;
    PlayerPrefsManager::SetAchievementGetState(list);
    if (auto* wallet = economy::GameInfo::Instance()) wallet->SetMoney(wallet->Money() + static_cast<double>(award));
  }
  SetElementData(index, SubjectAchievementScript->Counter(index));
  FlyGold(index);
}

// Only for show: the gold is already paid, so each early return loses nothing but the animation.
void PopupAchievement::FlyGold(int index) {
  if (!FlyingGold || !GoldTarget || platform::Presentation::ReducedMotion()) return;
  auto* row = index >= 0 && index < Count ? AchievementElementArray[static_cast<std::size_t>(index)] : nullptr;
  auto* from = row ? row->GetButtonReward() : nullptr;
  if (!from) return;
  platform::GameObject* coin = FlyingGold(scene(), &gameObject());
  if (!coin) return;
  coin->transform().SetPosition(from->transform().position());
  auto& world = scene();
  // The callback captures the coin and the scene, not this popup.
  world.tweens()
      .Move(coin->transform(), GoldTarget->transform().position(), GoldFlySeconds)
      ->OnComplete([coin, &world] { world.Destroy(coin); });
}

// The first claimable tier lights the badge. It is put out only when the list covers all six rows;
// a shorter list with nothing to claim leaves the badge as it was.
void PopupAchievement::CheckIsGetAward() {
  const auto list = PlayerPrefsManager::AchievementGetState();
  auto* hud = ui::Screens::Hud();
  for (std::size_t i = 0; i < list.size() && i < static_cast<std::size_t>(Count); ++i) {
    const auto& r = list[i];
    if (r.Get1 == 1 || r.Get2 == 1 || r.Get3 == 1 || r.Get4 == 1) {
      if (hud) hud->SetBadge(ui::Badge::Achievement, true);
      return;
    }
  }
  if (list.size() >= static_cast<std::size_t>(Count) && hud) hud->SetBadge(ui::Badge::Achievement, false);
}

}  // namespace achievements
