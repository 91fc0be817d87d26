#pragma once
#include <map>
#include <string>

namespace platform {

// How the player asked the picture to look and move (the accessibility settings). The game sets
// it from its saved settings; the renderer and the tweens read it. Process-wide: a new launch
// starts from the defaults until the game sets it again.
//  - Text scale (1, 1.25 or 1.5): texts that fit their rectangles (shrink to fit or wrap) are set
//    that much larger, in their rectangle grown by half as much in height (centred on it, so a
//    text sized to its rectangle still grows), and still shrink to fit, never below the smallest
//    size they allow at the normal scale, so a larger setting never spills a text that fitted
//    before. The screens leave that room around each line.
//  - Reduced motion: what moves, grows or zooms reaches its end at once (no slides, bounces
//    or camera moves); fades and the bars' fills keep their time.
//  - High contrast: texts are drawn black or white, whichever their colour is nearer to, ringed
//    in the other; pictures the game names are drawn from their high-contrast versions.
class Presentation {
 public:
  static float TextScale() { return textScale_; }
  static void SetTextScale(float scale) { textScale_ = scale > 0 ? scale : 1; }
  static bool ReducedMotion() { return reducedMotion_; }
  static void SetReducedMotion(bool on) { reducedMotion_ = on; }
  static bool HighContrast() { return highContrast_; }
  static void SetHighContrast(bool on) { highContrast_ = on; }

  // The pictures with a high-contrast version: sprite name to the sprite drawn instead while
  // high contrast is on (game content, handed over by the game).
  static void SetHighContrastSprites(std::map<std::string, std::string> sprites) {
    contrastSprites_ = std::move(sprites);
  }
  // The sprite to draw for `sprite` as things stand.
  static const std::string& Shown(const std::string& sprite) {
    if (!highContrast_) return sprite;
    auto it = contrastSprites_.find(sprite);
    return it == contrastSprites_.end() ? sprite : it->second;
  }
  // The thinnest ring around a text while high contrast is on, in canvas units.
  static constexpr float ContrastOutline = 3;

  // Back to the defaults (a fresh launch).
  static void Reset() {
    textScale_ = 1;
    reducedMotion_ = false;
    highContrast_ = false;
  }

 private:
  static inline float textScale_ = 1;
  static inline bool reducedMotion_ = false;
  static inline bool highContrast_ = false;
  static inline std::map<std::string, std::string> contrastSprites_;
};

}  // namespace platform
