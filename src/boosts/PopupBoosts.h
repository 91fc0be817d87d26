#pragma once
#include <vector>

#include "platform/GameObject.h"
#include "ui/kit/Popup.h"

namespace boosts {

class BoostHandler;

// The permanent upgrades paid with pets: one row per upgrade. The rows' handlers live on the
// popup's root, so they price their rows (and answer the HUD) from the start, while the popup
// is still closed.
class PopupBoosts : public ui::Popup {
 public:
  platform::GameObject* ButtonClose = nullptr;
  std::vector<BoostHandler*> Handlers;

  void Start() override;
  // Redraws every row, then opens.
  void Show() override;
};

}  // namespace boosts
