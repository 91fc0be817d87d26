#pragma once
#include "app/UiBuilder.h"

namespace ui {
class PopupManager;
}

namespace app {

// The platform-service parts of the game scene: the reminders while in the background, the
// hourly save backup, the leaderboard and cloud-save screens, and the options popup's row of
// leaderboards, cloud save, version and update.
void BuildServices(UiBuilder& ui, ui::PopupManager& popups);

}  // namespace app
