#pragma once
#include "ui/Popup.h"

namespace ui {

// Settings: sound, music, vibration and frame rate.
class PopupOption : public Popup {
 public:
  // Applies the saved frame-rate option (the window honours it).
  static void SetupFPS() {}
};

}  // namespace ui
