/*
 * Turns picture names into textures: PNG files are decoded, described (size, opacity, solid area,
 * single colour), uploaded and resampled to the sizes asked for, and a name without a picture gets
 * a generated tile instead. Find keeps one entry per name and fills it from the picture cache or
 * the file; Texture and Own hand out the picture at its own size, while Made looks for a copy in
 * memory, then in the cache, then makes one within the frame's budget. The frame counter is the
 * clock for everything: each use stamps an entry or copy with it, and EndFrame, to be called once
 * per frame, advances it, renews the budget and drops what has lain unused. A caller therefore
 * asks again each frame rather than keeping a texture pointer.
 */
#include "platform/desktop/SpriteLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/AppInfo.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/desktop/PictureCache.h"
#include "platform/desktop/PictureReader.h"

namespace platform {
namespace {

// Resampled copies unused for this many frames are dropped.
constexpr std::uint64_t kScaledLifetimeFrames = 180;
// Decoded pictures and their own textures unused for this many frames are dropped; a picture
// is read from its file again (a few milliseconds) when it is next wanted.
constexpr std::uint64_t kPictureLifetimeFrames = 300;
// The frames of a start whose pictures are remembered for the next one to read ahead.
constexpr std::uint64_t kFirstFrames = 3;
// The frames of a start whose descriptions and copies the picture cache keeps for the next
// one (the first frames' copies are made over a few frames, a burst at a time).
constexpr std::uint64_t kRecordFrames = 240;
// Pictures smaller than this on either side are not worth a solid rectangle of their own.
constexpr int kSolidMinimum = 96;

// 32-bit FNV-1a. Iterating as unsigned char keeps the result the same whether plain char is signed
// or not, so a name hashes alike on each platform.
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

// Hue is in degrees and wraps at 360, so 371 gives the same colour as 11; saturation and value run
// from 0 to 1. Sector 5 is handled by the default case. Callers pass a hue of zero or more, as
// fmod would keep a minus sign.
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
  // Measured from the centre of the corner's circle: both parts are positive only in the corner
  // region, where the distance is to the arc; elsewhere the nearer straight edge decides.
  float qx = std::abs(x) - (hw - r), qy = std::abs(y) - (hh - r);
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Turns a distance in pixels into an antialiased edge one pixel wide: −0.5 or less gives 1, 0
// gives 0.5, 0.5 or more gives 0.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// How the samples of one axis map onto n source samples: for output sample i, the source
// samples first[i] … first[i]+count[i]−1 with their weights (summing to one). An area average
// over the footprint when shrinking, linear between the two nearest when growing.
struct Taps {
  // These and offset have one element per output sample; weight packs the runs of all samples end
  // to end, and offset[i] is where the run of sample i begins.
  std::vector<int> first, count;
  std::vector<std::size_t> offset;
  std::vector<float> weight;
};

// Maps n source samples onto m output samples; both must be at least 1. first never decreases from
// one output sample to the next, which Resample relies on to discard source rows as it goes down
// the picture.
Taps MakeTaps(int n, int m) {
  Taps t;
  t.first.resize(static_cast<std::size_t>(m));
  t.count.resize(static_cast<std::size_t>(m));
  t.offset.resize(static_cast<std::size_t>(m));
  const float ratio = static_cast<float>(n) / static_cast<float>(m);
  for (int i = 0; i < m; ++i) {
    auto ui = static_cast<std::size_t>(i);
    t.offset[ui] = t.weight.size();
    if (m <= n) {
      // The footprint of output sample i, weighted by how much of each source sample it covers.
      // With n = 5 and m = 2, sample 0 spans 0 to 2.5 and gets raw weights 1, 1, 0.5, which become
      // 0.4, 0.4, 0.2 after the division by their total. Equal sizes give one tap of weight 1
      // each.
      float start = static_cast<float>(i) * ratio, end = start + ratio;
      int j0 = static_cast<int>(start), j1 = std::min(n, static_cast<int>(std::ceil(end)));
      int first = std::clamp(j0, 0, n - 1), count = 0;
      float total = 0;
      for (int j = first; j < j1; ++j, ++count) {
        float w = std::max(0.0f, std::min(end, static_cast<float>(j + 1)) - std::max(start, static_cast<float>(j)));
        t.weight.push_back(w);
        total += w;
      }
      // Float rounding can leave a footprint with nothing in it. One tap of full weight takes its
      // place, so the division below never meets a zero total.
      if (count == 0 || total <= 0) {
        t.weight.resize(t.offset[ui]);
        t.weight.push_back(1);
        count = 1;
        total = 1;
      }
      for (int k = 0; k < count; ++k) t.weight[t.offset[ui] + static_cast<std::size_t>(k)] /= total;
      t.first[ui] = first;
      t.count[ui] = count;
    } else {
      // Sample centres, not edges, are lined up. Growing 2 to 4, sample 1 has its centre at 0.25
      // and blends sources 0 and 1 by 0.75 and 0.25; sample 0 falls at −0.25, where both
      // neighbours clamp to source 0 and a single tap is enough.
      float centre = (static_cast<float>(i) + 0.5f) * ratio - 0.5f;
      int j = static_cast<int>(std::floor(centre));
      float f = centre - static_cast<float>(j);
      int ja = std::clamp(j, 0, n - 1), jb = std::clamp(j + 1, 0, n - 1);
      t.first[ui] = ja;
      if (jb == ja) {
        t.count[ui] = 1;
        t.weight.push_back(1);
      } else {
        t.count[ui] = 2;
        t.weight.push_back(1 - f);
        t.weight.push_back(f);
      }
    }
  }
  return t;
}

// Whether a small ARGB8888 surface is one colour throughout, and which.
bool OneColour(SDL_Surface* s, SDL_Color* colour) {
  // Larger surfaces are reported as not uniform without looking, which bounds the cost of the
  // scan. *colour is written only when the answer is true.
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888 || s->w > 64 || s->h > 64 || s->w < 1 || s->h < 1) return false;
  SDL_LockSurface(s);
  const std::uint32_t first = *static_cast<const std::uint32_t*>(s->pixels);
  bool same = true;
  for (int y = 0; y < s->h && same; ++y) {
    auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if (row[x] != first) {
        same = false;
        break;
      }
  }
  SDL_UnlockSurface(s);
  if (same)
    *colour = {static_cast<Uint8>((first >> 16) & 255), static_cast<Uint8>((first >> 8) & 255),
               static_cast<Uint8>(first & 255), static_cast<Uint8>(first >> 24)};
  return same;
}

bool AllOpaque(SDL_Surface* s) {
  // Another pixel format counts as not opaque: the test below reads alpha from the top byte, which
  // holds for ARGB8888.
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

}  // namespace

SpriteLibrary::SpriteLibrary(SDL_Renderer* renderer, std::string artDir)
    : renderer_(renderer), artDir_(std::move(artDir)) {}

// An empty folder turns the cache off. Set it before pictures are asked for: Find works out an
// identity only when it first loads a name, and an entry without one bypasses the cache for good.
void SpriteLibrary::SetCache(const std::string& folder) {
  cache_ = folder.empty() ? nullptr : std::make_unique<PictureCache>(folder);
}

// The textures belong to the renderer, so the library has to be destroyed before it.
SpriteLibrary::~SpriteLibrary() {
  for (auto& [name, s] : scaled_)
    if (s.texture) SDL_DestroyTexture(s.texture);
  for (auto& [name, e] : entries_) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    if (e.surface) SDL_FreeSurface(e.surface);
  }
}

