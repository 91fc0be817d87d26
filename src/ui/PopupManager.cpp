/*
 * Opens and closes the game's popups on behalf of the rest of the program, which asks either by
 * PopupName through Show or by a method of its own. Most methods do nothing when their popup is
 * not set, so a scene may leave popups out. Start collects the popups into PopupList, and both
 * CloseAllPage and HasOtherPageShow work from that list. Pet events caught in Awake open the
 * new-pet popup and move the first lesson along.
 */
#include "ui/PopupManager.h"
#include "state/PlayerPrefsManager.h"

#include "achievements/PopupAchievement.h"
#include "board/Cat.h"
#include "board/CatObjectGroup.h"
#include "boosts/AutoComposePet.h"
#include "boosts/PopupBoosts.h"
#include "boosts/PopupUpgradeBoosts.h"
#include "boosts/PopupUpgradeBox.h"
#include "monetization/Popup_DiamondShop.h"
#include "monetization/Popup_VIPShop.h"
#include "rewards/PopupBackEarn.h"
#include "rewards/PopupBackEarnDoubleTips.h"
#include "rewards/PopupBreadMaker.h"
#include "rewards/PopupDailyRewards.h"
#include "rewards/PopupRandomRewards.h"
#include "rewards/PopupSlotBox.h"
#include "services/PopupCloudSync.h"
#include "services/PopupLeaderboard.h"
#include "services/analytics/OrvAnalytics.h"
#include "shop/PopupShop.h"
#include "shop/PopupShopTips.h"
#include "state/PlayerPrefsManager.h"
#include "ui/PopupNewCat.h"
#include "ui/PopupOption.h"
#include "ui/PopupPhotoBook.h"
#include "ui/PopupRateUs.h"
#include "ui/PopupRewardPetTips.h"
#include "ui/PopupSharePhoto.h"
#include "ui/PopupTutorial.h"
#include "ui/kit/MusicManager.h"
#include "ui/kit/PopupCommonTips.h"
#include "ui/kit/PopupDialog.h"
#include "ui/kit/PopupLoading.h"
#include "ui/kit/PopupStatistics.h"
#include "ui/kit/PopupTips.h"

