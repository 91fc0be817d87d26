#pragma once
#include "foundation/TSingletonNoInit.h"
#include "platform/Text.h"
#include "ui/Popup.h"

namespace ui {

// Settings: sound, music, vibration and frame rate.
class PopupOption : public foundation::TSingletonNoInit<PopupOption, Popup> {
 public:
  platform::Text* FpsText = nullptr;

  // The saved frame-rate level (0..5) and the frames per second it stands for.
  static int FPSLevel();
  static void SetFPSLevel(int level);
  static int TargetFps(int level);
  // Applies the saved frame-rate level to the window (and the FPS text when the popup exists).
  static void SetupFPS();
  void ToggleFPS();
};

}  // namespace ui