// The environment variable wins and is taken as given, without checking that the folder exists.
// Otherwise the first candidate that is a directory is used; an empty result means that no
// pictures are read and tiles are drawn.
std::string SpriteLibrary::DefaultArtDir() {
  if (const char* env = std::getenv("TINDLERS_ART_DIR"); env && *env) return env;
  std::vector<std::filesystem::path> candidates;
  for (const auto& dir : AppInfo::ResourceDirs()) candidates.push_back(std::filesystem::path(dir) / "Art");
  // Placed second, behind the first resource folder but ahead of the remaining ones.
  if (const std::filesystem::path program = AppInfo::ProgramDir(); program.is_absolute())
    candidates.insert(candidates.begin() + 1, program.parent_path() / "Art");
  // With an error code, a folder that cannot be examined counts as absent instead of throwing.
  std::error_code ec;
  for (const auto& dir : candidates)
    if (std::filesystem::is_directory(dir, ec)) return dir.string();
  return {};
}

// Accepts relative names with forward slashes whose parts are neither empty nor dots, so that a
// name joined to the art folder cannot climb out of it by its spelling. "pets/cat" passes;
// "pets//cat", "pets/../cat" and "c:cat" do not.
bool SpriteLibrary::IsSafeName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
      name.find('\0') != std::string::npos || name.find(':') != std::string::npos)
    return false;
  std::size_t start = 0;
  // The bound includes name.size() so that a trailing slash is caught: for "pets/" the last round
  // starts at 5, finds an empty part and refuses the name.
  while (start <= name.size()) {
    std::size_t slash = name.find('/', start);
    std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return true;
}

// The caller owns the surface returned. Null means that a tile should be drawn; a missing file is
// silent, while a bad name or an unreadable file is logged.
SDL_Surface* SpriteLibrary::LoadPicture(const std::string& name) {
  if (artDir_.empty()) return nullptr;
  if (!IsSafeName(name)) {
    Log::Warning("Sprite name \"{0}\" is not a plain relative name; drawing a placeholder", name);
    return nullptr;
  }
  std::string path = artDir_ + "/" + name + ".png";
  // A picture that was read ahead is used first, which saves both the file check and the decoding.
  if (SDL_Surface* s = PicturePrefetch::Take(path)) return s;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return nullptr;  // no picture yet: the fallback tile stands in quietly
  std::string why;
  SDL_Surface* s = ReadPng(path, &why);
  if (!s) Log::Warning("Cannot read sprite {0}: {1}", path, why);
  return s;
}

