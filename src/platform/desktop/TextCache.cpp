/*
 * Rasterises strings with SDL_ttf and keeps the resulting line textures for reuse. Get builds a
 * key from style, size, colour and text; on a miss it takes a font from Font, renders line by line
 * and stores the block. Blocks are stamped with frame_ when requested, and EndFrame advances that
 * counter and has Evict free the stale ones. The font files are held in memory for the cache's
 * lifetime because open fonts keep reading from them.
 */
#include "platform/desktop/TextCache.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/Log.h"

namespace platform {
namespace {

constexpr std::uint64_t kTextLifetimeFrames = 240;
// A soft limit: reaching it evicts blocks not used in the current frame, so a frame that needs
// more can still exceed it.
constexpr std::size_t kMaxBlocks = 3000;
constexpr int kMaxPixelSize = 400;

// An empty file counts as a failure, just like one that cannot be opened.
bool ReadFile(const std::string& path, std::vector<std::uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !out.empty();
}

}  // namespace

// An early return leaves ready_ false, and Get then returns null. ttfStarted_ is tracked
// separately so that the destructor balances TTF_Init even when a font is missing.
TextCache::TextCache(SDL_Renderer* renderer, std::string regularPath, std::string boldPath) : renderer_(renderer) {
  if (TTF_Init() != 0) {
    Log::Error("Cannot start the font renderer: {0}", TTF_GetError());
    return;
  }
  ttfStarted_ = true;
  if (!ReadFile(regularPath, regular_)) {
    Log::Error("Cannot read the font {0}; texts will not be drawn (install fonts-dejavu-core)", regularPath);
    return;
  }
  if (!ReadFile(boldPath, bold_)) {
    Log::Warning("Cannot read the font {0}; bold texts use the regular face", boldPath);
    bold_ = regular_;
  }
  ready_ = true;
}

TextCache::~TextCache() {
  for (auto& [key, b] : blocks_) Free(b);
  // Fonts must be closed before TTF_Quit, and while the byte vectors they read from still exist.
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ttfStarted_) TTF_Quit();
}

void TextCache::Free(Block& b) {
  for (auto& l : b.lines)
    if (l.texture) SDL_DestroyTexture(l.texture);
  b.lines.clear();
}

// A failed open is cached as null, so it is not retried or logged again until the font map is
// cleared. The pointer is good until a later call clears the map, so use it at once.
TTF_Font* TextCache::Font(int pixelSize, bool bold) {
  auto key = std::make_pair(pixelSize, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  if (fonts_.size() >= 48) {  // rendered strings do not need their font; reopen as needed
    for (auto& [k, f] : fonts_)
      if (f) TTF_CloseFont(f);
    fonts_.clear();
  }
  auto& bytes = bold ? bold_ : regular_;
  // SDL reads this memory in place without copying it, so regular_ and bold_ must not change while
  // fonts are open.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
  if (!f) Log::Warning("Cannot open the font at {0} px: {1}", pixelSize, TTF_GetError());
  else TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  fonts_.emplace(key, f);
  return f;
}

const TextCache::Block* TextCache::Get(const std::string& text, int pixelSize, bool bold, SDL_Color colour) {
  if (!ready_ || text.empty() || pixelSize < 1) return nullptr;
  pixelSize = std::min(pixelSize, kMaxPixelSize);
  // Bold 24 px text "Score" in (255, 128, 0) has the key "B24ff8000|Score". Alpha is left out, so
  // fades share one block.
  std::string key;
  key.reserve(text.size() + 8);
  key += bold ? 'B' : 'R';
  key += std::to_string(pixelSize);
  char rgb[8];
  std::snprintf(rgb, sizeof rgb, "%02x%02x%02x", colour.r, colour.g, colour.b);
  key += rgb;
  key += '|';
  key += text;
  auto it = blocks_.find(key);
  if (it != blocks_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  TTF_Font* font = Font(pixelSize, bold);
  if (!font) return nullptr;
  Block b;
  b.lineSkip = TTF_FontLineSkip(font);
  b.lastUsed = frame_;
  const SDL_Color ink{colour.r, colour.g, colour.b, 255};
  std::size_t start = 0;
  while (true) {
    std::size_t nl = text.find('\n', start);
    std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    // Text with Windows line ends would otherwise draw a stray glyph for the carriage return.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Line l;
    if (!line.empty()) {
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), ink)) {
        l.texture = SDL_CreateTextureFromSurface(renderer_, s);
        l.w = s->w;
        l.h = s->h;
        SDL_FreeSurface(s);
        if (l.texture) {
          SDL_SetTextureBlendMode(l.texture, SDL_BLENDMODE_BLEND);
          SDL_SetTextureScaleMode(l.texture, SDL_ScaleModeLinear);
        }
      }
    }
    b.width = std::max(b.width, l.w);
    // Empty lines are stored too, so they take up height: "A\n\nB" with a line skip of 20 is 60
    // high, and a trailing newline adds a line.
    b.lines.push_back(l);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  b.height = b.lineSkip * static_cast<int>(b.lines.size());
  ++rasterised_;
  // Evicting before the insert, and sparing blocks used this frame, keeps pointers already handed
  // out this frame valid.
  if (blocks_.size() >= kMaxBlocks) Evict(frame_);
  return &blocks_.emplace(std::move(key), std::move(b)).first->second;
}

void TextCache::EndFrame() {
  ++frame_;
  // The second test stops the unsigned subtraction from wrapping: at frame 30 it would give a huge
  // threshold and evict everything.
  if (frame_ % 30 == 0 && frame_ > kTextLifetimeFrames) Evict(frame_ - kTextLifetimeFrames);
}

void TextCache::Evict(std::uint64_t usedBefore) {
  for (auto it = blocks_.begin(); it != blocks_.end();) {
    if (it->second.lastUsed < usedBefore) {
      Free(it->second);
      it = blocks_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform
