#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

namespace platform {

class Text;

// Rendered texts for one SDL renderer: DejaVu Sans (regular and bold) at any pixel size, each
// distinct string and colour rasterised once (alpha is left to the renderer). Strings not drawn for a few
// seconds are dropped at EndFrame, so a counter that changes every frame does not pile up.
class TextCache {
 public:
  static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  struct Line {
    SDL_Texture* texture = nullptr;  // null for an empty line
    int w = 0, h = 0;
  };
  struct Block {
    std::vector<Line> lines;
    int lineSkip = 0;  // distance between baselines
    int width = 0;     // widest line
    int height = 0;    // lines × line skip
    std::uint64_t lastUsed = 0;
  };

  explicit TextCache(SDL_Renderer* renderer, std::string regularPath = kRegularFont, std::string boldPath = kBoldFont);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Whether the fonts could be read; without them texts are not drawn (said once in the log).
  bool Ready() const { return ready_; }
  // The lines of `text` (split on '\n') at `pixelSize` in an opaque colour, or null when
  // nothing can be drawn. With `outline` pixels the glyphs are drawn grown by that ring (the
  // outline pass, drawn under the plain text shifted by `outline`).
  const Block* Get(const std::string& text, int pixelSize, bool bold, SDL_Color colour = {255, 255, 255, 255},
                   int outline = 0);

  // How a text is set in a box of maxW × maxH pixels: where its lines break and at what size.
  struct Layout {
    std::string text;  // with a '\n' at every line break
    int pixelSize = 0;
    int width = 0, height = 0;  // of the block, outline included
    bool fits = false;
  };
  struct LayoutRequest {
    int pixelSize = 0;
    int minPixelSize = 0;  // shrinking stops here; equal to pixelSize for no shrinking
    bool bold = false;
    bool wrap = false;
    int outline = 0;
    float maxW = 0, maxH = 0;
  };
  // What a text asks for when set at `rasterPerUnit` pixels per canvas unit in a box of
  // maxW × maxH pixels: its size, how far it may shrink, wrapping and outline. A text that
  // shrinks to fit is asked for `textScale` times its size, in a box grown by half of that in
  // height, but may still shrink to its usual smallest, so a larger scale never leaves a text
  // that fitted too big for its box; a fixed size stays as it is. The ring is at least
  // `leastOutline` canvas units.
  static LayoutRequest RequestFor(const Text& text, float rasterPerUnit, float maxW, float maxH, float textScale = 1,
                                  float leastOutline = 0);
  // Wraps (when asked) and shrinks (down to minPixelSize) until the block fits the box. A text
  // that fits nowhere comes back at the smallest size tried, with `fits` false. Remembered, so
  // asking every frame costs a look-up.
  const Layout& Fit(const std::string& text, const LayoutRequest& request);
  // The width and height of one block at a size (lines split on '\n').
  bool Measure(const std::string& text, int pixelSize, bool bold, int outline, int* w, int* h);
  void EndFrame();
  std::size_t Size() const { return blocks_.size(); }
  // Strings rasterised since the cache was made.
  std::uint64_t Rasterised() const { return rasterised_; }

 private:
  TTF_Font* Font(int pixelSize, bool bold, int outline = 0);
  // `text` broken into lines no wider than maxW at a size (existing breaks kept).
  std::string Wrap(const std::string& text, TTF_Font* font, int outline, float maxW);
  void Free(Block& b);
  // Drops the strings last drawn before frame `usedBefore`.
  void Evict(std::uint64_t usedBefore);

  SDL_Renderer* renderer_;
  bool ttfStarted_ = false;
  bool ready_ = false;
  // A font file mapped into memory: its pages are read as the glyphs need them and shared
  // with every other program using the font, rather than a copy of the whole file in the heap.
  struct Mapped {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    bool Open(const std::string& path);
    Mapped() = default;
    Mapped(const Mapped&) = delete;
    Mapped& operator=(const Mapped&) = delete;
    ~Mapped();
  };
  Mapped regular_, bold_;
  std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
  std::map<std::tuple<int, bool, int>, std::uint64_t> fontUsed_;  // when each was last asked for
  std::uint64_t fontUses_ = 0;
  std::unordered_map<std::string, Layout> layouts_;
  std::unordered_map<std::string, Block> blocks_;
  std::uint64_t frame_ = 0;
  std::uint64_t rasterised_ = 0;
};

}  // namespace platform