// Copies the pixels into a texture and leaves the surface with the caller. If the streaming
// texture cannot be created or filled, the ordinary route below is tried, so null means that both
// failed.
SDL_Texture* SpriteLibrary::Upload(SDL_Surface* surface) {
  SDL_Texture* t = nullptr;
  if (readable_ && surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
    t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    if (t && SDL_UpdateTexture(t, nullptr, surface->pixels, surface->pitch) != 0) {
      SDL_DestroyTexture(t);
      t = nullptr;
    }
  }
  if (!t) t = SDL_CreateTextureFromSurface(renderer_, surface);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  return t;
}

// Gives the identity under which the cache files this picture, and hands over any surface decoded
// on the way; the caller owns *decoded. cache_ must be set, which Find checks before calling. An
// empty identity keeps the picture out of the cache.
std::string SpriteLibrary::Identify(const std::string& name, SDL_Surface** decoded) {
  *decoded = nullptr;
  if (artDir_.empty() || !IsSafeName(name)) return {};
  const std::string path = artDir_ + "/" + name + ".png";
  std::string id;
  if (PicturePrefetch::Take(path, decoded, &id) && !id.empty()) return id;
  if (*decoded) return PictureCache::IdentityOfFile(path);  // read ahead without the cache
  // One read gives the identity and, when the cache cannot stand in, the picture too.
  *decoded = ReadPngForCache(path, cache_->folder(), &id);
  return id;
}

SDL_Texture* SpriteLibrary::Upload(const PictureCache::Copy& copy) {
  // The view borrows the copy's pixels instead of duplicating them; SDL wants a non-const pointer,
  // hence the cast. Freeing the view leaves the pixels alone, and the texture holds its own, so
  // the copy may go away afterwards.
  SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(copy.pixels.data()), copy.w, copy.h,
                                                         32, copy.w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!view) return nullptr;
  SDL_Texture* t = Upload(view);
  SDL_FreeSurface(view);
  return t;
}

// Returns the entry for a name, loading it at first use. With decoded false a description is
// enough and e.surface may be null; with decoded true the pixels are wanted, and are read again if
// EndFrame has dropped them. A null surface then means that there is no picture.
SpriteLibrary::Entry& SpriteLibrary::Find(const std::string& name, bool decoded) {
  Entry& e = entries_[name];
  // A name found to have no picture also returns here, so its file is not looked for again in this
  // run.
  if (e.loaded && (!decoded || !e.picture || e.surface)) {
    if (decoded && e.surface) e.surfaceUsed = frame_;
    return e;
  }
  SDL_Surface* surface = nullptr;
  SDL_Surface* early = nullptr;  // decoded while it was identified
  if (!e.loaded && !decoded && !name.empty() && cache_) {
    // The cache's description does without decoding: the copies come from the cache too.
    e.id = Identify(name, &early);
    PictureCache::About a;
    // When identifying already decoded the picture, the cached description would save nothing, so
    // the code below describes the surface itself.
    if (!early && cache_->ReadAbout(e.id, &a)) {
      // From here the entry is loaded without a surface. The pixels are decoded only when
      // something needs them, such as a size that the cache has no copy of.
      e.loaded = e.picture = true;
      e.w = a.w;
      e.h = a.h;
      e.opaque = a.opaque;
      e.solid = a.solid;
      e.uniform = a.uniform;
      e.colour = a.colour;
      if (frame_ < kFirstFrames) firstPictures_.push_back(name);
      return e;
    }
  }
  // The empty name stands for plain white, which Made turns into any flat colour by its tint.
  if (name.empty()) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) SDL_FillRect(surface, nullptr, 0xFFFFFFFFu);
  } else if (SDL_Surface* loaded = early ? early : LoadPicture(name)) {
    if (loaded->format->format == SDL_PIXELFORMAT_ARGB8888) {
      surface = loaded;
    } else {
      surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
    }
    if (surface) {
      ++decoded_;
      // The test on e.loaded keeps a name from being listed twice when its description came from
      // the cache earlier and its pixels follow now.
      if (frame_ < kFirstFrames && !e.loaded) firstPictures_.push_back(name);
    }
  }
  auto describe = [&] {
    e.w = surface->w;
    e.h = surface->h;
    e.opaque = AllOpaque(surface);
    // A fully opaque picture is solid throughout whatever its size; SolidRect is the costlier
    // search for the others and ignores small ones.
    e.solid = e.opaque ? SDL_Rect{0, 0, e.w, e.h} : SolidRect(surface);
    e.uniform = OneColour(surface, &e.colour);
    if (cache_ && !e.id.empty() && frame_ < kRecordFrames)
      cache_->WriteAbout(e.id, {e.w, e.h, e.opaque, e.solid, e.uniform, e.colour});
  };
  // A first load is described in full. A later one only restores pixels, so the description stands
  // unless the size has changed.
  if (!e.loaded) {
    e.loaded = true;
    e.picture = surface != nullptr;
    if (surface) describe();
  } else if (e.picture && surface && (surface->w != e.w || surface->h != e.h)) {
    // The file changed under the running game: its texture was made from the old one.
    describe();
    if (e.texture) SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
  }
  if (e.picture && !surface) {
    // Read once and gone since (deleted, unreadable): drawn as a tile from now on.
    e.picture = false;
    if (e.texture) SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
  }
  // Nothing is leaked here: an entry that still had its surface returned at the top.
  e.surface = surface;
  e.surfaceUsed = frame_;
  return e;
}

