#pragma once
#include "ui/Popup.h"

namespace rewards {

// The series of daily rewards.
class PopupDailyRewards : public ui::Popup {};

}  // namespace rewards
