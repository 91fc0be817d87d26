#pragma once
#include "ui/Popup.h"

namespace rewards {

// The perk the balloon brought.
class PopupRandomRewards : public ui::Popup {};

}  // namespace rewards