// The texture at the picture's own size, or a 128 by 128 tile for a name without one. It is made
// at first use and made again after EndFrame has dropped it.
SDL_Texture* SpriteLibrary::OwnTexture(Entry& e, const std::string& name) {
  e.textureUsed = frame_;
  if (e.texture) return e.texture;
  if (e.picture) {
    // Find works on the same entry that e refers to, so e.surface is filled by this call. If the
    // file has vanished it clears e.picture instead; this call then returns null, and the next one
    // takes the tile branch.
    Find(name, true);
    if (e.surface) e.texture = Upload(e.surface);
  } else if (SDL_Surface* tile = MakeFallbackTile(name, 128, 128)) {
    e.texture = Upload(tile);
    SDL_FreeSurface(tile);
  }
  return e.texture;
}

SDL_Texture* SpriteLibrary::Texture(const std::string& name) { return OwnTexture(Find(name), name); }

// The solid rectangle is in the picture's own pixels here, whereas a copy from Made gives it in
// the copy's pixels. The false says that the texture is not at a size somebody asked for.
SpriteLibrary::Pick SpriteLibrary::Own(const std::string& name) {
  Entry& e = Find(name);
  SDL_Texture* t = OwnTexture(e, name);
  return {t, false, e.opaque, e.solid};
}

bool SpriteLibrary::HasPicture(const std::string& name) { return Find(name).picture; }

// Leaves *colour untouched when the answer is false.
bool SpriteLibrary::Uniform(const std::string& name, SDL_Color* colour) {
  Entry& e = Find(name);
  if (!e.uniform) return false;
  *colour = e.colour;
  return true;
}

// Being const, it loads nothing: a name that has not been through Find gives false. A solid part
// from x = 10, 80 wide, in a picture 100 wide gives 0.1 and 0.8.
bool SpriteLibrary::SolidFraction(const std::string& name, SDL_FRect* fraction) const {
  auto it = entries_.find(name);
  if (it == entries_.end() || !it->second.picture || it->second.solid.w <= 0 || it->second.w <= 0 || it->second.h <= 0)
    return false;
  const Entry& e = it->second;
  float w = static_cast<float>(e.w), h = static_cast<float>(e.h);
  *fraction = {static_cast<float>(e.solid.x) / w, static_cast<float>(e.solid.y) / h, static_cast<float>(e.solid.w) / w,
               static_cast<float>(e.solid.h) / h};
  return true;
}

