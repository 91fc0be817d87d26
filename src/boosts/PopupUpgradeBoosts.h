#pragma once
#include "ui/Popup.h"

namespace boosts {

// Timed boosts for an advert or diamonds.
class PopupUpgradeBoosts : public ui::Popup {};

}  // namespace boosts
