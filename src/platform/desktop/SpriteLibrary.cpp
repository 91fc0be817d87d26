#include "platform/desktop/SpriteLibrary.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/AppInfo.h"
#include "platform/Log.h"
#include "platform/Math.h"

namespace platform {
namespace {

// Resampled copies unused for this many frames are dropped.
constexpr std::uint64_t kScaledLifetimeFrames = 180;

std::uint32_t Fnv1a(const std::string& s) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : s) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

struct Rgb {
  float r, g, b;
};

Rgb FromHsv(float h, float s, float v) {
  h = std::fmod(h, 360.0f) / 60.0f;
  int i = static_cast<int>(h);
  float f = h - static_cast<float>(i);
  float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
  }
}

// Signed distance to a rounded rectangle centred at the origin (negative inside).
float RoundedBoxDistance(float x, float y, float hw, float hh, float r) {
  float qx = std::abs(x) - (hw - r), qy = std::abs(y) - (hh - r);
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Premultiplied float RGBA pixels.
struct Pixels {
  int w = 0, h = 0;
  std::vector<float> px;
};

Pixels ToPremultiplied(SDL_Surface* s) {
  Pixels out{s->w, s->h, std::vector<float>(static_cast<std::size_t>(s->w) * s->h * 4)};
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      std::uint32_t p = row[x];
      float a = static_cast<float>(p >> 24) / 255.0f;
      float* o = &out.px[(static_cast<std::size_t>(y) * s->w + x) * 4];
      o[0] = static_cast<float>((p >> 16) & 255) * a;
      o[1] = static_cast<float>((p >> 8) & 255) * a;
      o[2] = static_cast<float>(p & 255) * a;
      o[3] = a;
    }
  }
  SDL_UnlockSurface(s);
  return out;
}

// One pass along x (alongX) or y, from n samples to m.
Pixels Resample1D(const Pixels& in, int m, bool alongX) {
  int n = alongX ? in.w : in.h;
  Pixels out;
  out.w = alongX ? m : in.w;
  out.h = alongX ? in.h : m;
  out.px.assign(static_cast<std::size_t>(out.w) * out.h * 4, 0.0f);
  int lines = alongX ? in.h : in.w;
  auto at = [&](const Pixels& p, int line, int i) -> std::size_t {
    return alongX ? (static_cast<std::size_t>(line) * p.w + i) * 4 : (static_cast<std::size_t>(i) * p.w + line) * 4;
  };
  float ratio = static_cast<float>(n) / static_cast<float>(m);
  for (int line = 0; line < lines; ++line) {
    for (int i = 0; i < m; ++i) {
      float acc[4] = {0, 0, 0, 0};
      if (m <= n) {  // area average over the source footprint
        float start = static_cast<float>(i) * ratio, end = start + ratio;
        int j0 = static_cast<int>(start), j1 = std::min(n, static_cast<int>(std::ceil(end)));
        float total = 0;
        for (int j = j0; j < j1; ++j) {
          float wgt = std::min(end, static_cast<float>(j + 1)) - std::max(start, static_cast<float>(j));
          if (wgt <= 0) continue;
          const float* s = &in.px[at(in, line, j)];
          for (int c = 0; c < 4; ++c) acc[c] += s[c] * wgt;
          total += wgt;
        }
        if (total > 0)
          for (float& v : acc) v /= total;
      } else {  // linear between the two nearest samples
        float centre = (static_cast<float>(i) + 0.5f) * ratio - 0.5f;
        int j = static_cast<int>(std::floor(centre));
        float t = centre - static_cast<float>(j);
        int ja = std::clamp(j, 0, n - 1), jb = std::clamp(j + 1, 0, n - 1);
        const float* a = &in.px[at(in, line, ja)];
        const float* b = &in.px[at(in, line, jb)];
        for (int c = 0; c < 4; ++c) acc[c] = a[c] + (b[c] - a[c]) * t;
      }
      float* o = &out.px[at(out, line, i)];
      for (int c = 0; c < 4; ++c) o[c] = acc[c];
    }
  }
  return out;
}

bool AllOpaque(SDL_Surface* s) {
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  SDL_LockSurface(s);
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 255u) {
        opaque = false;
        break;
      }
  }
  SDL_UnlockSurface(s);
  return opaque;
}

void Tint(Pixels& p, SDL_Color t) {
  if (t.r == 255 && t.g == 255 && t.b == 255 && t.a == 255) return;
  float k[4] = {t.r / 255.0f, t.g / 255.0f, t.b / 255.0f, t.a / 255.0f};
  for (std::size_t i = 0; i < p.px.size(); i += 4) {
    // Premultiplied: the colour channels take the alpha factor too.
    p.px[i] *= k[0] * k[3];
    p.px[i + 1] *= k[1] * k[3];
    p.px[i + 2] *= k[2] * k[3];
    p.px[i + 3] *= k[3];
  }
}