// w and h are the size of the whole picture as drawn; window picks a part of it, and the texture
// then covers that part alone. Whenever no copy can be had the picture's own texture comes back
// with exact false, and neither size, tint nor window is applied to it.
SpriteLibrary::Pick SpriteLibrary::Made(const std::string& name, int w, int h, SDL_Color tint, const SDL_Rect* window) {
  Entry& e = Find(name);
  bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  auto own = [&] { return Own(name); };
  // Sizes up to 8192 are taken for windowed requests; an unwindowed copy is limited to 4096 a side
  // further down, since all of it would have to be made.
  if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return own();
  SDL_Rect part{0, 0, w, h};
  if (window) {
    SDL_Rect all{0, 0, w, h};
    if (!SDL_IntersectRect(window, &all, &part)) return own();
  }
  // Decided after clipping, so a window that covers everything counts as none and shares its key
  // with the plain request.
  bool windowed = part.x != 0 || part.y != 0 || part.w != w || part.h != h;
  if (!windowed && (w > 4096 || h > 4096)) return own();
  // At its own size and untinted the picture's own texture already is the exact copy, so no second
  // one is stored.
  if (white && !windowed && e.picture && e.w == w && e.h == h) {
    Pick p = own();
    p.exact = p.texture != nullptr;
    return p;
  }
  char suffix[96];
  if (windowed)
    std::snprintf(suffix, sizeof suffix, "@%dx%d#%02x%02x%02x%02x[%d,%d,%dx%d]", w, h, tint.r, tint.g, tint.b, tint.a,
                  part.x, part.y, part.w, part.h);
  else
    std::snprintf(suffix, sizeof suffix, "@%dx%d#%02x%02x%02x%02x", w, h, tint.r, tint.g, tint.b, tint.a);
  // For example "ui/panel@200x100#ffffffff", with "[0,50,200x50]" added for the lower half.
  // Whatever affects the pixels must be part of the key, or requests that differ would share a
  // copy.
  std::string key = name + suffix;
  auto it = scaled_.find(key);
  if (it != scaled_.end()) {
    it->second.lastUsed = frame_;
    return {it->second.texture, true, it->second.opaque, it->second.solid};
  }
  // A copy an earlier start made is read, not made: it costs no resampling, so no budget.
  const bool cached = cache_ && e.picture && !e.id.empty() && !name.empty();
  char variant[64] = "";
  if (cached) {
    // The same facts as in the key, but without the name, because the cache files copies under the
    // picture's identity: "200x100-ffffffff-0_50_200x50" for the lower half.
    std::snprintf(variant, sizeof variant, "%dx%d-%02x%02x%02x%02x", w, h, tint.r, tint.g, tint.b, tint.a);
    if (windowed)
      std::snprintf(variant + std::strlen(variant), sizeof variant - std::strlen(variant), "-%d_%d_%dx%d", part.x,
                    part.y, part.w, part.h);
    PictureCache::Copy copy;
    // A stored copy whose size disagrees with the window is ignored and made afresh.
    if (cache_->ReadCopy(e.id, variant, &copy) && copy.w == part.w && copy.h == part.h) {
      if (SDL_Texture* t = Upload(copy)) {
        scaled_.emplace(std::move(key), Scaled{t, copy.opaque, copy.solid, frame_});
        return {t, true, copy.opaque, copy.solid};
      }
    }
  }
  // Over budget, the picture's own texture stands in for this frame. Nothing is stored under the
  // key, so the same request tries again in the next frame.
  if (madeThisFrame_ >= budget_) return own();
  ++madeThisFrame_;
  SDL_Surface* made = nullptr;
  SDL_Rect solid{0, 0, 0, 0};
  if (name.empty()) {  // a plain colour: no filtering to do
    made = SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (made)
      SDL_FillRect(made, nullptr,
                   (static_cast<Uint32>(tint.a) << 24) | (static_cast<Uint32>(tint.r) << 16) |
                       (static_cast<Uint32>(tint.g) << 8) | tint.b);
  } else if (e.picture && Find(name, true).surface) {
    made = Resample(e.surface, w, h, tint, &part);
    // A translucent tint leaves no pixel opaque, so a solid part is worked out only for full
    // alpha.
    if (made && tint.a == 255 && e.solid.w > 0) {
      // The picture's solid part, scaled, less what the filter may soften at its edges.
      float sx = static_cast<float>(w) / static_cast<float>(e.w), sy = static_cast<float>(h) / static_cast<float>(e.h);
      // The margin grows with the enlargement, as a linear filter spreads an edge over about one
      // source pixel: a scale of 0.5 gives 2 pixels, 2.5 gives 4.
      int mx = static_cast<int>(std::ceil(std::max(1.0f, sx))) + 1, my = static_cast<int>(std::ceil(std::max(1.0f, sy))) + 1;
      // The start rounds up and the end rounds down, so the estimate errs on the small side. A
      // solid part from 20 to 380 at half scale becomes 12 to 188: 10 + 2 and 190 − 2.
      int x0 = static_cast<int>(std::ceil(static_cast<float>(e.solid.x) * sx)) + mx;
      int y0 = static_cast<int>(std::ceil(static_cast<float>(e.solid.y) * sy)) + my;
      int x1 = static_cast<int>(std::floor(static_cast<float>(e.solid.x + e.solid.w) * sx)) - mx;
      int y1 = static_cast<int>(std::floor(static_cast<float>(e.solid.y + e.solid.h) * sy)) - my;
      // In the window's own pixels.
      x0 = std::max(x0, part.x) - part.x, y0 = std::max(y0, part.y) - part.y;
      x1 = std::min(x1, part.x + part.w) - part.x, y1 = std::min(y1, part.y + part.h) - part.y;
      // A part under 48 pixels either way is not reported. This also discards the negative sizes
      // that arise when the window misses the solid part.
      if (x1 - x0 >= kSolidMinimum / 2 && y1 - y0 >= kSolidMinimum / 2) solid = {x0, y0, x1 - x0, y1 - y0};
    }
  } else if (!e.picture) {
    // Also reached when the decoding just above found the file gone, since Find then clears
    // e.picture.
    if (SDL_Surface* tile = MakeFallbackTile(name, w, h)) {
      // The tile is generated at the full size, so it needs resampling only to apply a tint or to
      // cut out a window. In that case made is a separate surface and the tile has to be freed.
      made = white && !windowed ? tile : Resample(tile, w, h, tint, &part);
      if (made != tile) SDL_FreeSurface(tile);
    }
  }
  if (!made) return own();
  bool opaque = AllOpaque(made);
  // The finished pixels overrule the estimate: an opaque copy is solid to its edges, without the
  // margin.
  if (opaque) solid = {0, 0, part.w, part.h};
  // The upload has to come before the cache write, which takes over the surface and may free it.
  SDL_Texture* t = Upload(made);
  if (t && cached && frame_ < kRecordFrames)
    cache_->WriteCopy(e.id, variant, made, opaque, solid);  // it frees the copy once written
  else
    SDL_FreeSurface(made);
  if (!t) return own();
  scaled_.emplace(std::move(key), Scaled{t, opaque, solid, frame_});
  return {t, true, opaque, solid};
}

