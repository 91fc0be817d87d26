#pragma once
#include "app/UiBuilder.h"

namespace boosts {
class PopupBoosts;
class PopupUpgradeBoosts;
class PopupUpgradeBox;
}
namespace monetization {
class Popup_DiamondShop;
}
namespace ui {
class PageClick;
}

namespace app {

// The contents of the boost and store popups, built into the frames the scene made for them,
// and the HUD's two boost badges.
void BuildPetUpgrades(UiBuilder& ui, boosts::PopupBoosts* popup, ui::PageClick* hud);
void BuildTimedBoosts(UiBuilder& ui, boosts::PopupUpgradeBoosts* popup);
void BuildBoxUpgrades(UiBuilder& ui, boosts::PopupUpgradeBox* popup);
void BuildDiamondShop(UiBuilder& ui, monetization::Popup_DiamondShop* popup);
void BuildBoostBadges(UiBuilder& ui, platform::GameObject* hud);
// The store's own confirmation sheet, drawn over everything while a purchase waits for the
// player (for a store that asks inside the game's window).
void BuildStoreSheet(UiBuilder& ui);

}  // namespace app
