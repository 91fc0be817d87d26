/*
 * Prices, paints and sells a shop row. SetShopElement works out the gold price from the saved
 * purchase count, SetShopState stores what the row offers and has CheckState paint it, and
 * RefreshAffordability moves a gold row between its two gold states as the wallet changes. Both
 * purchase paths keep one order: check the state, find a free stand, place the pet, take the
 * payment, then count the purchase.
 */
#include "shop/ShopElement.h"

#include <cmath>

#include "achievements/PopupAchievement.h"
#include "board/EBoxType.h"
#include "economy/GameConst.h"
#include "economy/GameInfo.h"
#include "economy/PlayerAction.h"
#include "foundation/OrvTool.h"
#include "foundation/Saturating.h"
#include "platform/Scene.h"
#include "services/analytics/OrvAnalytics.h"
#include "shop/Button_CostDiamonds.h"
#include "shop/PopupShop.h"
#include "shop/ShopBoard.h"
#include "state/PetManager.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/MusicManager.h"
#include "ui/kit/Screens.h"

namespace shop {

using state::PlayerPrefsManager;

namespace {

void SetText(platform::Text* t, const std::string& s) {
  if (t) t->text = s;
}

void Show(platform::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

double WalletMoney() {
  auto* wallet = economy::GameInfo::InstanceIfExists();
  return wallet ? wallet->Money() : 0.0;
}

constexpr std::uint32_t kDiscountTextId = 1400111;  // "{0}% Off!"
constexpr std::uint32_t kLevelTextId = 1200003;     // "Lv.{0}"
constexpr std::uint32_t kUnlockTextId = 2600004;    // "Opens with a Lv.{0} pet"

// "{0}% Off!" with the discount in whole percent, worked out in single precision as the
// discount itself is a single-precision rate; empty unless the price is lowered.
std::string DiscountText(double d) {
  // Discounts arrive as negative rates. At -0.29 the single-precision product rounds to 29, while
  // in double precision 0.29 * 100 falls just below 29 and would floor to 28.
  if (!(d < 0)) return {};
  const float percent = std::floor(std::fabs(static_cast<float>(d)) * 100.0f);
  return ui::LocaliztionManager::Format(kDiscountTextId, {std::to_string(static_cast<long long>(percent))});
}

}  // namespace

int ShopElement::Stage() const { return scene().buildIndex(); }

void ShopElement::Init() {
  // A second subscription would make one click buy twice, so repeated calls stop here.
  if (bound_) return;
  bound_ = true;
  if (ButtonBuy) ButtonBuy->onClick.Subscribe([this] { ClickBuy(); });
  if (CostDiamondsButton) {
    // The button only checks the diamonds; the row pays once the pet is on the board.
    CostDiamondsButton->AutoCostDiamond = false;
    CostDiamondsButton->OnCostDiamondSucceeded.Subscribe([this] { OnDiamondsBuy(); });
  }
  if (TextEarn) TextEarn->gameObject().SetActive(false);
}

// Replays the price growth: a buyTimes of 3 applies GetCostUpgrade three times to the base cost,
// the same step ClickBuy takes after a sale. An empty sprite keeps the current picture. The texts
// are not repainted here; that waits for the next SetShopState.
void ShopElement::SetShopElement(int level, int buyTimes, const std::string& sprite) {
  Level = level;
  double price = state::PetManager::Instance().Cost(level, Stage());
  // Once the price is beyond every amount (or nothing) it stays there: a saved count in the
  // billions must not take billions of steps.
  for (int i = 0; i < buyTimes && price > 0 && std::isfinite(price); ++i)
    price = economy::GameConst::GetCostUpgrade(price, level);
  cost = price;
  if (!sprite.empty()) {
    SpriteCat = sprite;
    if (ImageCat) ImageCat->sprite = sprite;
  }
}

void ShopElement::SetShopState(ShopElementState s) {
  state = s;
  CheckState(s);
}

// Paints without storing the state. The look of a row on sale is laid down first and the switch
// then overrides parts of it, so a row coming back from a diamond offer regains its gold button
// and a locked row loses its name, price and level.
void ShopElement::CheckState(ShopElementState s) {
  const auto& pets = state::PetManager::Instance();
  const int stage = Stage();
  if (ButtonBuy) ButtonBuy->gameObject().SetActive(true);
  Show(DiamondsButton, false);
  if (ImageCat) ImageCat->sprite = SpriteCat;
  SetText(TextName, pets.Name(Level, stage));
  SetText(TextCost, foundation::OrvTool::ShowDoubleInShortString(cost));
  SetText(TextDiscount, DiscountText(state::PetManager::BuyPetDiscount()));
  SetText(TextLevel, ui::LocaliztionManager::Format(kLevelTextId, {std::to_string(Level)}));
  SetText(TextEarn, foundation::OrvTool::ShowDoubleInShortString(pets.Earn(Level, stage)));
  Show(TextUnlock ? &TextUnlock->gameObject() : nullptr, s == ShopElementState::Lock && UnlockPetLevel > 0);

  auto buyButton = [this](int sprite, bool interactable) {
    if (ImageButtonBuy) ImageButtonBuy->sprite = SpriteButtonBuy[static_cast<std::size_t>(sprite)];
    if (ButtonBuy) ButtonBuy->interactable = interactable;
  };
  switch (s) {
    case ShopElementState::Lock:
      if (ImageCat) ImageCat->sprite = SpriteUnknown;
      buyButton(1, false);
      SetText(TextName, "?????");
      SetText(TextCost, "???");
      SetText(TextLevel, "??");
      // A question mark alone says nothing: the row says which pet opens it, in the place of a
      // discount on a pet not yet for sale.
      SetText(TextDiscount, "");
      if (UnlockPetLevel > 0)
        SetText(TextUnlock, ui::LocaliztionManager::Format(kUnlockTextId, {std::to_string(UnlockPetLevel)}));
      break;
    case ShopElementState::CanBuy:
      buyButton(0, true);
      break;
    case ShopElementState::MoneyNotEnough:
      buyButton(1, false);
      break;
    case ShopElementState::UseDiamondsBuy:
      if (ButtonBuy) ButtonBuy->gameObject().SetActive(false);
      Show(DiamondsButton, true);
      break;
  }
}

void ShopElement::RefreshAffordability() {
  // Locked rows and diamond offers are left as they are, or a full enough wallet would put them on
  // sale for gold. A wallet holding exactly the price can buy, and a missing wallet counts as 0.
  if (state != ShopElementState::CanBuy && state != ShopElementState::MoneyNotEnough) return;
  SetShopState(WalletMoney() < cost ? ShopElementState::MoneyNotEnough : ShopElementState::CanBuy);
}

void ShopElement::RefuseFullBoard() {
  if (auto* pm = ui::Screens::Popups()) pm->Show(ui::PopupName::NotEnoughLand);
  if (auto* shop = PopupShop::Instance()) shop->ClosePage();
}

int ShopElement::CountPurchase() {
  auto times = PlayerPrefsManager::BuyTimes();
  // Level 2 is entry 0, so level 5 is entry 3 and a list of two entries grows to four, the new
  // ones starting at 0. A level below 2 would wrap to a huge index, which is why both callers
  // refuse it.
  const auto index = static_cast<std::size_t>(Level - 2);
  if (times.size() <= index) times.resize(index + 1, 0);
  times[index] = foundation::AddSaturated(times[index], 1);
  PlayerPrefsManager::SetBuyTimes(times);
  PlayerPrefsManager::SetBuyCatsTimes(foundation::AddSaturated(PlayerPrefsManager::BuyCatsTimes(), 1));
  if (auto* screen = achievements::PopupAchievement::Instance()) screen->AddBuyCats();
  return times[index];
}

void ShopElement::ClickBuy() {
  // The wallet may have changed since the last frame's refresh: never sell on credit.
  RefreshAffordability();
  if (state != ShopElementState::CanBuy || Level < 2) return;
  if (!ShopBoard::HasEmptyStand()) {
    RefuseFullBoard();
    return;
  }
  ui::MusicManager::Play(ui::SoundName::ShopButtons);
  // The pet, the price taken and the purchase counts are stored together.
  economy::PlayerAction action;
  // Placing comes before paying, so when no box results the method leaves with the gold and the
  // counts untouched.
  if (!ShopBoard::PlaceBox(BoxPrefab, board::EBoxType::Normal, Level, true)) return;
  auto* wallet = economy::GameInfo::Instance();
  if (wallet) wallet->SetMoney(wallet->Money() - cost);
  const int count = CountPurchase();
  // Raised only after the payment above, which must take the old price. The state is then judged
  // by the new price, so a purchase can leave the row short of gold at once.
  cost = economy::GameConst::GetCostUpgrade(cost, Level);
  SetShopState(WalletMoney() < cost ? ShopElementState::MoneyNotEnough : ShopElementState::CanBuy);
  if (AfterBuy) AfterBuy();
  services::OrvAnalytics::SendEventHit("Game", "Click.BuyDog", std::to_string(Level - 2), count, false);
  if (auto* hud = ui::Screens::Hud()) hud->CheckShowBoostUpgrade();
}

void ShopElement::OnDiamondsBuy() {
  // A row that is not a diamond offer ignores the event, and a level below 2 has no entry in the
  // purchase counts.
  if (state != ShopElementState::UseDiamondsBuy || Level < 2) return;
  if (!ShopBoard::HasEmptyStand()) {
    RefuseFullBoard();
    return;
  }
  ui::MusicManager::Play(ui::SoundName::ShopButtons);
  economy::PlayerAction action;
  if (!ShopBoard::PlaceBox(BoxPrefab, board::EBoxType::Normal, Level, true)) return;
  const int diamonds = CostDiamondsButton ? CostDiamondsButton->DiamondCost : 0;
  // Init turned off the button's own payment, so the diamonds leave the wallet here, once the pet
  // is placed.
  if (auto* wallet = economy::GameInfo::Instance()) wallet->SetDiamond(wallet->Diamond() - diamonds);
  const int count = CountPurchase();
  if (AfterBuy) AfterBuy();
  const std::string label = std::to_string(Level - 2);
  services::OrvAnalytics::SetCategoryActLable("CostDiamonds", "BuyPet", label);
  services::OrvAnalytics::SendCostDiamonds(diamonds, false);
  services::OrvAnalytics::SendEventHit("Game", "Click.BuyDog.UseDiamonds", label, count, false);
  if (auto* hud = ui::Screens::Hud()) hud->CheckShowBoostUpgrade();
}

}  // namespace shop
