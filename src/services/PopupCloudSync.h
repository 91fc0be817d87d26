#pragma once
#include "ui/Popup.h"

namespace services {

// Cloud save and load.
class PopupCloudSync : public ui::Popup {};

}  // namespace services
