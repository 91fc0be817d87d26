#pragma once
#include <cstdint>
#include <iterator>

namespace ui {

// The game's sound effects, in one list: the enumeration, the clip names the audio service
// knows them by and their count all come from it. The value is the effect's clip slot, so a
// new effect goes at the end.
#define TINDLERS_SOUND_NAMES(X) \
  X(TapBox)                     \
  X(BoxShow)                    \
  X(FuseCat)                    \
  X(NewCat)                     \
  X(NewStand)                   \
  X(CatEarnMoney)               \
  X(Confetti)                   \
  X(Buttons)                    \
  X(ShopButtons)                \
  X(SpinStart)                  \
  X(SpinStop)                   \
  X(OpenBox)                    \
  X(DragCat1)                   \
  X(DragCat2)                   \
  X(DragCat3)                   \
  X(BallnoonExplode)

// Effects; the value is the effect's clip slot.
enum class SoundName : std::int32_t {
#define TINDLERS_SOUND_ENUMERATOR(name) name,
  TINDLERS_SOUND_NAMES(TINDLERS_SOUND_ENUMERATOR)
#undef TINDLERS_SOUND_ENUMERATOR
};

// The clip names, in slot order.
inline constexpr const char* SoundNameTexts[] = {
#define TINDLERS_SOUND_TEXT(name) #name,
    TINDLERS_SOUND_NAMES(TINDLERS_SOUND_TEXT)
#undef TINDLERS_SOUND_TEXT
};

inline constexpr std::int32_t SoundNameCount = static_cast<std::int32_t>(std::size(SoundNameTexts));

// The name of the clip an effect plays, as the audio service knows it; empty when out of range.
inline const char* SoundNameText(SoundName s) {
  auto i = static_cast<std::int32_t>(s);
  return i >= 0 && i < SoundNameCount ? SoundNameTexts[i] : "";
}

}  // namespace ui
