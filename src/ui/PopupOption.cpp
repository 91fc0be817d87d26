#include "ui/PopupOption.h"

#include <string>

#include "platform/FrameRate.h"
#include "platform/Services.h"
#include "ui/MusicManager.h"

namespace ui {

int PopupOption::FPSLevel() { return platform::Services::Store().GetInt("FPSLevel", 0); }
void PopupOption::SetFPSLevel(int level) { platform::Services::Store().SetInt("FPSLevel", level); }

int PopupOption::TargetFps(int level) {
  switch (level) {
    case 2: return 55;
    case 3: return 40;
    case 4: return 30;
    case 5: return 15;
    default: return 60;
  }
}

void PopupOption::SetupFPS() {
  int fps = TargetFps(FPSLevel());
  platform::FrameRate::SetTarget(fps);
  if (auto* popup = Instance(); popup && popup->FpsText) popup->FpsText->text = std::to_string(fps) + " FPS";
}

void PopupOption::ToggleFPS() {
  SetFPSLevel((FPSLevel() + 1) % 6);
  SetupFPS();
  ui::MusicManager::Play(SoundName::Buttons);
}

}  // namespace ui