SDL_Surface* FromPremultiplied(const Pixels& p) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, p.w, p.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_LockSurface(s);
  for (int y = 0; y < p.h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < p.w; ++x) {
      const float* v = &p.px[(static_cast<std::size_t>(y) * p.w + x) * 4];
      float a = std::clamp(v[3], 0.0f, 1.0f);
      auto ch = [&](float c) {
        return static_cast<std::uint32_t>(std::clamp(a > 0 ? c / a : 0.0f, 0.0f, 255.0f) + 0.5f) & 255u;
      };
      std::uint32_t ia = static_cast<std::uint32_t>(a * 255.0f + 0.5f);
      row[x] = (ia << 24) | (ch(v[0]) << 16) | (ch(v[1]) << 8) | ch(v[2]);
    }
  }
  SDL_UnlockSurface(s);
  return s;
}

}  // namespace

SpriteLibrary::SpriteLibrary(SDL_Renderer* renderer, std::string artDir)
    : renderer_(renderer), artDir_(std::move(artDir)) {}

SpriteLibrary::~SpriteLibrary() {
  for (auto& [name, s] : scaled_)
    if (s.texture) SDL_DestroyTexture(s.texture);
  for (auto& [name, e] : entries_) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    if (e.surface) SDL_FreeSurface(e.surface);
  }
}

std::string SpriteLibrary::DefaultArtDir() {
  if (const char* env = std::getenv("TINDLERS_ART_DIR"); env && *env) return env;
  std::vector<std::filesystem::path> candidates;
  for (const auto& dir : AppInfo::ResourceDirs()) candidates.push_back(std::filesystem::path(dir) / "Art");
  if (const std::filesystem::path program = AppInfo::ProgramDir(); program.is_absolute())
    candidates.insert(candidates.begin() + 1, program.parent_path() / "Art");
  std::error_code ec;
  for (const auto& dir : candidates)
    if (std::filesystem::is_directory(dir, ec)) return dir.string();
  return {};
}

bool SpriteLibrary::IsSafeName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
      name.find('\0') != std::string::npos || name.find(':') != std::string::npos)
    return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t slash = name.find('/', start);
    std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return true;
}

SDL_Surface* SpriteLibrary::LoadPicture(const std::string& name) {
  if (artDir_.empty()) return nullptr;
  if (!IsSafeName(name)) {
    Log::Warning("Sprite name \"{0}\" is not a plain relative name; drawing a placeholder", name);
    return nullptr;
  }
  std::string path = artDir_ + "/" + name + ".png";
  SDL_RWops* probe = SDL_RWFromFile(path.c_str(), "rb");
  if (!probe) return nullptr;  // no picture yet: the fallback tile stands in quietly
  SDL_RWclose(probe);
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) Log::Warning("Cannot read sprite {0}: {1}", path, IMG_GetError());
  return s;
}

SDL_Texture* SpriteLibrary::Upload(SDL_Surface* surface) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  return t;
}

SpriteLibrary::Entry& SpriteLibrary::Find(const std::string& name) {
  auto it = entries_.find(name);
  if (it != entries_.end()) return it->second;
  Entry e;
  if (name.empty()) {
    e.surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    if (e.surface) SDL_FillRect(e.surface, nullptr, 0xFFFFFFFFu);
  } else if (SDL_Surface* loaded = LoadPicture(name)) {
    e.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
  }
  if (e.surface) {
    e.texture = Upload(e.surface);
    e.opaque = AllOpaque(e.surface);
  } else {
    SDL_Surface* tile = MakeFallbackTile(name, 128, 128);
    if (tile) {
      e.texture = Upload(tile);
      SDL_FreeSurface(tile);
    }
  }
  return entries_.emplace(name, e).first->second;
}

SDL_Texture* SpriteLibrary::Texture(const std::string& name) { return Find(name).texture; }

SpriteLibrary::Pick SpriteLibrary::Own(const std::string& name) {
  Entry& e = Find(name);
  return {e.texture, false, e.opaque};
}

bool SpriteLibrary::HasPicture(const std::string& name) { return Find(name).surface != nullptr; }

SpriteLibrary::Pick SpriteLibrary::Made(const std::string& name, int w, int h, SDL_Color tint) {
  Entry& e = Find(name);
  Pick own{e.texture, false, e.opaque};
  bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return own;
  if (white && e.surface && e.surface->w == w && e.surface->h == h) return {e.texture, true, e.opaque};
  char suffix[48];
  std::snprintf(suffix, sizeof suffix, "@%dx%d#%02x%02x%02x%02x", w, h, tint.r, tint.g, tint.b, tint.a);
  std::string key = name + suffix;
  auto it = scaled_.find(key);
  if (it != scaled_.end()) {
    it->second.lastUsed = frame_;
    return {it->second.texture, true, it->second.opaque};
  }
  if (madeThisFrame_ >= budget_) return own;
  ++madeThisFrame_;
  SDL_Surface* made = nullptr;
  if (name.empty()) {  // a plain colour: no filtering to do
    made = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (made)
      SDL_FillRect(made, nullptr,
                   (static_cast<Uint32>(tint.a) << 24) | (static_cast<Uint32>(tint.r) << 16) |
                       (static_cast<Uint32>(tint.g) << 8) | tint.b);
  } else if (e.surface) {
    made = Resample(e.surface, w, h, tint);
  } else if (SDL_Surface* tile = MakeFallbackTile(name, w, h)) {
    made = white ? tile : Resample(tile, w, h, tint);
    if (made != tile) SDL_FreeSurface(tile);
  }
  if (!made) return own;
  bool opaque = AllOpaque(made);
  SDL_Texture* t = Upload(made);
  SDL_FreeSurface(made);
  if (!t) return own;
  scaled_.emplace(std::move(key), Scaled{t, opaque, frame_});
  return {t, true, opaque};
}

