#pragma once
#include "app/UiBuilder.h"

namespace shop {
class PopupShop;
}

namespace app {

// Lays out the pet shop inside its popup (the frame, title and close button already made):
// the scrolling list with the row template, the free gift with its timer, glow and speed-up
// advert button, and the wiring to the board's box template and the wallet's canvas. Also
// gives the shop hint popup its button to the shop once that popup exists.
//
// Control paths (for the automation driver's `click`):
//   Popups/PopupShop/Main/ButtonClose
//   Popups/PopupShop/Main/Scroll/Content/Gift/ButtonGift
//   Popups/PopupShop/Main/Scroll/Content/Gift/ButtonSpeedUp
//   Popups/PopupShop/Main/Scroll/Content/Row_<i>/ButtonBuy        (row i sells level i + 2)
//   Popups/PopupShop/Main/Scroll/Content/Row_<i>/DiamondsButton
//   Popups/PopupShopTips/Main/ButtonShop
void BuildShop(UiBuilder& ui, shop::PopupShop* shop);

namespace ShopLayout {
using platform::Vector2;

inline constexpr Vector2 ScrollPos{0, -50};
inline constexpr Vector2 ScrollSize{880, 1040};
inline constexpr float ContentWidth = 860;

inline constexpr Vector2 RowSize{860, 360};
inline constexpr Vector2 PetPos{-300, 15};
inline constexpr Vector2 PetSize{260, 260};
inline constexpr Vector2 LevelPos{-300, -140};
inline constexpr Vector2 LevelSize{220, 50};
inline constexpr Vector2 NamePos{40, 110};
inline constexpr Vector2 NameSize{440, 70};
inline constexpr Vector2 EarnPos{40, 45};
inline constexpr Vector2 EarnSize{440, 50};
inline constexpr Vector2 DiscountPos{230, 45};
inline constexpr Vector2 DiscountSize{320, 50};
inline constexpr Vector2 BuyPos{230, -75};
inline constexpr Vector2 BuySize{340, 150};
inline constexpr Vector2 BuyIconPos{-115, 0};
inline constexpr Vector2 BuyIconSize{72, 72};
inline constexpr Vector2 BuyTextPos{35, 0};
inline constexpr Vector2 BuyTextSize{230, 80};

inline constexpr Vector2 GiftSlotSize{860, 360};
inline constexpr Vector2 GiftPos{0, 20};
inline constexpr Vector2 GiftSize{250, 250};
inline constexpr Vector2 LightSize{380, 380};
inline constexpr Vector2 GiftTimePos{0, -150};
inline constexpr Vector2 GiftTimeSize{400, 60};
inline constexpr Vector2 SpeedUpPos{300, 0};
inline constexpr Vector2 SpeedUpSize{180, 130};

inline constexpr Vector2 TipsShopButtonPos{0, -250};
inline constexpr Vector2 TipsShopButtonSize{300, 150};
}  // namespace ShopLayout

}  // namespace app
