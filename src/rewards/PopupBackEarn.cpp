#include "rewards/PopupBackEarn.h"

#include "economy/GameInfo.h"
#include "economy/PlayerAction.h"
#include "foundation/SystemTools.h"
#include "monetization/AdsManager.h"
#include "monetization/PurchaserManager.h"
#include "services/OrvAnalytics.h"
#include "shop/Button_CostDiamonds.h"
#include "state/PlayerPrefsManager.h"
#include "ui/MusicManager.h"
#include "ui/PopupManager.h"

namespace rewards {

using state::PlayerPrefsManager;

namespace {
bool IsVip() { return monetization::PurchaserManager::IsVIP() || PlayerPrefsManager::IsCachedVIP(); }
}  // namespace

double PopupBackEarn::ExtraFor(double earn, int x, bool vip) {
  double extra = earn * (x - 1);
  if (vip) extra += earn * static_cast<double>(VipShare) * (x - 1);
  return extra;
}

void PopupBackEarn::Start() {
  AddClickEvent(ButtonWatch, [this](platform::GameObject* o) { OnClickEvent(o); });
  AddClickEvent(ButtonClose, [this](platform::GameObject* o) { OnClickEvent(o); });
  if (Button3X) diamondToken_ = Button3X->OnCostDiamondSucceeded.Subscribe([this] { Reward3X(); });
}

void PopupBackEarn::OnDestroy() {
  if (Button3X && !Button3X->IsDestroyed() && diamondToken_) Button3X->OnCostDiamondSucceeded.Unsubscribe(diamondToken_);
}

void PopupBackEarn::ShowBackEarn(double earn, const std::string& category) {
  Category = category;
  Earn = offering_ && IsShow() ? Earn + earn : earn;
  offering_ = true;
  if (TextGet) TextGet->text = foundation::SystemTools::ToUnitString(Earn);
  MoveInScreen();
}

void PopupBackEarn::OnClickEvent(platform::GameObject* clicked) {
  if (!clicked || !offering_) return;
  const double earn = Earn;
  if (clicked == ButtonWatch) {
    ui::MusicManager::Play(ui::SoundName::Buttons);
    // The offer goes with the advert: its answer pays this amount, whatever is shown later.
    offering_ = false;
    ClosePageNoSound();
    auto* ads = monetization::AdsManager::Instance();
    if (!ads) {
      RewardMoney(earn, 1);
      return;
    }
    ++advertsPending_;
    auto alive = AliveToken();
    ads->ShowAds({[this, alive, earn](monetization::AdShowResult r) {
      if (*alive) AdsResult(earn, r);
    }});
  } else if (clicked == ButtonClose) {
    offering_ = false;
    RewardMoney(earn, 1);
    ClosePage();
  }
}

void PopupBackEarn::AdsResult(double earn, monetization::AdShowResult result) {
  --advertsPending_;
  economy::PlayerAction action;
  if (result == monetization::AdShowResult::Finished) {
    services::OrvAnalytics::SendEventHit(StatCategory, "Click.BackEarnX2", "Value", 5, false);
    RewardMoney(earn, 2);
    PlayerPrefsManager::SetBackupEarnX2Times(PlayerPrefsManager::BackupEarnX2Times() + 1);
  } else {
    RewardMoney(earn, 1);
    services::OrvAnalytics::SendEventHit(StatCategory, "Click.BackEarnX1", "Value", 1, false);
  }
}

void PopupBackEarn::Reward3X() {
  if (!offering_) return;
  offering_ = false;
  economy::PlayerAction action;
  ui::MusicManager::Play(ui::SoundName::ShopButtons);
  RewardMoney(Earn, 3);
  PlayerPrefsManager::SetBackupEarnX3Times(PlayerPrefsManager::BackupEarnX3Times() + 1);
  services::OrvAnalytics::SendEventHit(StatCategory, "Click.BackEarnX3", "Value", 5, false);
  ClosePageNoSound();
}

void PopupBackEarn::RewardMoney(double earn, int x) {
  economy::PlayerAction action;
  if (auto* wallet = economy::GameInfo::Instance()) {
    const double before = wallet->Money();
    wallet->SetMoney(wallet->Money() + ExtraFor(earn, x, IsVip()));
    PlayerPrefsManager::SetBackEarnTotal(PlayerPrefsManager::BackEarnTotal() + (wallet->Money() - before));
  }
  if (auto* pm = ui::PopupManager::Instance()) pm->ShowPopupBackEarnDoubleTips(earn, x);
}

void PopupBackEarn::Update() {
  // Put away without a choice (the back key closes every page): the base was paid already,
  // so the offer simply ends; a later amount gets an offer of its own.
  if (offering_ && !IsShow()) offering_ = false;
}

}  // namespace rewards
