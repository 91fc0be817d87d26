#pragma once
#include <cstdint>

namespace ui {

// Music; the clip slot is the value minus one.
enum class BGMName : std::int32_t { None = 0, Stage1 = 1, Stage2 = 2 };

inline constexpr std::int32_t BGMClipCount = 2;

// The name of the clip a piece of music plays, as the audio service knows it; empty for None.
inline const char* BGMNameText(BGMName b) {
  switch (b) {
    case BGMName::Stage1:
      return "Stage1";
    case BGMName::Stage2:
      return "Stage2";
    default:
      return "";
  }
}

}  // namespace ui