void SpriteLibrary::EndFrame() {
  ++frame_;
  madeThisFrame_ = 0;
  if (frame_ % 30 != 0) return;
  for (auto it = scaled_.begin(); it != scaled_.end();) {
    if (frame_ - it->second.lastUsed > kScaledLifetimeFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = scaled_.erase(it);
    } else {
      ++it;
    }
  }
}

SDL_Surface* SpriteLibrary::MakeFallbackTile(const std::string& name, int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  std::uint32_t hash = Fnv1a(name);
  float hue = static_cast<float>(hash % 360);
  float sat = 0.34f + static_cast<float>((hash >> 9) % 16) / 100.0f;
  float val = 0.86f + static_cast<float>((hash >> 13) % 9) / 100.0f;
  int emblem = static_cast<int>((hash >> 17) % 3);
  Rgb top = FromHsv(hue, sat * 0.85f, std::min(1.0f, val + 0.06f));
  Rgb bottom = FromHsv(hue, sat * 1.1f, val - 0.10f);
  Rgb edge = FromHsv(hue, std::min(1.0f, sat * 1.3f), val * 0.68f);
  Rgb mark = FromHsv(hue + 12, sat * 0.45f, 1.0f);

  float hw = static_cast<float>(w) / 2, hh = static_cast<float>(h) / 2;
  float m = std::min(hw, hh);
  // Small tiles are soft pebbles; large ones (a backdrop) keep modest corners and no emblem.
  float radius = std::min(0.42f * m, 18 + 0.1f * m);
  // The emblem marks pet- and icon-like squares; bars and buttons stay plain.
  float aspect = std::max(hw, hh) / m;
  float emblemStrength = 0.55f * std::clamp((220 - m) / 100, 0.0f, 1.0f) * std::clamp((1.5f - aspect) / 0.3f, 0.0f, 1.0f);
  float border = std::max(1.0f, 0.055f * m);
  SDL_LockSurface(s);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    float py = static_cast<float>(y) + 0.5f - hh;
    float t = static_cast<float>(y) / static_cast<float>(std::max(1, h - 1));
    Rgb fill{Lerp(top.r, bottom.r, t), Lerp(top.g, bottom.g, t), Lerp(top.b, bottom.b, t)};
    for (int x = 0; x < w; ++x) {
      float px = static_cast<float>(x) + 0.5f - hw;
      float d = RoundedBoxDistance(px, py, hw - 0.5f, hh - 0.5f, radius);
      float outer = Coverage(d);
      if (outer <= 0) {
        row[x] = 0;
        continue;
      }
      // Inside the border ring the body colour; then a soft emblem in the middle.
      float inner = Coverage(d + border);
      Rgb c{Lerp(edge.r, fill.r, inner), Lerp(edge.g, fill.g, inner), Lerp(edge.b, fill.b, inner)};
      float ex = px / m, ey = py / m, ed;
      if (emblem == 0) ed = std::sqrt(ex * ex + ey * ey) - 0.34f;                       // dot
      else if (emblem == 1) ed = (std::abs(ex) + std::abs(ey)) * 0.7071f - 0.30f;        // diamond
      else ed = std::abs(std::sqrt(ex * ex + ey * ey) - 0.30f) - 0.075f;                // ring
      float e = Coverage(ed * m) * emblemStrength;
      c = {Lerp(c.r, mark.r, e), Lerp(c.g, mark.g, e), Lerp(c.b, mark.b, e)};
      // A faint highlight along the top edge gives the tile some body.
      float gloss = std::clamp(1.0f - (py + hh) / (0.35f * static_cast<float>(h)), 0.0f, 1.0f) * 0.10f * inner;
      c = {Lerp(c.r, 1, gloss), Lerp(c.g, 1, gloss), Lerp(c.b, 1, gloss)};
      auto ch = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
      row[x] = (ch(outer) << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
    }
  }
  SDL_UnlockSurface(s);
  return s;
}

SDL_Surface* SpriteLibrary::Resample(SDL_Surface* src, int w, int h, SDL_Color tint) {
  if (!src || w <= 0 || h <= 0) return nullptr;
  SDL_Surface* argb = src->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? src
                          : SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return nullptr;
  Pixels p = ToPremultiplied(argb);
  if (argb != src) SDL_FreeSurface(argb);
  if (p.w != w) p = Resample1D(p, w, true);
  if (p.h != h) p = Resample1D(p, h, false);
  Tint(p, tint);
  return FromPremultiplied(p);
}

}  // namespace platform
