#pragma once
#include "ui/Popup.h"

namespace ui {

// Asks for a rating.
class PopupRateUs : public ui::Popup {};

}  // namespace ui
