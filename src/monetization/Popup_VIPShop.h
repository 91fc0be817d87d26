#pragma once
#include "ui/kit/Popup.h"

namespace monetization {

// The VIP offer (never shown in this game).
class Popup_VIPShop : public ui::Popup {};

}  // namespace monetization
