#pragma once
#include <cstdint>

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

inline constexpr std::int32_t BGMClipCount = 0
#define TINDLERS_MUSIC_ONE(name) +1
    TINDLERS_MUSIC_NAMES(TINDLERS_MUSIC_ONE)
#undef TINDLERS_MUSIC_ONE
    ;

// The name of the clip a piece of music plays, as the audio service knows it; empty for None.
inline const char* BGMNameText(BGMName b) {
  static const char* const names[BGMClipCount] = {
#define TINDLERS_MUSIC_TEXT(name) #name,
      TINDLERS_MUSIC_NAMES(TINDLERS_MUSIC_TEXT)
#undef TINDLERS_MUSIC_TEXT
  };
  auto i = static_cast<std::int32_t>(b) - 1;
  return i >= 0 && i < BGMClipCount ? names[i] : "";
}

}  // namespace ui
