#pragma once
#include "app/UiBuilder.h"

namespace rewards {
class PopupSlotBox;
}

namespace app {

// Lays out the slot box inside its frame (panel, title and close button made by the scene).
// Control paths, for the automation driver's `click`:
//   Popups/PopupSlotBox/Main/ButtonKeep              keep the first pet
//   Popups/PopupSlotBox/Main/ButtonUpgrade           watch an advert for the better one
//   Popups/PopupSlotBox/Main/ButtonUpgradeByDiamonds pay diamonds for it
void BuildSlotBox(UiBuilder& ui, rewards::PopupSlotBox* popup);

namespace SlotBoxLayout {
using platform::Vector2;

inline constexpr Vector2 AskPos{0, 400};
inline constexpr Vector2 AskSize{820, 80};
inline constexpr float ReelX = 215;
inline constexpr float ReelY = 150;
inline constexpr Vector2 WindowSize{340, 340};
inline constexpr Vector2 PetSize{250, 250};
inline constexpr Vector2 StarPos{0, 150};
inline constexpr Vector2 StarSize{90, 90};
inline constexpr float LevelY = -60;
inline constexpr float NameY = -120;
inline constexpr Vector2 LevelSize{320, 56};
inline constexpr Vector2 NameSize{400, 56};
inline constexpr Vector2 KeepPos{-215, -300};
inline constexpr Vector2 UpgradePos{215, -250};
inline constexpr Vector2 DiamondsPos{215, -400};
inline constexpr Vector2 ChoiceSize{340, 130};
inline constexpr Vector2 ChoiceIconPos{-105, 4};
inline constexpr Vector2 ChoiceIconSize{76, 76};
inline constexpr Vector2 ChoiceTextPos{35, 4};
inline constexpr Vector2 ChoiceTextSize{220, 80};
inline constexpr Vector2 ChoiceCenteredTextPos{0, 4};
inline constexpr Vector2 ChoiceCenteredTextSize{300, 80};
inline constexpr int SlotBoxDiamondCost = 5;
}  // namespace SlotBoxLayout

}  // namespace app
