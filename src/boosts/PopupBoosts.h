#pragma once
#include "ui/Popup.h"

namespace boosts {

// The permanent upgrades paid with pets.
class PopupBoosts : public ui::Popup {};

}  // namespace boosts
