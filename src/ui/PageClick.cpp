/*
 * Runs the main screen's buttons and markers. Awake installs the screen as the HUD and listens for
 * perk, merge and fuse events; Start wires the buttons and brings each marker up to date once,
 * since the events only report later changes. Taps meet in OnClickEvent, which passes them to
 * PopupManager, and controller presses are turned into clicks on the same buttons. The shop button
 * and its mark depend on each other through shopMarkWanted_, so either may change first.
 */
#include "ui/PageClick.h"

#include "board/Cat.h"
#include "board/CatObjectGroup.h"
#include "boosts/BoostHandler.h"
#include "boosts/PerksManager.h"
#include "foundation/OrvTool.h"
#include "monetization/VersionUpdate.h"

#include "platform/Scene.h"
#include "platform/Services.h"
#include "rewards/PopupBreadMaker.h"
#include "shop/PopupShop.h"
#include "state/PlayerPrefsManager.h"
#include "ui/PopupManager.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/Popup.h"

namespace ui {

void PageClick::Awake() {
  SetInstance(this);
  Screens::Install(this);
  perksToken_ = boosts::PerksManager::OnPerksChecked.Subscribe([this] {
    CheckShowBreadMakerTip();
    ShowTapBoosts();
  });
  // More than 4 is the same as reaching ShopUnlockPetLevel, 5, which the locked button shows; the
  // test here, the one in Start and that constant must change together.
  mergedToken_ =
      board::Cat::OnPetMerged.Subscribe([this](int) { ChangeShopState(state::PlayerPrefsManager::MaxLevel() > 4); });
  fuseToken_ = board::Cat::OnPetFuse.Subscribe([this] { CheckShowBoostUpgrade(); });
}

void PageClick::Start() {
  for (auto* b :
       {ButtonShop, ButtonAchievement, ButtonOptions, ButtonUpgrade, ButtonDoubleMoney, ButtonAlbum, ButtonShare})
    Popup::AddClickEvent(b, [this](platform::GameObject* o) { OnClickEvent(o); });
  ChangeShopState(state::PlayerPrefsManager::MaxLevel() > 4);
  if (monetization::VersionUpdate::HasNewVersion())
    ShowUpdateTip();
  else
    HideUpdateTip();
  if (UIRoot) UIRoot->SetActive(true);
  petCountToken_ = board::CatObjectGroup::PetCountChange.Subscribe([this] { CheckShowBoostUpgrade(); });
  CheckShowBoostUpgrade();
  CheckShowBreadMakerTip();
}

// Presses are dropped while another page is open or the tutorial runs. At most one click is made
// per frame: the first press whose button is active wins, and one for a hidden button is passed
// over in favour of the next.
void PageClick::Update() {
  auto& s = scene();
  if (s.NavPresses().empty()) return;
  if (Screens::HasOtherPageShow() || state::PlayerPrefsManager::IsRunTutorial()) return;
  for (auto b : s.NavPresses()) {
    platform::GameObject* button = b == platform::NavButton::Shop     ? ButtonShop
                                   : b == platform::NavButton::Boosts ? ButtonDoubleMoney
                                                                      : nullptr;
    // A locked or hidden button stays as it is: the tap does what it would.
    if (button && button->activeInHierarchy()) {
      s.Click(button);
      break;
    }
  }
}

// Gives back the four subscriptions; their callbacks hold this object, so one left behind would
// call into a destroyed screen.
void PageClick::OnDestroy() {
  board::CatObjectGroup::PetCountChange.Unsubscribe(petCountToken_);
  boosts::PerksManager::OnPerksChecked.Unsubscribe(perksToken_);
  board::Cat::OnPetMerged.Unsubscribe(mergedToken_);
  board::Cat::OnPetFuse.Unsubscribe(fuseToken_);
  Screens::Uninstall(this);
}

void PageClick::SetBadge(Badge badge, bool on) {
  switch (badge) {
    case Badge::Achievement:
      if (on)
        ShowExclamationAchievement();
      else
        HideExclamationAchievement();
      break;
    case Badge::Shop:
      if (on)
        ShowExclamationShop();
      else
        HideExclamationShop();
      break;
  }
}

// Buttons are told apart by pointer. Opening the achievements also clears their mark, while the
// shop's mark is left as it is.
void PageClick::OnClickEvent(platform::GameObject* clicked) {
  auto* pm = PopupManager::Instance();
  if (!clicked || !pm) return;
  if (clicked == ButtonShop) {
    pm->ShowPopupShop();
  } else if (clicked == ButtonOptions) {
    pm->ShowPopupOption();
  } else if (clicked == ButtonAchievement) {
    pm->ShowPopupAchievement();
    HideExclamationAchievement();
  } else if (clicked == ButtonUpgrade) {
    pm->ShowPopupUpgradeBox();
  } else if (clicked == ButtonDoubleMoney) {
    pm->ShowPopupUpgradeBoosts();
  } else if (clicked == ButtonAlbum) {
    pm->ShowPopupPhotoBook();
  }
  // The share button does nothing.
}

void PageClick::ChangeShopState(bool unlcok) {
  if (ButtonShopScript) ButtonShopScript->interactable = unlcok;
  if (ImageButtonShop) {
    ImageButtonShop->raycastTarget = unlcok;
    // Slot 0 is the open picture, slot 1 the locked one.
    ImageButtonShop->sprite = SpriteButtonShop[unlcok ? 0 : 1];
  }
  if (auto* shop = shop::PopupShop::Instance()) shop->CheckLevelUnlcok();
  // The mark needs both halves. If it was asked for at pet level 4 it stays hidden, and the merge
  // that makes level 5 brings it out here without a second request.
  SetShown(ImageExclamationShop, shopMarkWanted_ && unlcok);
  if (RightButtons) RightButtons->SetActive(unlcok);
  // The disabled button alone does not say when it opens.
  if (TextShopUnlockLevel) {
    TextShopUnlockLevel->text = LocaliztionManager::Format(LevelTextId, {std::to_string(ShopUnlockPetLevel)});
    TextShopUnlockLevel->gameObject().SetActive(!unlcok);
  }
}

void PageClick::ShowExclamationShop() {
  shopMarkWanted_ = true;
  // With no button script set, the shop counts as open.
  SetShown(ImageExclamationShop, !ButtonShopScript || ButtonShopScript->interactable);
}

void PageClick::HideExclamationShop() {
  // Dropping the wish as well keeps a later unlock from bringing the mark back.
  shopMarkWanted_ = false;
  SetShown(ImageExclamationShop, false);
}

void PageClick::ShowUpgradeBoosts() {
  if (auto* pm = PopupManager::Instance()) pm->ShowPopupUpgradeBoosts();
}

void PageClick::CheckShowBoostUpgrade() {
  // Hidden first, so the tip goes away when no handler has an upgrade left; one handler with an
  // upgrade is enough to show it again.
  SetShown(TipBoostUpgrade, false);
  for (auto* h : BoostHandlerList)
    if (h && h->HasUpgrade()) {
      SetShown(TipBoostUpgrade, true);
      return;
    }
}

void PageClick::CheckShowBreadMakerTip() {
  auto elapsed = platform::Services::Clock().UtcNow() - rewards::PopupBreadMaker::CollectTime();
  auto seconds = static_cast<long long>(elapsed.TotalSeconds());
  // The fraction is cut off before the test, so 60.9 seconds still hides the tip and 61 shows it.
  // A collect time ahead of the clock gives a negative number and hides it too.
  SetShown(BreadMakerTips, seconds > 60);
}

void PageClick::ShowTapBoosts() {
  auto show = [](platform::GameObject* button, platform::Text* timer, gametime::OrvTimeBasedCounter& c) {
    SetShown(button, c.TimeLeftSeconds() > 0);
    // The text is written even when the button is hidden, and then reads 0, as TimeLeftSeconds
    // does not go below zero.
    if (timer) timer->text = std::to_string(c.TimeLeftSeconds());
  };
  show(OpenAllBoxButton, OpenAllBoxTimerText, boosts::PerksManager::TapOpenAllBoxTimer());
  show(TapToMergePetButton, TapToMergePetTimerText, boosts::PerksManager::TapMergePetTimer());
}

void PageClick::OnAddGolds() { foundation::OrvTool::ShowDialog("Add", "Golds", nullptr, "OK"); }

void PageClick::OnAddDiamonds() {
  if (auto* pm = PopupManager::Instance()) pm->ShowPopupDiamondShop();
}

}  // namespace ui
