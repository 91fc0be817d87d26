#pragma once
#include "platform/Text.h"
#include "ui/Popup.h"

namespace ui {

// Settings: sound, music, vibration and frame rate.
class PopupOption : public Popup {
 public:
  platform::Text* FpsText = nullptr;

  // The saved frame-rate level (0..5) and the frames per second it stands for.
  static int FPSLevel();
  static void SetFPSLevel(int level);
  static int TargetFps(int level);
  // Applies the saved frame-rate level to the window (and the FPS text when the popup exists).
  static void SetupFPS();
  void ToggleFPS();

  static PopupOption* Instance() { return instance_; }
  void Awake() override { instance_ = this; }
  void OnDestroy() override {
    if (instance_ == this) instance_ = nullptr;
  }

 private:
  static inline PopupOption* instance_ = nullptr;
};

}  // namespace ui
