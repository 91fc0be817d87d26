#pragma once
#include <string>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Text.h"

namespace shop {

// A button that costs diamonds. A press with too few saved diamonds opens the diamond shop;
// otherwise the button takes the diamonds itself (AutoCostDiamond) or leaves paying to whoever
// listens to OnCostDiamondSucceeded. The cost text greys out while the diamonds fall short and
// follows every change of the saved diamonds.
class Button_CostDiamonds : public platform::Component {
 public:
  platform::Button* TheButton = nullptr;
  int DiamondCost = 0;
  platform::Text* DiamondCostText = nullptr;
  bool AutoCostDiamond = true;
  platform::Color NormalColor = platform::Color::White();
  // A price beyond the diamonds held still reads clearly: light red, not a faded grey.
  platform::Color NotEnoughColor{1, 0.7f, 0.65f, 1};
  platform::Event<> OnCostDiamondSucceeded;
  std::string Category = "CostDiamonds";
  std::string Action = "BuySomething";
  std::string Label;

  // Hooked up as soon as the button wakes, so that a press in the very frame the button first
  // shows is already heard.
  void Awake() override;
  void OnEnable() override { UpdateButtonStaus(); }
  void Start() override { UpdateButtonStaus(); }
  void OnDestroy() override;

  void OnCostDiamond();
  void UpdateButtonStaus();

 private:
  platform::Event<>::Token clickToken_ = 0;
  platform::Event<std::int32_t>::Token diamondToken_ = 0;
  platform::Button* subscribedButton_ = nullptr;
};

}  // namespace shop