// To be called once per frame, after drawing. Textures handed out earlier may be destroyed here if
// they have not been asked for lately.
void SpriteLibrary::EndFrame() {
  ++frame_;
  madeThisFrame_ = 0;
  // What this start drew first is recorded: the cache keeps that and lets the rest go.
  if (frame_ == kRecordFrames && cache_) cache_->Keep();
  // Sweeping on each 30th frame keeps the cost low; a copy therefore goes 181 to 210 frames after
  // its last use, not at exactly 180.
  if (frame_ % 30 != 0) return;
  std::size_t dropped = 0;
  for (auto it = scaled_.begin(); it != scaled_.end();) {
    if (frame_ - it->second.lastUsed > kScaledLifetimeFrames) {
      dropped += TextureBytes(it->second.texture);
      SDL_DestroyTexture(it->second.texture);
      it = scaled_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& [name, e] : entries_) {
    if (name.empty()) continue;  // eight white pixels, wanted all the time
    // Only the pixels go. The entry stays loaded with its description, so size and opacity are
    // still known without reading the file.
    if (e.surface && e.picture && frame_ - e.surfaceUsed > kPictureLifetimeFrames) {
      dropped += static_cast<std::size_t>(e.surface->pitch) * static_cast<std::size_t>(e.surface->h);
      SDL_FreeSurface(e.surface);
      e.surface = nullptr;
    }
    // Tile textures age in the same way; OwnTexture makes them again from the name.
    if (e.texture && frame_ - e.textureUsed > kPictureLifetimeFrames) {
      dropped += TextureBytes(e.texture);
      SDL_DestroyTexture(e.texture);
      e.texture = nullptr;
    }
  }
  // Pixels of a closed shop or popup go back to the system, not only to the allocator: most
  // are smaller than what it maps on its own, and its heap would keep them (ten megabytes after
  // a look through the shop).
  released_ += dropped;
  // The count adds up over several sweeps, so the heap is trimmed after a sizeable release rather
  // than after each small one.
  if (released_ >= kReleaseBytes) {
    released_ = 0;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
  }
}

// Counts four bytes per pixel, without any padding the driver may add; null or a failed query
// counts as zero.
std::size_t SpriteLibrary::TextureBytes(SDL_Texture* t) {
  int w = 0, h = 0;
  if (!t || SDL_QueryTexture(t, nullptr, nullptr, &w, &h) != 0) return 0;
  return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
}

std::size_t SpriteLibrary::PixelBytes() const {
  std::size_t bytes = 0;
  for (const auto& [name, e] : entries_) {
    if (e.surface) bytes += static_cast<std::size_t>(e.surface->pitch) * static_cast<std::size_t>(e.surface->h);
    bytes += TextureBytes(e.texture);
  }
  for (const auto& [key, c] : scaled_) bytes += TextureBytes(c.texture);
  return bytes;
}

// Draws a rounded tile whose colours and emblem follow from the name alone, so a name looks the
// same in each run and at each size. The caller owns the surface; null means an empty size or a
// failed allocation.
SDL_Surface* SpriteLibrary::MakeFallbackTile(const std::string& name, int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  std::uint32_t hash = Fnv1a(name);
  float hue = static_cast<float>(hash % 360);
  // Different bits of the hash feed each property, so names of similar hue can still differ.
  // Saturation runs from 0.34 to 0.49 and value from 0.86 to 0.94, which keeps the tiles pale and
  // bright.
  float sat = 0.34f + static_cast<float>((hash >> 9) % 16) / 100.0f;
  float val = 0.86f + static_cast<float>((hash >> 13) % 9) / 100.0f;
  int emblem = static_cast<int>((hash >> 17) % 3);
  Rgb top = FromHsv(hue, sat * 0.85f, std::min(1.0f, val + 0.06f));
  Rgb bottom = FromHsv(hue, sat * 1.1f, val - 0.10f);
  Rgb edge = FromHsv(hue, std::min(1.0f, sat * 1.3f), val * 0.68f);
  Rgb mark = FromHsv(hue + 12, sat * 0.45f, 1.0f);

  float hw = static_cast<float>(w) / 2, hh = static_cast<float>(h) / 2;
  // Half the shorter side is the unit for corners, border and emblem. A 128 by 128 tile has m =
  // 64, a corner radius of 24.4 and a border of about 3.5 pixels.
  float m = std::min(hw, hh);
  // Small tiles are soft pebbles; large ones (a backdrop) keep modest corners and no emblem.
  float radius = std::min(0.42f * m, 18 + 0.1f * m);
  // The emblem marks pet- and icon-like squares; bars and buttons stay plain.
  float aspect = std::max(hw, hh) / m;
  // Two fades multiplied: full strength up to m = 120 and gone at 220, full up to an aspect of 1.2
  // and gone at 1.5. A 128 by 64 tile has aspect 2 and so no emblem.
  float emblemStrength = 0.55f * std::clamp((220 - m) / 100, 0.0f, 1.0f) * std::clamp((1.5f - aspect) / 0.3f, 0.0f, 1.0f);
  float border = std::max(1.0f, 0.055f * m);
  SDL_LockSurface(s);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    float py = static_cast<float>(y) + 0.5f - hh;
    // The max keeps a tile one row high from dividing by zero.
    float t = static_cast<float>(y) / static_cast<float>(std::max(1, h - 1));
    Rgb fill{Lerp(top.r, bottom.r, t), Lerp(top.g, bottom.g, t), Lerp(top.b, bottom.b, t)};
    for (int x = 0; x < w; ++x) {
      float px = static_cast<float>(x) + 0.5f - hw;
      // The box is inset by half a pixel so that the soft edge falls within the surface instead of
      // being cut off.
      float d = RoundedBoxDistance(px, py, hw - 0.5f, hh - 0.5f, radius);
      float outer = Coverage(d);
      if (outer <= 0) {
        row[x] = 0;
        continue;
      }
      // Inside the border ring the body colour; then a soft emblem in the middle.
      float inner = Coverage(d + border);
      Rgb c{Lerp(edge.r, fill.r, inner), Lerp(edge.g, fill.g, inner), Lerp(edge.b, fill.b, inner)};
      // Emblem shapes are defined in units of m, so they scale with the tile; the distance is
      // multiplied by m again before Coverage, which expects pixels.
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
      // Alpha is stored straight: the colour is not multiplied by it, as the blend mode set in
      // Upload and the reading in Resample both expect.
      row[x] = (ch(outer) << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
    }
  }
  SDL_UnlockSurface(s);
  return s;
}

// Scales src to w by h, tints it and returns the window's part as a new surface that the caller
// owns; src is left as it was. Null stands for an empty size, a window outside the picture or a
// failed allocation.
SDL_Surface* SpriteLibrary::Resample(SDL_Surface* src, int w, int h, SDL_Color tint, const SDL_Rect* window) {
  if (!src || w <= 0 || h <= 0 || src->w <= 0 || src->h <= 0) return nullptr;
  SDL_Rect part{0, 0, w, h};
  if (window) {
    SDL_Rect all{0, 0, w, h};
    if (!SDL_IntersectRect(window, &all, &part)) return nullptr;
  }
  SDL_Surface* argb = src->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? src
                          : SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) {
    if (argb != src) SDL_FreeSurface(argb);
    return nullptr;
  }
  // Row by row, with premultiplied alpha so that transparent pixels lend no colour: each
  // source row is widened to the new width once, and kept while the output rows that use it
  // are made. Only a few rows are ever held, whatever the picture's size.
  const int sw = argb->w, sh = argb->h;
  // The taps are laid out for the full size even when a window is asked for, and then indexed from
  // the window's corner. A windowed copy thus has the same pixels as that part of a whole one, and
  // neighbouring windows meet without a seam.
  const Taps tx = MakeTaps(sw, w), ty = MakeTaps(sh, h);
  const auto W = static_cast<std::size_t>(part.w);
  const auto X0 = static_cast<std::size_t>(part.x);
  std::vector<float> source(static_cast<std::size_t>(sw) * 4);
  std::vector<float> acc(W * 4);
  std::vector<std::vector<float>> rows;  // widened rows rowFirst, rowFirst+1, …
  int rowFirst = 0;
  SDL_LockSurface(argb);
  SDL_LockSurface(out);
  // Reads source row y into premultiplied floats, colour from 0 to 255 and alpha from 0 to 1, then
  // filters it across to the window's width. source is a scratch row shared by all calls.
  auto widen = [&](int y, std::vector<float>& into) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < sw; ++x) {
      std::uint32_t p = row[x];
      float a = static_cast<float>(p >> 24) / 255.0f;
      float* o = &source[static_cast<std::size_t>(x) * 4];
      o[0] = static_cast<float>((p >> 16) & 255) * a;
      o[1] = static_cast<float>((p >> 8) & 255) * a;
      o[2] = static_cast<float>(p & 255) * a;
      o[3] = a;
    }
    into.assign(W * 4, 0.0f);
    for (std::size_t i = 0; i < W; ++i) {
      const std::size_t t = X0 + i;
      const float* wt = &tx.weight[tx.offset[t]];
      const float* s0 = &source[static_cast<std::size_t>(tx.first[t]) * 4];
      float* o = &into[i * 4];
      for (int k = 0; k < tx.count[t]; ++k, s0 += 4)
        for (int c = 0; c < 4; ++c) o[c] += s0[c] * wt[k];
    }
  };
  // The tint is premultiplied as well. Its alpha cancels out of the colour in the division further
  // down and remains in the output alpha.
  const float k[4] = {tint.r / 255.0f * (tint.a / 255.0f), tint.g / 255.0f * (tint.a / 255.0f),
                      tint.b / 255.0f * (tint.a / 255.0f), tint.a / 255.0f};
  for (int y = part.y; y < part.y + part.h; ++y) {
    auto uy = static_cast<std::size_t>(y);
    const int first = ty.first[uy], count = ty.count[uy];
    // Rows before this output row's first are never wanted again.
    while (!rows.empty() && rowFirst < first) {
      rows.erase(rows.begin());
      ++rowFirst;
    }
    // Lets a window that begins far down start at its own first source row, without widening the
    // rows above it.
    if (rows.empty()) rowFirst = first;
    // Adds only the rows still lacking. When enlarging, several output rows use the same two
    // source rows, which are widened once.
    while (rowFirst + static_cast<int>(rows.size()) < first + count) {
      rows.emplace_back();
      // The new row already counts in rows.size(), hence the −1.
      widen(rowFirst + static_cast<int>(rows.size()) - 1, rows.back());
    }
    std::fill(acc.begin(), acc.end(), 0.0f);
    const float* wt = &ty.weight[ty.offset[uy]];
    for (int j = 0; j < count; ++j) {
      const std::vector<float>& r = rows[static_cast<std::size_t>(first - rowFirst + j)];
      for (std::size_t i = 0; i < W * 4; ++i) acc[i] += r[i] * wt[j];
    }
    auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) + (y - part.y) * out->pitch);
    for (std::size_t x = 0; x < W; ++x) {
      const float* v = &acc[x * 4];
      float a = std::clamp(v[3] * k[3], 0.0f, 1.0f);
      auto ch = [&](float c, float kc) {
        // Divides by alpha to get back to straight colour. Red 200 averaged equally with a
        // transparent pixel gives 100 at alpha 0.5, and 100 / 0.5 restores 200 at half opacity
        // rather than a darkened 100. Zero alpha gives zero colour, not a division by zero.
        return static_cast<std::uint32_t>(std::clamp(a > 0 ? c * kc / a : 0.0f, 0.0f, 255.0f) + 0.5f) & 255u;
      };
      std::uint32_t ia = static_cast<std::uint32_t>(a * 255.0f + 0.5f);
      dst[x] = (ia << 24) | (ch(v[0], k[0]) << 16) | (ch(v[1], k[1]) << 8) | ch(v[2], k[2]);
    }
  }
  SDL_UnlockSurface(out);
  SDL_UnlockSurface(argb);
  if (argb != src) SDL_FreeSurface(argb);
  return out;
}

