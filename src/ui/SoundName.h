#pragma once
#include <cstdint>

namespace ui {

// Effects; the value is the effect's clip slot.
enum class SoundName : std::int32_t {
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

inline constexpr std::int32_t SoundNameCount = 16;

// The name of the clip an effect plays, as the audio service knows it; empty when out of range.
inline const char* SoundNameText(SoundName s) {
  static const char* const names[SoundNameCount] = {
      "TapBox",      "BoxShow",   "FuseCat",  "NewCat",   "NewStand", "CatEarnMoney", "Confetti", "Buttons",
      "ShopButtons", "SpinStart", "SpinStop", "OpenBox",  "DragCat1", "DragCat2",     "DragCat3", "BallnoonExplode"};
  auto i = static_cast<std::int32_t>(s);
  return i >= 0 && i < SoundNameCount ? names[i] : "";
}

}  // namespace ui
