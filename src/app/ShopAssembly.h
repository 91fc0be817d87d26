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

// The list scrolls inside the panel's cream, clear of its frame at the sides and the bottom.
inline constexpr Vector2 ScrollPos{0, -35};
inline constexpr Vector2 ScrollSize{820, 980};
inline constexpr float ContentWidth = 800;

inline constexpr Vector2 RowSize{800, 360};
inline constexpr Vector2 PetPos{-270, 15};
inline constexpr Vector2 PetSize{240, 240};
inline constexpr Vector2 LevelPos{-270, -140};
inline constexpr Vector2 LevelSize{220, 50};
// Across the row from the pet to the frame: room for a long name to grow.
inline constexpr Vector2 NamePos{125, 110};
inline constexpr Vector2 NameSize{530, 70};
inline constexpr Vector2 EarnPos{60, 45};
inline constexpr Vector2 EarnSize{420, 50};
inline constexpr Vector2 DiscountPos{215, 45};
inline constexpr Vector2 DiscountSize{320, 50};
inline constexpr Vector2 BuyPos{215, -75};
inline constexpr Vector2 BuySize{330, 150};
inline constexpr Vector2 BuyIconPos{-120, 0};
inline constexpr Vector2 BuyIconSize{64, 64};
inline constexpr Vector2 BuyTextPos{40, 0};
inline constexpr Vector2 BuyTextSize{270, 80};

inline constexpr Vector2 GiftSlotSize{800, 360};
inline constexpr Vector2 GiftPos{0, 20};
inline constexpr Vector2 GiftSize{250, 250};
inline constexpr Vector2 LightSize{380, 380};
inline constexpr Vector2 GiftTimePos{0, -150};
inline constexpr Vector2 GiftTimeSize{400, 60};
inline constexpr Vector2 SpeedUpPos{290, 0};
inline constexpr Vector2 SpeedUpSize{180, 130};

// The marks that more rows lie above or below, on the list's top and bottom edges.
inline constexpr Vector2 CueSize{120, 72};
inline constexpr Vector2 CueUpPos{0, ScrollPos.y + ScrollSize.y / 2 - CueSize.y / 2};
inline constexpr Vector2 CueDownPos{0, ScrollPos.y - ScrollSize.y / 2 + CueSize.y / 2};
// A locked row's line about what unlocks it, under the question marks of its name.
inline constexpr Vector2 UnlockPos{125, 30};
inline constexpr Vector2 UnlockSize{530, 52};

inline constexpr Vector2 TipsShopButtonPos{0, -250};
inline constexpr Vector2 TipsShopButtonSize{300, 150};
}  // namespace ShopLayout

}  // namespace app