// Looks for a large opaque rectangle around the middle, in the surface's own pixels. The result is
// cautious: each pixel in it is opaque, but a larger one may exist. An empty rectangle means that
// the centre is not opaque, the surface is too small or the search ran out.
SDL_Rect SpriteLibrary::SolidRect(SDL_Surface* s) {
  SDL_Rect none{0, 0, 0, 0};
  if (!s || s->format->format != SDL_PIXELFORMAT_ARGB8888 || s->w < kSolidMinimum || s->h < kSolidMinimum) return none;
  SDL_LockSurface(s);
  auto alpha = [&](int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch)[x] >> 24;
  };
  const int cx = s->w / 2, cy = s->h / 2;
  SDL_Rect r = none;
  if (alpha(cx, cy) == 255u) {
    // The first guess reaches from the centre along its row and column as far as they stay opaque.
    // The corners of that rectangle are still unchecked.
    int x0 = cx, x1 = cx, y0 = cy, y1 = cy;
    while (x0 > 0 && alpha(x0 - 1, cy) == 255u) --x0;
    while (x1 + 1 < s->w && alpha(x1 + 1, cy) == 255u) ++x1;
    while (y0 > 0 && alpha(cx, y0 - 1) == 255u) --y0;
    while (y1 + 1 < s->h && alpha(cx, y1 + 1) == 255u) ++y1;
    // Shrink towards the middle until every pixel inside is opaque (a panel's rounded corners
    // take a few steps).
    for (int step = 0; step < 24 && x1 - x0 + 1 >= kSolidMinimum / 2 && y1 - y0 + 1 >= kSolidMinimum / 2; ++step) {
      bool solid = true;
      for (int y = y0; y <= y1 && solid; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = x0; x <= x1; ++x)
          if ((row[x] >> 24) != 255u) {
            solid = false;
            break;
          }
      }
      if (solid) {
        r = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
        break;
      }
      // Takes about a twenty-fifth off each side, and at least one pixel so that each step makes
      // progress. A span of 0 to 199 is followed by 7 to 192, then 14 to 185.
      int dx = std::max(1, (x1 - x0) / 25), dy = std::max(1, (y1 - y0) / 25);
      x0 += dx, x1 -= dx, y0 += dy, y1 -= dy;
    }
  }
  SDL_UnlockSurface(s);
  return r;
}

}  // namespace platform
