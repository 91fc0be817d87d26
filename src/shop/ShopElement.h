#pragma once
#include <array>
#include <string>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Templates.h"
#include "platform/Text.h"
#include "shop/BuyAfterDo.h"
#include "shop/ShopElementState.h"

namespace shop {

class Button_CostDiamonds;

// One row of the pet shop: sells pets of one level, for gold at a price that grows with every
// purchase of that level, or for a fixed number of diamonds while the row is a diamond offer.
class ShopElement : public platform::Component {
 public:
  int Level = 0;
  BuyAfterDo AfterBuy;
  Button_CostDiamonds* CostDiamondsButton = nullptr;

  platform::Button* ButtonBuy = nullptr;
  platform::Image* ImageButtonBuy = nullptr;
  // [0] buyable, [1] locked or short of gold.
  std::array<std::string, 2> SpriteButtonBuy{"btn_green", "btn_grey"};
  platform::Image* ImageCat = nullptr;
  std::string SpriteCat;
  std::string SpriteUnknown = "question";
  platform::Text* TextName = nullptr;
  platform::Text* TextLevel = nullptr;
  platform::Text* TextCost = nullptr;
  platform::Text* TextEarn = nullptr;
  platform::Text* TextDiscount = nullptr;
  // On a locked row: what unlocks it (the highest pet level that opens it, UnlockPetLevel).
  platform::Text* TextUnlock = nullptr;
  int UnlockPetLevel = 0;
  platform::GameObject* DiamondsButton = nullptr;
  // The box a purchase puts on the board.
  platform::Template BoxPrefab;

  double Cost() const { return cost; }
  void SetCost(double v) { cost = v; }
  ShopElementState State() const { return state; }
  void SetState(ShopElementState s) { SetShopState(s); }

  // Binds the buttons, hands the diamond payment to this row and hides the earning text.
  // Safe to call more than once; the popup calls it as it creates the row, Start again.
  void Init();
  void Start() override { Init(); }
  // Each frame: a row sold for gold follows the wallet.
  void Update() override { RefreshAffordability(); }

  void SetShopElement(int level, int buyTimes, const std::string& sprite);
  void SetShopState(ShopElementState s);
  void CheckState(ShopElementState s);
  void RefreshAffordability();

  void ClickBuy();
  void OnDiamondsBuy();

 private:
  // The board has no free stand: say so and leave the shop; nothing is paid.
  static void RefuseFullBoard();
  // One more pet of this level bought: the saved counts; returns the new count of the level.
  int CountPurchase();
  int Stage() const;

  double cost = 0;
  ShopElementState state = ShopElementState::Lock;
  bool bound_ = false;
};

}  // namespace shop
