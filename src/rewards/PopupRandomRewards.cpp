/*
 * Draws one perk when the popup opens and grants it after a finished advert or a diamond payment.
 * CurrentIdx links the parallel lists, and both ways of paying end in FirePerk, which runs the
 * actions listed for that perk. The perk handlers further down apply the reward and close the
 * popup. Golden gift boxes that find no room on the board are added to a saved count.
 */
#include "rewards/PopupRandomRewards.h"

#include <limits>

#include "board/Box.h"
#include "board/CatObjectGroup.h"
#include "boosts/PerksManager.h"
#include "economy/PlayerAction.h"
#include "monetization/AdsManager.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "rewards/RewardTexts.h"
#include "services/analytics/OrvAnalytics.h"
#include "shop/Button_CostDiamonds.h"
#include "shop/PopupShop.h"
#include "shop/ShopBoard.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/MusicManager.h"
#include "ui/kit/Screens.h"
#include "ui/kit/UIIcons.h"

namespace rewards {

using state::PlayerPrefsManager;

namespace {

// Lets the parallel lists differ in length: an index outside a list gives an empty string, a zero
// or an empty action list instead of reading past the end. The result is a copy.
template <typename T>
T At(const std::vector<T>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : T{};
}

void SetText(platform::Text* t, const std::string& s) {
  if (t) t->text = s;
}

// The shop's gift box, or the board's own box when there is no shop.
platform::Template GiftBoxTemplate() {
  if (auto* shop = shop::PopupShop::Instance(); shop && shop->GiftBoxPrefab) return shop->GiftBoxPrefab;
  auto* board = board::CatObjectGroup::InstanceIfExists();
  return board ? board->BoxPrefab : platform::Template{};
}

}  // namespace

void PopupRandomRewards::Start() {
  AddClickEvent(ButtonAds, [this](platform::GameObject*) { _OnAdsDo(); });
  // The button lives inside the popup and goes with it.
  auto alive = AliveToken();
  // Diamonds are the button's business: this handler runs only once the payment has succeeded.
  if (BtnCostDiamonds)
    BtnCostDiamonds->OnCostDiamondSucceeded.Subscribe([this, alive] {
      if (*alive) _OnDiamondsDo();
    });
}

void PopupRandomRewards::Show() {
  if (!HasPerks()) {
    platform::Log::Warning("The random reward has no perk to offer; not shown");
    return;
  }
  // The sprite list alone sets how many offers there are; the other lists are read at the same
  // index.
  CurrentIdx = platform::Services::Rng().Range(0, static_cast<int>(PerkSprites.size()));
  if (PerkIcon) PerkIcon->sprite = At(PerkSprites, CurrentIdx);
  SetText(PerkTitle, At(PerkTitles, CurrentIdx));
  SetText(PerkDesc, At(PerkDescs, CurrentIdx));
  SetText(CountText, At(PerkCount, CurrentIdx));
  if (BtnCostDiamonds) {
    // The price goes in before the button refreshes, so that its state is worked out for this
    // offer and not the previous one.
    BtnCostDiamonds->DiamondCost = At(PerkDiamondsCost, CurrentIdx);
    BtnCostDiamonds->UpdateButtonStaus();
  }
  MoveInScreen();
}

void PopupRandomRewards::_OnAdsDo() {
  // One advert at a time: a second press while one plays would pay twice.
  if (adsPending_) return;
  auto* ads = monetization::AdsManager::Instance();
  if (!ads) return;
  // Set before the advert is requested, so that an answer arriving during the call itself clears
  // the flag and does not leave it stuck.
  adsPending_ = true;
  // The offer is fixed at the press: if the popup opens again with another draw while the advert
  // plays, the player still gets the perk they watched for.
  const int perk = CurrentIdx;
  auto alive = AliveToken();
  ads->ShowAds({[this, alive, perk](monetization::AdShowResult r) {
    if (*alive) AdsResult(r, perk);
  }});
}

void PopupRandomRewards::AdsResult(monetization::AdShowResult result, int perk) {
  // Cleared for every result, so an advert that was broken off can be tried again.
  adsPending_ = false;
  if (result != monetization::AdShowResult::Finished) return;
  economy::PlayerAction action;
  ui::MusicManager::Play(ui::SoundName::Buttons);
  FirePerk(perk);
  services::OrvAnalytics::SendEventHit("Perks", At(PerkAdsStasticsDesc, perk), "Value", 5, false);
}

void PopupRandomRewards::_OnDiamondsDo() {
  // Joins the diamond button's action, which took the diamonds just before.
  economy::PlayerAction action;
  const int perk = CurrentIdx;
  // The value reported is ten times the price, so 30 diamonds count as 300.
  services::OrvAnalytics::SendEventHit("Perks", At(PerkDiamondsStasticsDesc, perk), "Value",
                                       static_cast<long>(At(PerkDiamondsCost, perk)) * 10, false);
  FirePerk(perk);
  ui::MusicManager::Play(ui::SoundName::ShopButtons);
}

void PopupRandomRewards::FirePerk(int perk) const {
  // The actions run from a local copy, so one that changes the perk lists cannot disturb the loop.
  auto actions = At(PerkRewardAction, perk);
  for (auto& act : actions)
    if (act) act();
}

void PopupRandomRewards::OnReward_SpeedUp4X() {
  economy::PlayerAction action;
  boosts::PerksManager::SetSpeedUpMultiplyTimesAdd(SpeedUp4XTimes);
  boosts::PerksManager::SpeedUpTimer4X().AddSeconds(SpeedUp4XSeconds);
  PlayerPrefsManager::SetSpeedUpX4Times(PlayerPrefsManager::SpeedUpX4Times() + 1);
  PlayerPrefsManager::CountBoostUsed();
  ClosePage();
}

void PopupRandomRewards::OnReward_GoldenGiftBox() {
  // Taken before the boxes are placed, because only a rise in this count shows that some found no
  // stand. With 3 waiting and one of the two new boxes placed, the count becomes 4 and the tip
  // appears.
  const int waiting = PlayerPrefsManager::GoldenGiftCount();
  RewardGoldenGift(GoldenGiftBoxCount);
  ClosePage();
  // Paid for and nothing on the board: say where the gifts went.
  if (PlayerPrefsManager::GoldenGiftCount() > waiting)
    if (auto* pm = ui::Screens::Popups()) {
      auto* icons = ui::UIIcons::Instance();
      pm->ShowTips(icons ? icons->GoldenGiftIcon : std::string(),
                   ui::LocaliztionManager::Text(RewardTexts::GoldenGiftTitle),
                   ui::LocaliztionManager::Text(RewardTexts::GoldenGiftWaiting), nullptr);
    }
}

void PopupRandomRewards::RewardGoldenGift(int cnt) {
  if (cnt < 1) {
    platform::Log::Warning("A golden gift of {0} boxes gives nothing", cnt);
    return;
  }
  economy::PlayerAction action;
  // Boxes are placed one by one until a placement fails; cnt then holds the ones left over, and
  // zero means all were placed.
  const platform::Template box = GiftBoxTemplate();
  while (cnt > 0 && shop::ShopBoard::PlaceBox(box, board::EBoxType::GoldenGift, 1, false)) --cnt;
  if (cnt == 0) return;
  // A negative saved count is read as zero. The sum is made in 64 bits and then capped, so a
  // nearly full count stops at the 32-bit maximum and cannot wrap round to a negative one.
  const std::int64_t kept = std::int64_t{std::max(0, PlayerPrefsManager::GoldenGiftCount())} + cnt;
  PlayerPrefsManager::SetGoldenGiftCount(
      static_cast<std::int32_t>(std::min<std::int64_t>(kept, std::numeric_limits<std::int32_t>::max())));
}

}  // namespace rewards
