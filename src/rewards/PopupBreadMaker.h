#pragma once
#include "platform/DateTime.h"
#include "ui/Popup.h"

namespace rewards {

// The bread maker that fills with gold over time.
class PopupBreadMaker : public ui::Popup {
 public:
  // When the bread was last collected; the HUD marker shows a minute after it.
  static platform::DateTime CollectTime();
  static void SetCollectTime(platform::DateTime when);
  // Cleared when the app goes to the background, so the next return can offer the bread.
  static void SetCollected(bool collected);
};

}  // namespace rewards
