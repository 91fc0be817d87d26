#pragma once
#include <cstdint>
#include <iterator>

namespace ui {

// The game's music, in one list: the enumeration, the clip names and their count come from it.
#define TINDLERS_MUSIC_NAMES(X) \
  X(Stage1)                     \
  X(Stage2)

// Music; the clip slot is the value minus one.
enum class BGMName : std::int32_t {
  None = 0,
#define TINDLERS_MUSIC_ENUMERATOR(name) name,
  TINDLERS_MUSIC_NAMES(TINDLERS_MUSIC_ENUMERATOR)
#undef TINDLERS_MUSIC_ENUMERATOR
};

// The clip names, in slot order (Stage1 first).
inline constexpr const char* BGMNameTexts[] = {
#define TINDLERS_MUSIC_TEXT(name) #name,
    TINDLERS_MUSIC_NAMES(TINDLERS_MUSIC_TEXT)
#undef TINDLERS_MUSIC_TEXT
};

inline constexpr std::int32_t BGMClipCount = static_cast<std::int32_t>(std::size(BGMNameTexts));

// The name of the clip a piece of music plays, as the audio service knows it; empty for None.
inline const char* BGMNameText(BGMName b) {
  auto i = static_cast<std::int32_t>(b) - 1;
  return i >= 0 && i < BGMClipCount ? BGMNameTexts[i] : "";
}

}  // namespace ui
