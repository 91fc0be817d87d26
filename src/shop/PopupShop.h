#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/TSingletonNoInit.h"
#include "monetization/AdShowResult.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/ScrollRect.h"
#include "platform/Templates.h"
#include "platform/Text.h"
#include "shop/ShopElement.h"
#include "ui/kit/Popup.h"

namespace shop {

// The pet shop: one row per pet level from 2 up, unlocked as the highest pet level ever
// reached grows; the two rows just past the gold rows are offered for diamonds. It also holds
// the free gift, a closed gift box every ten minutes, which an advert brings nearer.
class PopupShop : public foundation::TSingletonNoInit<PopupShop, ui::Popup> {
 public:
  static constexpr int GameSceneRows = 44;
  static constexpr int OtherSceneRows = 24;
  // The scroll content is one row step per row, one more for the gift, and a margin.
  static constexpr float RowStep = 382;
  static constexpr float ContentMargin = 414;
  static constexpr int SpeedUpSeconds = 300;

  std::vector<ShopElement*> ShopElementList;
  int UnlcokIndex = 0;
  platform::Template ShopElementPrefab;
  platform::RectTransform* ScrollViewContent = nullptr;
  // The list's view; the shop opens it on what matters now (FocusRow).
  platform::ScrollRect* ScrollView = nullptr;

  platform::GameObject* ButtonGift = nullptr;
  platform::Button* ButtonGiftScript = nullptr;
  platform::Image* ImageButtonGift = nullptr;
  // [0] the gift is ready, [1] it is cooling down.
  std::array<std::string, 2> SpriteButtonGift{"btn_gift", "btn_gift_grey"};
  platform::Text* TextTime = nullptr;
  platform::RectTransform* RectTransformLight = nullptr;
  // The advert that shortens the gift's wait: shown only while there is a wait to shorten.
  platform::GameObject* ButtonSpeedUp = nullptr;
  platform::GameObject* ButtonClose = nullptr;
  platform::Canvas* CanvasMoneyGroup = nullptr;
  platform::Template GiftBoxPrefab;

  // The shop's page went off screen (not as the scene ends): the daily rewards above the shop
  // may offer themselves then.
  static inline platform::Event<> OnShopClosed;

  void SingletonAwake() override;
  void SingletonDestroy() override;
  // Builds the rows, prices them and runs the unlock pass.
  void Start() override;
  // Reprices the rows when the pet discount has changed since they were priced.
  void Update() override;

  void ShowShop();
  void CheckLevelUnlcok();
  void UnlockShopElement(int level);
  void UnlockDiamondBuyShopElement();
  void SetShpElementData();
  void CheckButtonState(int time);
  void SpeedUpWithVideoAds();
  void AfterSpeedUpWithVideoAds(monetization::AdShowResult result);
  void OnClickEvent(platform::GameObject* clicked);
  void AfterBuy() { ++PurchaseCount; }

  // Where the shop opens: the free gift (-1) when it is ready to take, else the row of the best
  // pet the wallet can pay for; the top (-1) when there is none.
  int FocusRow() const;
  // The highest pet level reached that unlocks row `index` for gold (0 past the last row).
  static int UnlockingPetLevel(int index);

  // The shop's content coming on screen and going off again (see PopupShopPage).
  void OnShopEnabled();
  void OnShopDisabled();

 private:
  void ScrollToFocus();
  // Pet level sold by row i.
  static int RowLevel(int i) { return i + 2; }
  void TakeFreeGift();
  void CloseShop();

  int PurchaseCount = 0;
  // The gift's advert has not answered yet: a second ask would take the time off twice.
  bool speedUpAdvertPending_ = false;
  // The discount the rows' prices were last worked out with.
  double pricedDiscount_ = 0;
  std::uint64_t mergedToken_ = 0;
};

// Sits on the shop's MainGroup and tells the shop when its content is switched on and off,
// which is when the shop counts as enabled and disabled.
class PopupShopPage : public platform::Component {
 public:
  void Watch(PopupShop* shop);
  void OnEnable() override;
  void OnDisable() override;

 private:
  PopupShop* shop_ = nullptr;
  std::shared_ptr<bool> shopAlive_;
};

}  // namespace shop
