#pragma once
#include <cstdint>
#include <string>

#include "foundation/SingletonMono.h"

namespace ui {

// The pictures and short titles that several notices share: what a reward gave, a timeout, an
// error. The titles come from the text table.
class UIIcons : public foundation::SingletonMono<UIIcons> {
 public:
  std::string CoinIcon = "coin";
  std::string DiamondIcon = "diamond";
  std::string TimeIcon = "icon_time";
  std::string GoldenGiftIcon = "box_goldengift";
  std::string TimeoutIcon = "icon_timeout";
  std::string ErrorInfoIcon = "icon_error";

  static constexpr std::uint32_t SpeedUpDescFmtId = 1700003;
  // "Gold Coins", "Bone Coins", "Speed Up" and "Speed Up {0}x".
  static std::string CoinTitle();
  static std::string DiamondTitle();
  static std::string SpeedUpTitle();
  static std::string SpeedUpDescFmt();
};

}  // namespace ui
