#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "foundation/SystemTools.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Tween.h"

namespace ui {

// The wallet on the HUD: gold, diamonds, the player level with its experience bar, and the
// line of the board's earning rate. It draws them from the wallet as the wallet tells of a
// change (gold as it is stored, every 0.2 s at most), and refreshes the earning line every
// 0.2 s; the wallet itself holds no widget.
class WalletView : public platform::Component {
 public:
  // Period of the earning-line refresh.
  static constexpr float delay = 0.2f;
  static constexpr float ExpTweenSeconds = 0.25f;

  platform::Text* TextMoney = nullptr;
  platform::Text* TextDiamond = nullptr;
  platform::Text* TextLevel = nullptr;
  platform::Slider* SliderExp = nullptr;
  platform::Text* TextExpLeft = nullptr;
  platform::Text* TextExpMid = nullptr;
  platform::Text* TextExpRight = nullptr;
  platform::Text* TextMoneyEarn = nullptr;
  std::array<platform::Color, 4> TextMoneyEarnColor{};
  // The first experience shown is set at once; later ones animate.
  bool CanDoExpTween = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The earning-rate line, from the boosts' rate and the gold the pets bring in each second.
  void CheckDoubleMoeny();

  // The earning-rate line for a boost rate r and the gold the pets bring in each second.
  static std::string MoneyEarnText(double rate, double goldPerSecond);
  // Which of the four colours the earning-rate line takes for a boost rate r.
  static int MoneyEarnColorIndex(double rate);

 private:
  void ShowExp();
  void ShowExpMax();
  platform::TweenPtr expTween_;
  // The notation the gold was last written in.
  foundation::Notation notation_ = foundation::Notation::Letters;
  std::uint64_t moneyToken_ = 0, diamondToken_ = 0, levelToken_ = 0, expToken_ = 0;
};

}  // namespace ui