namespace ui {
namespace {

void Open(Popup* p) {
  if (p) p->MoveInScreen();
}

void Hide(Popup* p) {
  if (p) p->MoveOutScreen();
}

// Without the popup nothing happens at all: afterClose is dropped, not run at once.
void OpenTips(PopupTips* p, std::function<void()> afterClose) {
  if (p) p->ShowTips(std::move(afterClose));
}

}  // namespace

// The level-up event leads to the new-pet popup for that level. A fuse closes the tutorial page,
// but only while the lesson is unfinished; after that fuses leave it alone.
void PopupManager::Awake() {
  SetInstance(this);
  Screens::Install(this);
  petLevelUpToken_ = board::Cat::OnPetLevelUp.Subscribe([this](int level) { ShowPopupNewCat(level); });
  petFuseToken_ = board::Cat::OnPetFuse.Subscribe([this] {
    if (!state::PlayerPrefsManager::IsFinishTutorial()) ClosePopupTutorialStep4();
  });
}

void PopupManager::Start() {
  // Must come before CloseAllPage, which walks the list: with an empty list, popups left open in
  // the scene would stay open.
  FillPopupList();
  CloseAllPage();
}

// Mirrors Awake: both callbacks hold this object and must not outlive it.
void PopupManager::OnDestroy() {
  board::Cat::OnPetLevelUp.Unsubscribe(petLevelUpToken_);
  board::Cat::OnPetFuse.Unsubscribe(petFuseToken_);
  Screens::Uninstall(this);
}

// Requests by name carry no arguments, so the tutorial starts from step 1 here; later steps need
// ShowPopupTutorial.
void PopupManager::Show(PopupName popup) {
  switch (popup) {
    case PopupName::Shop: ShowPopupShop(); break;
    case PopupName::DiamondShop: ShowPopupDiamondShop(); break;
    case PopupName::VIPShop: ShowPopupVIPShop(); break;
    case PopupName::Achievement: ShowPopupAchievement(); break;
    case PopupName::UpgradeBoosts: ShowPopupUpgradeBoosts(); break;
    case PopupName::Boosts: ShowPopupBoosts(); break;
    case PopupName::BreadMaker: ShowPopupBreadMaker(); break;
    case PopupName::DailyRewards: ShowPopupDailyRewards(); break;
    case PopupName::RandomRewards: ShowPopupRandomRewards(); break;
    case PopupName::Leaderboard: ShowPopupLeaderboard(); break;
    case PopupName::NoMoreMove: ShowPopupNoMoreMove(); break;
    case PopupName::NotEnoughLand: ShowPopupNotEnoughLand(); break;
    case PopupName::QuitGame: ShowPopupQuitGame(); break;
    case PopupName::Tutorial: ShowPopupTutorial(1); break;
  }
}

// Both calls are static, so the settings can be applied even when the option popup is not set.
void PopupManager::ApplySettings() {
  PopupOption::SetupFPS();
  PopupOption::ApplyAccessibility();
}

// Only the tutorial can be closed by name; other names are ignored.
void PopupManager::Close(PopupName popup) {
  if (popup == PopupName::Tutorial) ClosePopupTutorialStep4();
}

// Copies the pointers as they are now, so a popup set later is not in the list until this runs
// again. Unset ones go in as null, and whoever walks the list has to allow for that. A new popup
// must be added here, or CloseAllPage will not close it and HasOtherPageShow will not see it.
void PopupManager::FillPopupList() {
  // The VIP shop is left out: it never counts as an open page.
  PopupList = {PopupOptionScript,        PopupPhotoBookScript,
               PopupSharePhotoScript,    PopupShopScript,
               PopupShopTipsScript,      PopupAchievementScript,
               PopupUpgradeBoxScript,    PopupNewCatScript,
               PopupBackEarnScript,      PopupBackEarnDoubleTipsScript,
               PopupSlotBoxScript,       PopupLoadingScript,
               Popup2XMoneyActiveScript, PopupNotEnoughLandScript,
               PopupNewLandScript,       PopupNoMoreMoveScript,
               PopupTutorialScript,      PopupDiamondShopScript,
               PopupCloudSync,           PopupRewardPetTips,
               PopupUpgradeBoosts,       PopupRateUs,
               PopupRandomRewards,       PopupCommonTips,
               PopupDailyRewards,        PopupBoosts,
               PopupBreadMaker,          PopupLeaderboard,
               PopupStatistics,          PopupDialog};
}

void PopupManager::ShowPopupShop() {
  if (PopupShopScript) PopupShopScript->ShowShop();
}
void PopupManager::ShowPopupShopTips() { Open(PopupShopTipsScript); }
void PopupManager::ShowPopupDiamondShop() {
  if (PopupDiamondShopScript) PopupDiamondShopScript->ShowDiamondShop();
}
void PopupManager::ShowPopupOption() { Open(PopupOptionScript); }
void PopupManager::ShowPopupAchievement() { Open(PopupAchievementScript); }
void PopupManager::ShowPopupUpgradeBox() {
  if (PopupUpgradeBoxScript) PopupUpgradeBoxScript->ShowUpgradeBox();
}
void PopupManager::ShowPopupUpgradeBoosts() {
  if (PopupUpgradeBoosts) PopupUpgradeBoosts->Show();
}
void PopupManager::ShowPopupBoosts() {
  if (PopupBoosts) PopupBoosts->Show();
}
void PopupManager::ShowPopupPhotoBook() {
  if (PopupPhotoBookScript) PopupPhotoBookScript->ShowPhotoBook();
}
void PopupManager::ShowPopupSharePhoto(int id) {
  if (PopupSharePhotoScript) PopupSharePhotoScript->ShowSharePhoto(id);
}
void PopupManager::ShowPopupBackEarn(double earn, const std::string& category) {
  if (PopupBackEarnScript) PopupBackEarnScript->ShowBackEarn(earn, category);
}
void PopupManager::ShowPopupBackEarnDoubleTips(double baseEarn, int multiply) {
  if (PopupBackEarnDoubleTipsScript) PopupBackEarnDoubleTipsScript->ShowBackEarnTips(baseEarn, multiply);
}
void PopupManager::ShowPopupBreadMaker() {
  if (PopupBreadMaker) PopupBreadMaker->Show();
}
void PopupManager::ShowPopupDailyRewards() {
  if (PopupDailyRewards) PopupDailyRewards->Show();
}
void PopupManager::ShowPopupRandomRewards() {
  if (PopupRandomRewards) PopupRandomRewards->Show();
}
void PopupManager::ShowPopupSlotBox(board::EBoxType boxType, platform::GameObject* targetCatSit,
                                    platform::GameObject* targetBoxSit, board::Box* readyBox) {
  if (PopupSlotBoxScript) PopupSlotBoxScript->ShowSlotBox(boxType, targetCatSit, targetBoxSit, readyBox);
}
void PopupManager::ShowPopupCloudSync() {
  if (PopupCloudSync) PopupCloudSync->Show();
}

void PopupManager::ShowPopupLeaderboard() {
  if (PopupLeaderboard) PopupLeaderboard->Show();
}

void PopupManager::ShowPopupStatistics() {
  if (PopupStatistics) PopupStatistics->Show();
}

// Steps outside 1 to 5 are ignored.
void PopupManager::ShowPopupTutorial(int step) {
  if (!PopupTutorialScript) return;
  switch (step) {
    case 1: PopupTutorialScript->ShowTutorialStep1(); break;
    case 2: PopupTutorialScript->ShowTutorialStep2(); break;
    case 3: PopupTutorialScript->ShowTutorialStep3(); break;
    case 4: PopupTutorialScript->ShowTutorialStep4(); break;
    case 5: PopupTutorialScript->ShowTutorialStep5(); break;
    default: break;
  }
}

// Closes the tutorial popup whatever step it is on; the step is not checked.
void PopupManager::ClosePopupTutorialStep4() {
  if (PopupTutorialScript) PopupTutorialScript->ClosePage();
}

void PopupManager::ShowPopupNewCat(int id) {
  // The report and the sound come before the early return, so a new pet is counted and heard even
  // while automatic composing keeps the popup away.
  services::OrvAnalytics::SendCompletedLevel(id);
  ui::MusicManager::Play(SoundName::NewCat);
  if (boosts::AutoComposePet::IsAutoComposing() || !PopupNewCatScript) return;
  PopupNewCatScript->ShowNewCat(id);
}

void PopupManager::ShowPopupNewLand(int standType) {
  ui::MusicManager::Play(SoundName::NewStand);
  ui::MusicManager::Play(SoundName::Confetti);
  // As with a new pet, automatic composing holds back only the popup; both sounds have already
  // been asked for.
  if (boosts::AutoComposePet::IsAutoComposing() || !PopupNewLandScript) return;
  // Type 3 gives the pictures stand_3 and stand_3_front. A negative type leaves the popup's
  // pictures as they were.
  if (standType >= 0) {
    const std::string art = "stand_" + std::to_string(standType);
    PopupNewLandScript->SetPictures({art, art + "_front"});
  }
  OpenTips(PopupNewLandScript, nullptr);
}

void PopupManager::ShowPopupNoMoreMove() {
  if (!PopupNoMoreMoveScript) return;
  // The buildings are removed after the notice closes, not when it opens. The board is looked up
  // at that moment rather than captured, because it may be gone by then.
  OpenTips(PopupNoMoreMoveScript, [] {
    if (auto* b = board::CatObjectGroup::InstanceIfExists()) b->RemoveLowest5Building();
  });
}

void PopupManager::ShowPopupNotEnoughLand() { OpenTips(PopupNotEnoughLandScript, nullptr); }
void PopupManager::ShowPopup2XMoneyActive() { OpenTips(Popup2XMoneyActiveScript, nullptr); }

void PopupManager::ShowPopupTips(const std::string& icon, const std::string& title, const std::string& detail,
                                 std::function<void()> afterClose) {
  if (PopupCommonTips) PopupCommonTips->ShowPopupTips(icon, title, detail, std::move(afterClose));
}
void PopupManager::ShowPopupRewardPetTips(int petLv) {
  if (PopupRewardPetTips) PopupRewardPetTips->ShowRewardPetTips(petLv);
}
void PopupManager::ShowPopupRateUs() { Open(PopupRateUs); }

void PopupManager::ShowPopupLoading(const std::string& actionDesc) {
  if (!PopupLoadingScript) return;
  // Set before the popup moves in, so it does not appear with the text of an earlier action.
  PopupLoadingScript->ActionDesc = actionDesc;
  PopupLoadingScript->MoveInScreen();
}

void PopupManager::ClosePopupLoading() {
  if (PopupLoadingScript) PopupLoadingScript->ClosePage();
}

void PopupManager::ShowInGameDebugPanel() {
  if (InGameDebugPanel) InGameDebugPanel->SetActive(true);
}

void PopupManager::CloseAllPage() {
  if (DebugPanelButton) DebugPanelButton->SetActive(false);
  // Must be read before the loop below, which hides the new-pet popup along with the others; asked
  // afterwards, the answer could no longer tell that it had been open, and the lesson would not go
  // on to step 5.
  const bool newPetShown = PopupNewCatScript && PopupNewCatScript->IsShow();
  // Every open page except the loading and tutorial popups, which stay up, plus the VIP
  // shop, which never counts as a page but still closes.
  for (auto* p : PopupList)
    if (p != PopupLoadingScript && p != PopupTutorialScript) Hide(p);
  Hide(Popup_VIPShop);
  if (InGameDebugPanel) InGameDebugPanel->SetActive(false);
  // The first lesson goes on from the new-pet popup however it was closed: the back key would
  // otherwise leave it waiting for a close button that is gone, the HUD hidden for good.
  if (newPetShown && !state::PlayerPrefsManager::IsFinishTutorial() && PopupTutorialScript)
    PopupTutorialScript->ShowTutorialStep5();
}

// Tells whether a listed popup other than the given one is showing. Passing null leaves none out:
// with only the shop open, the answer is true for null and false for the shop itself. The loading
// and tutorial popups count here, although CloseAllPage spares them, so this can still be true
// right after it.
bool PopupManager::HasOtherPageShow(const Popup* popup) const {
  for (auto* p : PopupList)
    if (p && !p->IsDestroyed() && p->IsShow() && p != popup) return true;
  return false;
}

}  // namespace ui
