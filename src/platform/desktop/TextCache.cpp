#include "platform/desktop/TextCache.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "platform/Log.h"
#include "platform/Text.h"

namespace platform {
namespace {

constexpr std::uint64_t kTextLifetimeFrames = 240;
constexpr std::size_t kMaxBlocks = 3000;
constexpr std::size_t kOpenFonts = 8;
constexpr int kMaxPixelSize = 400;
// How far a wrapping text shrinks on its own lines before it breaks them further.
constexpr double kShrinkBeforeWrap = 0.85;

}  // namespace

bool TextCache::Mapped::Open(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  void* p = MAP_FAILED;
  if (::fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size < (1 << 30))
    p = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (p == MAP_FAILED) return false;
  data = static_cast<const std::uint8_t*>(p);
  size = static_cast<std::size_t>(st.st_size);
  return true;
}

TextCache::Mapped::~Mapped() {
  if (data) ::munmap(const_cast<std::uint8_t*>(data), size);
}

TextCache::TextCache(SDL_Renderer* renderer, std::string regularPath, std::string boldPath) : renderer_(renderer) {
  if (TTF_Init() != 0) {
    Log::Error("Cannot start the font renderer: {0}", TTF_GetError());
    return;
  }
  ttfStarted_ = true;
  if (!regular_.Open(regularPath)) {
    Log::Error("Cannot read the font {0}; texts will not be drawn (install fonts-dejavu-core)", regularPath);
    return;
  }
  if (!bold_.Open(boldPath)) {
    Log::Warning("Cannot read the font {0}; bold texts use the regular face", boldPath);
    bold_.Open(regularPath);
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

TTF_Font* TextCache::Font(int pixelSize, bool bold, int outline) {
  auto key = std::make_tuple(pixelSize, bold, outline);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) {
    fontUsed_[key] = ++fontUses_;
    return it->second;
  }
  // Rendered strings do not need their font, and each open one holds its own copy of the
  // face's tables and glyphs (a few hundred kilobytes): only the few used last stay open.
  if (fonts_.size() >= kOpenFonts) {
    auto oldest = fontUsed_.begin();
    for (auto u = fontUsed_.begin(); u != fontUsed_.end(); ++u)
      if (u->second < oldest->second) oldest = u;
    if (auto f = fonts_.find(oldest->first); f != fonts_.end()) {
      if (f->second) TTF_CloseFont(f->second);
      fonts_.erase(f);
    }
    fontUsed_.erase(oldest);
  }
  fontUsed_[key] = ++fontUses_;
  const Mapped& bytes = bold ? bold_ : regular_;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data, static_cast<int>(bytes.size));
  TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
  if (!f) {
    Log::Warning("Cannot open the font at {0} px: {1}", pixelSize, TTF_GetError());
  } else {
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(f, outline);
  }
  fonts_.emplace(key, f);
  return f;
}

const TextCache::Block* TextCache::Get(const std::string& text, int pixelSize, bool bold, SDL_Color colour,
                                       int outline) {
  if (!ready_ || text.empty() || pixelSize < 1) return nullptr;
  pixelSize = std::min(pixelSize, kMaxPixelSize);
  outline = std::clamp(outline, 0, pixelSize);
  std::string key;
  key.reserve(text.size() + 12);
  key += bold ? 'B' : 'R';
  key += std::to_string(pixelSize);
  if (outline > 0) key += 'O' + std::to_string(outline);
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
  TTF_Font* font = Font(pixelSize, bold, outline);
  TTF_Font* plain = outline > 0 ? Font(pixelSize, bold) : font;
  if (!font || !plain) return nullptr;
  Block b;
  // Lines keep the plain text's spacing, so an outline pass lies exactly under its text.
  b.lineSkip = TTF_FontLineSkip(plain);
  b.lastUsed = frame_;
  const SDL_Color ink{colour.r, colour.g, colour.b, 255};
  std::size_t start = 0;
  while (true) {
    std::size_t nl = text.find('\n', start);
    std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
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
    b.lines.push_back(l);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  b.height = b.lineSkip * static_cast<int>(b.lines.size());
  ++rasterised_;
  if (blocks_.size() >= kMaxBlocks) Evict(frame_);
  return &blocks_.emplace(std::move(key), std::move(b)).first->second;
}

namespace {

// The next UTF-8 character of s at i (advancing i); malformed bytes come back one at a time.
char32_t NextChar(const std::string& s, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i);
  int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
  if (extra <= 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
    ++i;
    return c;
  }
  char32_t cp = extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

// Chinese and Japanese are written without spaces: a line may break before any of their
// characters.
bool BreaksAround(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Marks that must not begin a line (closing punctuation of those scripts).
bool NoLineStart(char32_t c) {
  switch (c) {
    case U'\u3001':
    case U'\u3002':
    case U'\uFF0C':
    case U'\uFF0E':
    case U'\uFF01':
    case U'\uFF1F':
    case U'\uFF09':
    case U'\u300D':
    case U'\u300F':
    case U'\uFF1A':
    case U'\uFF1B':
    case U'\u30FC':
    case U'\u3063':
    case U'\u30C3':
    case U'\u3083':
    case U'\u30E3': return true;
    default: return false;
  }
}

// A paragraph cut into pieces a line may end after: a word with its trailing spaces, or one
// character of a script without spaces (with any closing marks after it).
std::vector<std::string> Pieces(const std::string& para) {
  std::vector<std::string> out;
  std::string cur;
  std::size_t i = 0;
  while (i < para.size()) {
    std::size_t start = i;
    char32_t c = NextChar(para, i);
    std::string ch = para.substr(start, i - start);
    if (BreaksAround(c) && !NoLineStart(c)) {
      if (!cur.empty()) out.push_back(cur);
      cur = ch;
      continue;
    }
    if (c != U' ' && !cur.empty() && cur.back() == ' ') {
      out.push_back(cur);
      cur.clear();
    }
    cur += ch;
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

std::string TrimEnd(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

bool TextCache::Measure(const std::string& text, int pixelSize, bool bold, int outline, int* w, int* h) {
  if (!ready_ || pixelSize < 1) return false;
  TTF_Font* font = Font(std::min(pixelSize, kMaxPixelSize), bold);
  if (!font) return false;
  int widest = 0, lines = 0;
  std::size_t start = 0;
  while (true) {
    std::size_t nl = text.find('\n', start);
    std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    int lw = 0, lh = 0;
    if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &lw, &lh) != 0) lw = 0;
    widest = std::max(widest, lw);
    ++lines;
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  *w = widest + 2 * outline;
  *h = TTF_FontLineSkip(font) * lines + 2 * outline;
  return true;
}

std::string TextCache::Wrap(const std::string& text, TTF_Font* font, int outline, float maxW) {
  std::string out;
  std::size_t start = 0;
  auto width = [&](const std::string& s) {
    int w = 0, h = 0;
    if (!s.empty() && TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) w = 0;
    return static_cast<float>(w + 2 * outline);
  };
  while (true) {
    std::size_t nl = text.find('\n', start);
    std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    std::string line;
    for (const std::string& piece : Pieces(para)) {
      if (!line.empty() && width(TrimEnd(line + piece)) > maxW) {
        out += TrimEnd(line) + '\n';
        line.clear();
      }
      line += piece;
    }
    out += TrimEnd(line);
    if (nl == std::string::npos) break;
    out += '\n';
    start = nl + 1;
  }
  return out;
}

TextCache::LayoutRequest TextCache::RequestFor(const Text& text, float rasterPerUnit, float maxW, float maxH,
                                               float textScale, float leastOutline) {
  auto px = [&](float units) { return std::max(1, static_cast<int>(std::lround(units * rasterPerUnit))); };
  LayoutRequest r;
  const float scale = text.shrinkToFit && textScale > 0 ? textScale : 1;
  r.pixelSize = px(static_cast<float>(text.fontSize) * scale);
  r.minPixelSize = text.shrinkToFit ? std::min(r.pixelSize, px(static_cast<float>(text.MinFontSize()))) : r.pixelSize;
  r.bold = text.bold;
  r.wrap = text.wrap;
  const float outline = std::max(text.outlineWidth, leastOutline);
  r.outline = outline > 0 ? px(outline) : 0;
  r.maxW = maxW;
  // A larger text size may take a little of the height around its rectangle (half of what it
  // grows by), the words centred on their line as before: a text sized to its rectangle still
  // grows, and stays clear of the lines above and below.
  r.maxH = maxH * (1 + (scale - 1) / 2);
  return r;
}

const TextCache::Layout& TextCache::Fit(const std::string& text, const LayoutRequest& r) {
  std::string key = fmt::format("{}|{}|{}|{}|{}|{:.1f}|{:.1f}|", r.pixelSize, r.minPixelSize, r.bold ? 1 : 0,
                                r.wrap ? 1 : 0, r.outline, r.maxW, r.maxH);
  key += text;
  auto it = layouts_.find(key);
  if (it != layouts_.end()) return it->second;
  if (layouts_.size() >= kMaxBlocks) layouts_.clear();

  auto setAt = [&](int px, bool wrap, Layout& out) {
    out.pixelSize = px;
    out.text = text;
    TTF_Font* font = ready_ ? Font(std::min(px, kMaxPixelSize), r.bold) : nullptr;
    if (font && wrap && r.maxW > 0) out.text = Wrap(text, font, r.outline, r.maxW);
    if (!Measure(out.text, px, r.bold, r.outline, &out.width, &out.height)) {
      out.fits = true;  // nothing can be measured without fonts: draw as asked
      return;
    }
    out.fits = static_cast<float>(out.width) <= r.maxW + 0.5f && static_cast<float>(out.height) <= r.maxH + 0.5f;
  };
  // The largest size from top down to bottom that fits, by halving (fitting only gets easier
  // as the size drops); the bottom size, not fitting, when none does.
  auto largest = [&](int top, int bottom, bool wrap) {
    Layout best;
    setAt(top, wrap, best);
    if (best.fits || bottom >= top) return best;
    Layout low;
    setAt(bottom, wrap, low);
    if (!low.fits) return low;
    int lo = bottom, hi = top;  // lo fits, hi does not
    while (hi - lo > 1) {
      int mid = (lo + hi) / 2;
      Layout m;
      setAt(mid, wrap, m);
      if (m.fits) {
        lo = mid;
        low = m;
      } else {
        hi = mid;
      }
    }
    return low;
  };
  const int top = std::max(1, r.pixelSize);
  const int bottom = std::clamp(r.minPixelSize, 1, top);
  Layout best;
  if (r.wrap && bottom < top) {
    // A slightly smaller text reads better than a line broken before its last word.
    best = largest(top, std::max(bottom, static_cast<int>(std::lround(top * kShrinkBeforeWrap))), false);
    if (!best.fits) best = largest(top, bottom, true);
  } else {
    best = largest(top, bottom, r.wrap);
  }
  return layouts_.emplace(std::move(key), std::move(best)).first->second;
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
