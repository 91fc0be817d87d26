/*
 * Offers two store upgrades of the box, a higher pet level and a shorter drop wait, and draws each
 * as open or sold out from the saved level and wait. A click reports itself, shows the loading
 * notice and starts the purchase with a callback. That callback closes the notice and redraws only
 * the offer that was bought. Opening the popup fixes the stage and then draws the level before the
 * wait, an order both the product ids and the remembered button positions depend on.
 */
#include "boosts/PopupUpgradeBox.h"

#include "boosts/BoostText.h"
#include "monetization/PurchaserManager.h"
#include "platform/SceneManager.h"
#include "services/analytics/OrvAnalytics.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/MusicManager.h"
#include "ui/kit/Screens.h"

namespace boosts {
namespace {

using monetization::PurchaserManager;
using state::PlayerPrefsManager;

void SetText(platform::Text* t, const std::string& s) {
  if (t) t->text = s;
}

std::string Loc(std::uint32_t id) { return ui::LocaliztionManager::Text(id); }

void CloseLoading() {
  if (auto* pm = ui::Screens::Popups()) pm->CloseLoading();
}

// Without a store manager there is no price to show, so the label falls back to the localized buy
// text.
std::string Price(const std::string& productId) {
  auto* iap = PurchaserManager::InstanceIfExists();
  return iap ? iap->ProductPrice(productId) : Loc(monetization::TextBuy);
}

}  // namespace

// Only the exact waits on sale match. A wait of 1 is the shortest, so it lands in the default and
// gives 0, as does any unexpected saved value.
int PopupUpgradeBox::SpeedStep(int spawnTime) {
  switch (spawnTime) {
    case 10: return 1;
    case 5: return 2;
    case 3: return 3;
    default: return 0;
  }
}

std::string PopupUpgradeBox::LevelProductId() const {
  return PurchaserManager::BoxProductId(PlayerPrefsManager::MinLevel(), Stage);
}

std::string PopupUpgradeBox::SpeedProductId() const {
  return PurchaserManager::SpeedProductId(SpeedStep(PlayerPrefsManager::SpawnTime()), Stage);
}

void PopupUpgradeBox::Start() {
  for (auto* b : {ButtonBuy1, ButtonBuy2, ButtonClose})
    AddClickEvent(b, [this](platform::GameObject* o) { OnClickEvent(o); });
}

void PopupUpgradeBox::ShowUpgradeBox() {
  MoveInScreen();
  // Set before the two checks, because both product ids, and so both prices, are built from Stage.
  Stage = platform::SceneManager::ActiveBuildIndex();
  CheckBoxLevel();
  CheckSpawnTime();
}

// Also records where all three movable parts stand, including the speed button that CheckSpawnTime
// moves. It therefore has to run first: positions read after a move would be the out-of-sight
// ones.
void PopupUpgradeBox::CheckBoxLevel() {
  if (!homesKnown_) {
    // Remembered once, so that an offer sold out in one run and open in a later check (a
    // store that took an upgrade back) is put back where it belongs.
    if (RectTransformButtonBuy1) buy1Home_ = RectTransformButtonBuy1->anchoredPosition();
    if (RectTransformArrow1) arrow1Home_ = RectTransformArrow1->anchoredPosition();
    if (RectTransformButtonBuy2) buy2Home_ = RectTransformButtonBuy2->anchoredPosition();
    homesKnown_ = true;
  }
  const int minLevel = PlayerPrefsManager::MinLevel();
  // The title shows the level only from 2 up; at level 1 the coloured part is empty.
  SetText(TextTitle1, FillText(Loc(TextBoxUpgradeTitle),
                               std::string(Red) + (minLevel > 1 ? std::to_string(minLevel) : "") + EndColor));
  // Level 9 still sells the step to 10; at 10 the offer is sold out. Its button and arrow are
  // moved away and its texts emptied.
  if (minLevel > 9) {
    if (RectTransformButtonBuy1) RectTransformButtonBuy1->SetAnchoredPosition(OutOfSight);
    if (RectTransformArrow1) RectTransformArrow1->SetAnchoredPosition(OutOfSight);
    SetText(TextFrom1, "");
    SetText(TextTo1, "");
    SetText(TextPrice1, "");
    return;
  }
  if (RectTransformButtonBuy1) RectTransformButtonBuy1->SetAnchoredPosition(buy1Home_);
  if (RectTransformArrow1) RectTransformArrow1->SetAnchoredPosition(arrow1Home_);
  SetText(TextFrom1, FillText(Loc(TextLevel), std::to_string(minLevel)));
  SetText(TextTo1, FillText(Loc(TextLevel), std::to_string(minLevel + 1)));
  SetText(TextPrice1, Price(LevelProductId()));
}

void PopupUpgradeBox::CheckSpawnTime() {
  const int spawnTime = PlayerPrefsManager::SpawnTime();
  // The title shows a grade that rises as the wait falls: 5 seconds is grade 2, 3 is grade 3 and 1
  // is grade 4. The starting wait of 10 has no grade, like level 1 above.
  std::string grade;
  switch (spawnTime) {
    case 1: grade = "4"; break;
    case 3: grade = "3"; break;
    case 5: grade = "2"; break;
    default: break;
  }
  SetText(TextTitle2, FillText(Loc(TextBoxSpeedTitle), std::string(Red) + grade + EndColor));
  if (spawnTime < 2) {
    if (RectTransformButtonBuy2) RectTransformButtonBuy2->SetAnchoredPosition(OutOfSight);
    SetText(TextContent2, "");
    SetText(TextPrice2, "");
    return;
  }
  // Until the positions have been recorded buy2Home_ is still zero, and restoring it would put the
  // button in the wrong place.
  if (RectTransformButtonBuy2 && homesKnown_) RectTransformButtonBuy2->SetAnchoredPosition(buy2Home_);
  SetText(TextContent2, Loc(TextBoxSpeedContent));
  SetText(TextPrice2, Price(SpeedProductId()));
}

// One handler serves the three buttons and tells them apart by object. The event is sent before
// the purchase starts, so it counts clicks, not sales.
void PopupUpgradeBox::OnClickEvent(platform::GameObject* clicked) {
  if (!clicked) return;
  auto* pm = ui::Screens::Popups();
  if (clicked == ButtonClose) {
    ClosePage();
  } else if (clicked == ButtonBuy1) {
    services::OrvAnalytics::SendEventHit("IAP", "Click.BuyUpgradeBuilding", "Value", 1, false);
    if (pm) pm->ShowLoading(Loc(monetization::TextPurchasingBoxLevel));
    ui::MusicManager::Play(ui::SoundName::ShopButtons);
    // The current level goes to the store, while the callback redraws from the level saved by
    // then.
    if (auto* iap = PurchaserManager::Instance())
      iap->BuyUpgradeBuilding(PlayerPrefsManager::MinLevel(), [this] { UpgradeCatLevel(); });
  } else if (clicked == ButtonBuy2) {
    services::OrvAnalytics::SendEventHit("IAP", "Click.BuySpawnTime", "Value", 1, false);
    if (pm) pm->ShowLoading(Loc(monetization::TextPurchasingBoxSpeed));
    ui::MusicManager::Play(ui::SoundName::ShopButtons);
    if (auto* iap = PurchaserManager::Instance())
      iap->BuySpawnTime(SpeedStep(PlayerPrefsManager::SpawnTime()), [this] { UpgreadSpawnTime(); });
  }
}

void PopupUpgradeBox::UpgradeCatLevel() {
  CloseLoading();
  CheckBoxLevel();
}

void PopupUpgradeBox::UpgreadSpawnTime() {
  CloseLoading();
  CheckSpawnTime();
}

}  // namespace boosts
