#include "shop/PopupShop.h"

#include <algorithm>

#include "board/Cat.h"
#include "board/EBoxType.h"
#include "economy/Lifecycle.h"
#include "economy/PlayerAction.h"
#include "foundation/RectTransformUtil.h"
#include "foundation/SystemTools.h"
#include "monetization/AdsManager.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "services/analytics/OrvAnalytics.h"
#include "shop/Button_CostDiamonds.h"
#include "shop/ShopBoard.h"
#include "state/PetManager.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/MusicManager.h"
#include "ui/kit/Screens.h"

namespace shop {

using state::PlayerPrefsManager;

namespace {

// The caption of the gift button while the gift is ready.
constexpr std::uint32_t kGiftReadyTextId = 1000009;
// The gift cannot be taken below this player level.
constexpr int kGiftMinPlayerLevel = 3;
constexpr int kGiftBoxLevel = 1;

// Whether pet level `i` is one that unlocks a shop row (7 and 11 do not).
bool UnlocksRow(int i) { return i != 7 && i != 11; }

// The pet picture of a level in the pet atlas: two pictures per level, the first at 2L - 1.
std::string PetSprite(int level) { return std::to_string(2 * level - 1); }

int FreeGiftSecondsLeft() {
  if (auto* lifecycle = economy::Lifecycle::Installed()) return lifecycle->FreeGiftTime();
  return PlayerPrefsManager::FreeGiftTime();
}

// A fresh start (or test) begins with no listeners.
const bool kEventsReset = [] {
  platform::ProcessState::OnReset([] { PopupShop::OnShopClosed.Clear(); });
  return true;
}();

}  // namespace

void PopupShop::SingletonAwake() {
  mergedToken_ = board::Cat::OnPetMerged.Subscribe([this](int level) { UnlockShopElement(level); });
}

void PopupShop::SingletonDestroy() { board::Cat::OnPetMerged.Unsubscribe(mergedToken_); }

void PopupShop::Start() {
  AddClickEvent(ButtonGift, [this](platform::GameObject* o) { OnClickEvent(o); });
  AddClickEvent(ButtonClose, [this](platform::GameObject* o) { OnClickEvent(o); });

  // Enabling and disabling follow the content, which is what opening and closing switch.
  if (!MainGroup) MainGroup = gameObject().GetChild(0);
  // The check keeps a second Start on the same content from adding another watcher, which would
  // report each show and hide twice.
  if (MainGroup && !MainGroup->GetComponent<PopupShopPage>()) MainGroup->AddComponent<PopupShopPage>()->Watch(this);

  const int rows = scene().buildIndex() == 1 ? GameSceneRows : OtherSceneRows;
  platform::GameObject* content = ScrollViewContent ? &ScrollViewContent->gameObject() : nullptr;
  if (ShopElementPrefab && content) {
    for (int i = 0; i < rows; ++i) {
      platform::GameObject* obj = ShopElementPrefab(scene(), content);
      // An object without a ShopElement is destroyed and building stops, so ShopElementList never
      // holds null and the loops below use its rows unchecked. Rows already made stay.
      auto* row = obj ? obj->GetComponent<ShopElement>() : nullptr;
      if (!row) {
        platform::Log::Error("Shop row template made no row");
        if (obj) scene().Destroy(obj);
        break;
      }
      obj->SetName("Row_" + std::to_string(i));
      row->AfterBuy = [this] { AfterBuy(); };
      row->Init();
      ShopElementList.push_back(row);
    }
  }
  if (ScrollViewContent) {
    // The extra step is the gift's slot: two rows give three steps plus the margin, and row 0 is
    // placed one and a half steps below half the margin.
    foundation::RectTransformUtil::SetHeight(*ScrollViewContent,
                                             RowStep * static_cast<float>(ShopElementList.size() + 1) + ContentMargin);
    // Below the margin and the gift's slot, one step per row, from the top of the content.
    for (std::size_t i = 0; i < ShopElementList.size(); ++i)
      if (auto* rect = platform::RectTransform::Of(&ShopElementList[i]->gameObject()))
        rect->SetAnchoredPosition({0, -(ContentMargin / 2 + RowStep * static_cast<float>(i + 1) + RowStep / 2)});
  }
  SetShpElementData();
  CheckLevelUnlcok();
}

void PopupShop::Update() {
  // However the discount level changes (an upgrade, a restored save), the next price shown
  // and taken includes it.
  if (!ShopElementList.empty() && state::PetManager::BuyPetDiscount() != pricedDiscount_) {
    SetShpElementData();
    for (auto* row : ShopElementList) row->RefreshAffordability();
  }
}

void PopupShop::SetShpElementData() {
  pricedDiscount_ = state::PetManager::BuyPetDiscount();
  auto times = PlayerPrefsManager::BuyTimes();
  if (times.size() < ShopElementList.size()) {
    // Older counts are dropped with the short list: a fresh list of the right length.
    times.assign(ShopElementList.size(), 0);
    PlayerPrefsManager::SetBuyTimes(times);
  }
  for (std::size_t i = 0; i < ShopElementList.size(); ++i) {
    const int level = RowLevel(static_cast<int>(i));
    ShopElementList[i]->UnlockPetLevel = UnlockingPetLevel(static_cast<int>(i));
    ShopElementList[i]->SetShopElement(level, times[i], PetSprite(level));
  }
}

int PopupShop::UnlockingPetLevel(int index) {
  // The unlock pass opens one row for each such pet level reached, from the first row down.
  int row = -1;
  for (int i = 5; i <= 50; ++i)
    if (UnlocksRow(i) && ++row == index) return i;
  return 0;
}

int PopupShop::FocusRow() const {
  if (FreeGiftSecondsLeft() <= 0 && PlayerPrefsManager::Level() >= kGiftMinPlayerLevel) return -1;
  for (int i = static_cast<int>(ShopElementList.size()) - 1; i >= 0; --i)
    if (ShopElementList[static_cast<std::size_t>(i)]->State() == ShopElementState::CanBuy) return i;
  return -1;
}

void PopupShop::ScrollToFocus() {
  if (!ScrollView) return;
  const int row = FocusRow();
  if (row < 0) {
    ScrollView->ScrollTo(0);
    return;
  }
  // The row in the middle of the view, with a part of its neighbours showing above and below.
  const float centre = ContentMargin / 2 + RowStep * static_cast<float>(row + 1) + RowStep / 2;
  ScrollView->ScrollTo(centre - ScrollView->ViewHeight() / 2);
}

void PopupShop::CheckLevelUnlcok() {
  UnlcokIndex = 0;
  const int maxLevel = PlayerPrefsManager::MaxLevel();
  // Up to level 4 no row is locked or opened here, and UnlcokIndex stays 0.
  if (maxLevel > 4) {
    for (auto* row : ShopElementList) row->SetShopState(ShopElementState::Lock);
    const int top = std::min(maxLevel, 50);
    const int rows = static_cast<int>(ShopElementList.size());
    // UnlcokIndex moves only on levels that unlock a row, so it ends as the number of open rows.
    // With enough rows, level 8 counts 5, 6 and 8, skips 7, and opens rows 0 to 2.
    for (int i = 5; i <= top && UnlcokIndex < rows; ++i) {
      if (!UnlocksRow(i)) continue;
      ShopElementList[static_cast<std::size_t>(UnlcokIndex)]->SetShopState(ShopElementState::CanBuy);
      platform::Log::Info("Unlock Shop Element:{0}", UnlcokIndex);
      ++UnlcokIndex;
    }
  }
  UnlockDiamondBuyShopElement();
}

void PopupShop::UnlockShopElement(int level) {
  const int rows = static_cast<int>(ShopElementList.size());
  int index = 0;
  for (int i = 5; i <= level && index < rows; ++i) {
    if (!UnlocksRow(i)) continue;
    ShopElementList[static_cast<std::size_t>(index++)]->SetShopState(ShopElementState::CanBuy);
  }
  UnlockDiamondBuyShopElement();
}

void PopupShop::UnlockDiamondBuyShopElement() {
  const int u = UnlcokIndex;
  const int rows = static_cast<int>(ShopElementList.size());
  // Integer division rounds down: with five rows open, first is 5 + 15 / 4 = 8 and second is 8 +
  // 18 / 4 = 12.
  const int first = u + (3 * u) / 4;
  const int second = first + (3 * (u + 1)) / 4;
  auto offer = [&](int index, int diamonds) {
    // Near the end of the list one or both offers have no row and are dropped.
    if (index < 0 || index >= rows) return;
    auto* row = ShopElementList[static_cast<std::size_t>(index)];
    // The button does not notice a new price by itself, hence the explicit refresh once price and
    // state are set.
    if (row->CostDiamondsButton) row->CostDiamondsButton->DiamondCost = diamonds;
    row->SetShopState(ShopElementState::UseDiamondsBuy);
    if (row->CostDiamondsButton) row->CostDiamondsButton->UpdateButtonStaus();
  };
  offer(u, first);
  offer(u + 1, second);
}

void PopupShop::CheckButtonState(int time) {
  const bool ready = time <= 0;
  if (TextTime)
    TextTime->text = ready ? ui::LocaliztionManager::Text(kGiftReadyTextId) : foundation::SystemTools::TimeString(time);
  if (ImageButtonGift) {
    ImageButtonGift->sprite = SpriteButtonGift[ready ? 0 : 1];
    ImageButtonGift->raycastTarget = ready;
  }
  if (ButtonGiftScript) ButtonGiftScript->interactable = ready;
  if (RectTransformLight)
    RectTransformLight->SetAnchoredPosition(ready ? platform::Vector2{0, 0} : platform::Vector2{10000, 0});
  // An advert watched for a gift that is already waiting would pay nothing.
  if (ButtonSpeedUp && ButtonSpeedUp->activeSelf() == ready) ButtonSpeedUp->SetActive(!ready);
}

void PopupShop::ShowShop() {
  MoveInScreen();
  // Not where it was left: on the gift that waits, or on the best pet within reach.
  ScrollToFocus();
  const int level = PlayerPrefsManager::Level();
  if (PlayerPrefsManager::FreeGiftTime() <= 0 && ImageButtonGift)
    ImageButtonGift->raycastTarget = level >= kGiftMinPlayerLevel;
  if (PlayerPrefsManager::FreeGiftTime() != 0 || level < kGiftMinPlayerLevel)
    if (auto* hud = ui::Screens::Hud()) hud->SetBadge(ui::Badge::Shop, false);
  if (CanvasMoneyGroup) {
    CanvasMoneyGroup->overrideSorting = true;
    CanvasMoneyGroup->sortingLayerName = "Popup";
    CanvasMoneyGroup->sortingOrder = 1;
  }
}

void PopupShop::OnClickEvent(platform::GameObject* clicked) {
  if (!clicked) return;
  if (clicked == ButtonGift) {
    // The image is the gift's hit area: while it takes no touches a tap never reaches the gift.
    if (ImageButtonGift && !ImageButtonGift->raycastTarget) return;
    if (PlayerPrefsManager::FreeGiftTime() <= 0) TakeFreeGift();
  } else if (clicked == ButtonClose) {
    CloseShop();
  }
}

void PopupShop::TakeFreeGift() {
  services::OrvAnalytics::SendEventHit("Game", "Click.FreeGift", "Value", 1, false);
  ui::MusicManager::Play(ui::SoundName::Buttons);
  if (!ShopBoard::HasEmptyStand()) {
    if (auto* pm = ui::Screens::Popups()) pm->Show(ui::PopupName::NotEnoughLand);
    ClosePage();
    return;
  }
  // The gift on the board and the gift's new wait are stored together.
  economy::PlayerAction action;
  // Left closed: the player opens the gift on the board.
  if (!ShopBoard::PlaceBox(GiftBoxPrefab, board::EBoxType::Gift, kGiftBoxLevel, false)) return;
  if (auto* lifecycle = economy::Lifecycle::Installed()) lifecycle->StartFreeGiftTime();
}

void PopupShop::CloseShop() {
  if (CanvasMoneyGroup) {
    CanvasMoneyGroup->overrideSorting = false;
    CanvasMoneyGroup->sortingLayerName = "UI";
    CanvasMoneyGroup->sortingOrder = -1;
  }
  if (PurchaseCount > 0)
    if (auto* lifecycle = economy::Lifecycle::Installed()) lifecycle->ShowInterstitialAds();
  ClosePage();
}

void PopupShop::SpeedUpWithVideoAds() {
  if (speedUpAdvertPending_ || FreeGiftSecondsLeft() <= 0) return;
  services::OrvAnalytics::SendEventHit("Game", "Click.SpeedUpFreeGift", "Value", 5, false);
  auto* ads = monetization::AdsManager::Instance();
  if (!ads) return;
  speedUpAdvertPending_ = true;
  auto alive = AliveToken();
  ads->ShowAds({[this, alive](monetization::AdShowResult r) {
    if (*alive) AfterSpeedUpWithVideoAds(r);
  }});
}

void PopupShop::AfterSpeedUpWithVideoAds(monetization::AdShowResult result) {
  speedUpAdvertPending_ = false;
  if (result != monetization::AdShowResult::Finished) return;
  if (auto* lifecycle = economy::Lifecycle::Installed())
    lifecycle->SetFreeGiftTime(lifecycle->FreeGiftTime() - SpeedUpSeconds);
  PurchaseCount = 0;
}

void PopupShop::OnShopEnabled() {
  PurchaseCount = 0;
  CheckButtonState(FreeGiftSecondsLeft());
  // Rows do not follow the wallet while hidden; the first picture on screen must be right.
  for (auto* row : ShopElementList) row->RefreshAffordability();
}

void PopupShop::OnShopDisabled() {
  if (scene().HasEnded()) return;
  OnShopClosed.Invoke();
}

void PopupShopPage::Watch(PopupShop* shop) {
  shop_ = shop;
  // The token is taken together with the pointer, because it alone can tell later whether shop_
  // may still be used.
  shopAlive_ = shop ? shop->AliveToken() : nullptr;
  // Added to content that is already on screen: that counts as enabling now.
  if (shop_ && isActiveAndEnabled()) shop_->OnShopEnabled();
}

void PopupShopPage::OnEnable() {
  // The token is tested before shop_ is dereferenced, as the content may outlast the shop.
  // IsDestroyed then rules out a shop that is still in memory but already destroyed.
  if (shop_ && shopAlive_ && *shopAlive_ && !shop_->IsDestroyed()) shop_->OnShopEnabled();
}

void PopupShopPage::OnDisable() {
  if (shop_ && shopAlive_ && *shopAlive_ && !shop_->IsDestroyed()) shop_->OnShopDisabled();
}

}  // namespace shop
