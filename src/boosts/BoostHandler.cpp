/*
 * Draws the rows of the permanent upgrades and sells their steps for pets. Each subclass hands
 * DrawTable and BuyStep the same cost table and its own saved level. DrawTable leaves the next
 * step's price in CostPetLevel and CostPetCount, where HasUpgrade reads it later against the live
 * board. Table row n holds the effect at level n and the price of reaching it, so the price always
 * comes from the row after the current one.
 */
#include "boosts/BoostHandler.h"

#include <algorithm>
#include <cmath>

#include "board/AllCatSprite.h"
#include "board/CatObjectGroup.h"
#include "boosts/BoostText.h"
#include "boosts/PerksManager.h"
#include "economy/PlayerAction.h"
#include "services/analytics/OrvAnalytics.h"
#include "shop/PopupShop.h"
#include "state/PlayerPrefsManager.h"
#include "state/SavedRanges.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/MusicManager.h"
#include "ui/kit/Popup.h"
#include "ui/kit/Screens.h"

namespace boosts {
namespace {

using state::PlayerPrefsManager;

void Show(platform::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}

// The effect as the row shows it: a whole number of percent, cut towards minus infinity in
// single precision (-0.05 shows -5%, 0.2 shows +20%).
std::string Percent(double value, const std::string& prefix) {
  // The product is rounded to float before the floor: 0.29 gives 29, while the double product
  // 28.999999999999996 would be cut to 28.
  const float hundredths = static_cast<float>(value) * 100.0f;
  return prefix + std::to_string(static_cast<long>(std::floor(hundredths))) + "%";
}

// The row a saved level stands at: the last row is the maximum, also for a level stored past it.
int RowOf(const std::vector<state::CostInfo>& table, int level) {
  // The table must not be empty: the upper bound would be -1, below the lower one, which
  // std::clamp does not allow. With 5 rows, level 7 stands at row 4.
  return std::clamp(level, 0, static_cast<int>(table.size()) - 1);
}

const std::vector<state::CostInfo>& Table(std::vector<state::CostInfo> PerksManager::*table) {
  // Static because a reference is returned. Without a manager the caller gets this empty table,
  // which DrawTable shows as the maximum and BuyStep refuses.
  static const std::vector<state::CostInfo> none;
  auto* perks = PerksManager::InstanceIfExists();
  return perks ? perks->*table : none;
}

void RefreshHudHint() {
  if (auto* hud = ui::Screens::Hud()) hud->CheckShowBoostUpgrade();
}

}  // namespace

bool BoostHandler::HasUpgrade() const {
  // MaxVal marks a row with nothing left to buy, so a real price must never be 9999 pets.
  if (CostPetCount == MaxVal) return false;
  auto* board = board::CatObjectGroup::InstanceIfExists();
  // The count is 0 until the first draw; without the test for it, any board would seem to afford
  // the step.
  return CostPetCount > 0 && board && board->GetCatCount(CostPetLevel) >= CostPetCount;
}

void BoostHandler::Start() {
  if (Item && Item->BtnUpgrade)
    ui::Popup::AddClickEvent(&Item->BtnUpgrade->gameObject(), [this](platform::GameObject*) { OnUpgrade(); });
  // UpdateUI is virtual, so a change in the pet count redraws the subclass's whole row, price
  // colour and button included.
  petCountToken_ = board::CatObjectGroup::PetCountChange.Subscribe([this] { UpdateUI(); });
  started_ = true;
  UpdateUI();
  // The HUD asked before any row had a price; now there is one.
  RefreshHudHint();
}

void BoostHandler::OnEnable() {
  if (started_) UpdateUI();
}

void BoostHandler::OnDestroy() {
  // The event is static and its listener holds this, so it must not outlive the component. A zero
  // token means there is no subscription to end.
  if (petCountToken_) board::CatObjectGroup::PetCountChange.Unsubscribe(petCountToken_);
  petCountToken_ = 0;
}

void BoostHandler::UpdateUI() {
  if (!Item) return;
  if (Item->Title) Item->Title->text = TitleTextId ? ui::LocaliztionManager::Text(TitleTextId) : std::string();
  if (Item->Icon) Item->Icon->sprite = Icon;
}

void BoostHandler::SetupFromTo(double from, double to, const std::string& prefix) {
  if (!Item) return;
  if (Item->LevelBuffFrom) {
    Item->LevelBuffFrom->text = Percent(from, prefix);
    // Undoes the MaxColor that SetupFromToMax may have left on the same text.
    Item->LevelBuffFrom->color = platform::Color::White();
    Show(Item->LevelBuffFrom, true);
  }
  if (Item->LevelBuffTo) {
    Item->LevelBuffTo->text = Percent(to, prefix);
    Show(Item->LevelBuffTo, true);
  }
  if (Item->NextArrow) Item->NextArrow->SetActive(true);
}

void BoostHandler::SetupFromToMax(double from, const std::string& prefix) {
  if (!Item) return;
  if (Item->LevelBuffFrom) {
    Item->LevelBuffFrom->text = Percent(from, prefix);
    Item->LevelBuffFrom->color = MaxColor;
    Show(Item->LevelBuffFrom, true);
  }
  if (Item->LevelBuffTo) {
    Item->LevelBuffTo->text = ui::LocaliztionManager::Text(monetization::TextMax);
    Show(Item->LevelBuffTo, false);
  }
  if (Item->NextArrow) Item->NextArrow->SetActive(false);
}

void BoostHandler::SetupCostMax() {
  // Set before the Item check, so HasUpgrade answers correctly even for a handler without a row.
  CostPetLevel = MaxVal;
  CostPetCount = MaxVal;
  if (!Item) return;
  Show(Item->CostCount, false);
  Show(Item->CostTitle, false);
  Show(Item->CostIcon, false);
  Show(Item->BtnUpgrade, false);
}

void BoostHandler::SetupCost(int petLevel, int costCount) {
  // BuyStep raises the pet level to the same minimum, so the pets shown are the pets charged. A
  // table level of 3 with a minimum of 5 asks for level 5.
  CostPetLevel = std::max(PlayerPrefsManager::MinLevel(), petLevel);
  CostPetCount = costCount;
  auto* board = board::CatObjectGroup::InstanceIfExists();
  const int have = board ? board->GetCatCount(CostPetLevel) : 0;
  if (!Item) return;
  if (Item->CostIcon) {
    Item->CostIcon->sprite = board::AllCatSprite::Instance()->GetCatSprite(CostPetLevel);
    Show(Item->CostIcon, true);
  }
  // With 3 pets of the 5 needed the row reads "3/5" in ShortColor, and the button stays visible
  // but cannot be pressed.
  const bool enough = have >= costCount;
  if (Item->CostCount) {
    Item->CostCount->text = std::to_string(have) + "/" + std::to_string(costCount);
    Item->CostCount->color = enough ? AffordableColor : ShortColor;
    Show(Item->CostCount, true);
  }
  Show(Item->CostTitle, true);
  if (Item->BtnUpgrade) {
    Item->BtnUpgrade->interactable = enough;
    Show(Item->BtnUpgrade, true);
  }
}

void BoostHandler::SetupLevel(int lv) {
  if (Item && Item->Level) Item->Level->text = std::to_string(lv);
}

void BoostHandler::DrawTable(const std::vector<state::CostInfo>& table, int level, const std::string& prefix) {
  // The qualified name bypasses virtual dispatch: a plain UpdateUI() would enter the subclass's
  // version, which calls DrawTable again without end.
  BoostHandler::UpdateUI();
  if (table.empty()) {
    // Nothing to show but that there is nothing to buy.
    SetupCostMax();
    SetupLevel(level);
    return;
  }
  const int row = RowOf(table, level);
  const auto& now = table[static_cast<std::size_t>(row)];
  // With 4 rows, level 1 shows row 1 to row 2 at row 2's price, while level 3 has no next row and
  // is drawn as the maximum.
  if (row + 1 >= static_cast<int>(table.size())) {
    SetupFromToMax(now.VarValue, prefix);
    SetupCostMax();
  } else {
    const auto& next = table[static_cast<std::size_t>(row + 1)];
    SetupFromTo(now.VarValue, next.VarValue, prefix);
    SetupCost(next.PetLevel, next.CostCount);
  }
  // The saved level itself is shown, even where the row was clamped.
  SetupLevel(level);
}

bool BoostHandler::BuyStep(const std::vector<state::CostInfo>& table, int level, void (*setLevel)(std::int32_t),
                           const char* analyticsAction) {
  ui::MusicManager::Play(ui::SoundName::ShopButtons);
  if (table.empty()) return false;
  // Clamped before use, because the level serves both as an index and as the base of the new
  // level. With 5 rows, level 2 pays row 3's price and stores 3; level 4 has no step left.
  level = state::SavedRanges::UpgradeLevel(table.size()).Clamp(level);
  if (level + 1 >= static_cast<int>(table.size())) return false;
  const auto& next = table[static_cast<std::size_t>(level + 1)];
  const int petLevel = std::max(PlayerPrefsManager::MinLevel(), next.PetLevel);
  auto* board = board::CatObjectGroup::InstanceIfExists();
  // A price of zero or less is refused, in line with HasUpgrade, which also wants a positive
  // count.
  if (!board || next.CostCount <= 0) return false;
  // The pets paid and the level bought are stored together.
  economy::PlayerAction action;
  // Payment comes before setLevel, so a failed payment leaves the level as it was.
  if (!board->CostCat(petLevel, next.CostCount)) return false;
  board->CheckEarn();
  board->SaveGroupState();
  setLevel(level + 1);
  services::OrvAnalytics::SendEventHit("Booster", analyticsAction, std::to_string(level + 1), -1, false);
  return true;
}

// ---- The three upgrades ----

void BoostHandler_BuyPetDiscount::UpdateUI() {
  // No prefix, since a negative value prints its own minus sign; "+" would give "+-5%".
  DrawTable(Table(&PerksManager::CostConfig_BuyPetDiscount), PlayerPrefsManager::BuyPetDiscountLevel(), "");
}

void BoostHandler_BuyPetDiscount::OnUpgrade() {
  BuyStep(Table(&PerksManager::CostConfig_BuyPetDiscount), PlayerPrefsManager::BuyPetDiscountLevel(),
          &PlayerPrefsManager::SetBuyPetDiscountLevel, "BuyPetDiscount");
  // Redrawn whether or not the step was bought, and before the HUD's hint is refreshed, because
  // HasUpgrade goes by the price last drawn.
  UpdateUI();
  // The shop's prices carry the new discount.
  if (auto* shop = shop::PopupShop::Instance()) shop->SetShpElementData();
  RefreshHudHint();
}

void BoostHandler_GlobalMoneyEarn::UpdateUI() {
  // std::to_string writes no sign for a positive number, so the plus comes from the prefix.
  DrawTable(Table(&PerksManager::CostConfig_GlobalMoneyEarn), PlayerPrefsManager::GlobalMoneyEarnLevel(), "+");
}

void BoostHandler_GlobalMoneyEarn::OnUpgrade() {
  BuyStep(Table(&PerksManager::CostConfig_GlobalMoneyEarn), PlayerPrefsManager::GlobalMoneyEarnLevel(),
          &PlayerPrefsManager::SetGlobalMoneyEarnLevel, "GlobalMoneyEarn");
  UpdateUI();
  RefreshHudHint();
}

void BoostHandler_OfflineAdd::UpdateUI() {
  DrawTable(Table(&PerksManager::CostConfig_OfflineAdd), PlayerPrefsManager::OfflineAddLevel(), "+");
}

void BoostHandler_OfflineAdd::OnUpgrade() {
  BuyStep(Table(&PerksManager::CostConfig_OfflineAdd), PlayerPrefsManager::OfflineAddLevel(),
          &PlayerPrefsManager::SetOfflineAddLevel, "OfflineAdd");
  UpdateUI();
  RefreshHudHint();
}

}  // namespace boosts
