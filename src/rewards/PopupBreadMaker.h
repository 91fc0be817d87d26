#pragma once
#include <cstdint>

#include "platform/Button.h"
#include "platform/DateTime.h"
#include "platform/GameObject.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "ui/kit/Popup.h"

namespace shop {
class Button_CostDiamonds;
}

namespace rewards {

// The bread maker: fills with what the pets earn from the last collection up to its capacity
// (30 minutes to 12 hours, raised 30 minutes a step for diamonds); collecting pays the
// contents through the welcome-back popup. The contents are never stored, only worked out
// from the clock.
class PopupBackEarn;

class PopupBreadMaker : public ui::Popup {
 public:
  static constexpr std::int32_t CapacityStepMinutes = 30;

  platform::GameObject* ButtonClose = nullptr;
  shop::Button_CostDiamonds* BtnAddMinutes = nullptr;
  platform::Slider* BreadMakerCapacity = nullptr;
  platform::Text* DiamondCost = nullptr;
  platform::Text* CapacityTimer = nullptr;
  platform::Text* CurrentEarnMoney = nullptr;
  platform::Button* CollectButton = nullptr;
  // Where the collected gold is told (given by the scene).
  PopupBackEarn* PopupBackEarnScript = nullptr;

  // When the bread was last collected; the HUD marker shows a minute after it.
  static platform::DateTime CollectTime();
  static void SetCollectTime(platform::DateTime when);
  // Cleared when the app goes to the background, so the next return can offer the bread.
  static void SetCollected(bool collected);
  static bool Collected();
  // What the bread maker holds now.
  static double GetOfflineMoney();

  void CollectGold();
  void AddCapacity();
  void UpdateUI() override;
  void Show() override;

  void Start() override;
  void OnDestroy() override;

 private:
  std::uint64_t diamondToken_ = 0;
};

}  // namespace rewards
