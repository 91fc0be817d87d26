#pragma once

namespace ui {

// Effects by clip slot.
enum class SoundName {
  TapBox = 0,
  BoxShow = 1,
  FuseCat = 2,
  NewCat = 3,
  NewStand = 4,
  CatEarnMoney = 5,
  Confetti = 6,
  Buttons = 7,
  ShopButtons = 8,
  SpinStart = 9,
  SpinStop = 10,
  OpenBox = 11,
  DragCat1 = 12,
  DragCat2 = 13,
  DragCat3 = 14,
  BallnoonExplode = 15,
};

}  // namespace ui
