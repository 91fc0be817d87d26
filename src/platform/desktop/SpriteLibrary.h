#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/desktop/PictureCache.h"

namespace platform {

// The game's pictures by sprite name, for one SDL renderer. A picture is the PNG file
// `<artDir>/<name>.png`, loaded on first use (or taken from PicturePrefetch, which read it
// ahead). A name without a picture (or one that cannot be
// read) draws as a soft rounded tile whose colour comes from the name, so every sprite of an
// unfinished art set is still told apart at a glance.
//
// The empty name is a plain white rectangle, for panels that are only a colour.
//
// Renderers that neither filter when they scale nor tint quickly (the software one) ask for
// a copy made for one drawn size and tint; copies not used for a while are dropped at EndFrame.
// With a picture cache (SetCache), what the first seconds of a start describe and copy is kept
// on disk, and the next start reads it instead of decoding and resampling those pictures.
// So are the decoded pictures themselves and their own textures: a picture drawn only through
// its copies is read again from its file when a new size is wanted, so an idle board holds
// little more than what it shows.
class SpriteLibrary {
 public:
  SpriteLibrary(SDL_Renderer* renderer, std::string artDir);
  virtual ~SpriteLibrary();
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;

  // The sprite at its own size; never null while the renderer works.
  SDL_Texture* Texture(const std::string& name);
  // A texture to draw the sprite at w × h with a tint. `exact`: made for that size with the
  // tint multiplied in (a fallback tile is drawn afresh at that size), so it is drawn 1:1 with
  // no colour or alpha modulation; otherwise the sprite's own texture (this frame's budget of
  // new copies is spent). `opaque`: every pixel is fully opaque, so it may be copied unblended.
  // `solid`: a rectangle of the texture (its own pixels) where every pixel is opaque, empty
  // when there is none worth drawing apart; the inside of a panel, copied without blending.
  struct Pick {
    SDL_Texture* texture = nullptr;
    bool exact = false;
    bool opaque = false;
    SDL_Rect solid{0, 0, 0, 0};
  };
  // With `window` (a rectangle of the w × h picture), only that part is made: a picture drawn
  // far larger than the screen is copied as far as it shows.
  Pick Made(const std::string& name, int w, int h, SDL_Color tint, const SDL_Rect* window = nullptr);
  // The sprite's own texture, to be scaled and tinted by the renderer.
  Pick Own(const std::string& name);
  // Whether the name has a picture of its own (false: it draws as a fallback tile).
  bool HasPicture(const std::string& name);
  // Whether its picture is opaque throughout (false for a fallback tile).
  bool Opaque(const std::string& name) { return Find(name).opaque; }
  // Whether the picture is one colour throughout (a 1×1 picture stretched into a shade, or
  // the empty name's white), and which; such a picture is drawn as a plain fill.
  bool Uniform(const std::string& name, SDL_Color* colour);
  // The picture's solid rectangle as fractions of its size ({x, y, w, h} in 0…1), once the
  // picture has been read; false when it has none or is not known yet.
  bool SolidFraction(const std::string& name, SDL_FRect* fraction) const;
  // Ages the resampled copies and the pictures; call once per drawn frame.
  void EndFrame();
  std::size_t ResampledCount() const { return scaled_.size(); }
  // Bytes of pixels held: decoded pictures, their textures and the copies.
  std::size_t PixelBytes() const;
  // Pictures decoded from their files since the library was made.
  int Decoded() const { return decoded_; }
  // The pictures the first frames drawn with this library needed, in the order they were
  // read: what the next start reads ahead (PicturePrefetch).
  const std::vector<std::string>& FirstPictures() const { return firstPictures_; }
  // New resampled copies one frame may make; past that the original is handed out, so a
  // burst of new sizes (a whole board zooming) costs a little sharpness instead of a stall.
  static constexpr int kDefaultResampleBudget = 24;
  void SetResampleBudget(int perFrame) { budget_ = perFrame; }
  // Textures made from now on can be locked and read (streaming textures), so that a software
  // renderer's drawer may copy their pixels itself.
  void SetReadable(bool on) { readable_ = on; }
  const std::string& artDir() const { return artDir_; }
  // Keeps the pictures' descriptions and the copies of the start's first seconds in `folder`
  // (a PictureCache) and reads them from there; empty: no cache (the default).
  void SetCache(const std::string& folder);
  PictureCache* cache() { return cache_.get(); }

  // Where the game's painted pictures are: $TINDLERS_ART_DIR, else an "Art" folder beside the
  // running program or one level up (the build writes <build>/Art), else in the installed data
  // folder (<prefix>/share/…/Art); empty when none exists.
  static std::string DefaultArtDir();

  // A sprite name is a relative path of plain parts ("UI/Button"): nothing that climbs out of
  // the art folder or points elsewhere.
  static bool IsSafeName(const std::string& name);
  // The fallback tile of a name at w × h, as an ARGB8888 surface the caller frees.
  static SDL_Surface* MakeFallbackTile(const std::string& name, int w, int h);
  // An ARGB8888 copy of `src` at w × h, filtered with premultiplied alpha (area average when
  // shrinking, linear when growing), each pixel multiplied by `tint`. The caller frees it.
  // With `window`, only that rectangle of the w × h result is made (a surface of its size).
  // The picture cache keeps its copies from one start to the next: a change to what this
  // makes raises the cache's kMadeBy (PictureCache.cpp).
  static SDL_Surface* Resample(SDL_Surface* src, int w, int h, SDL_Color tint = {255, 255, 255, 255},
                               const SDL_Rect* window = nullptr);
  // The largest centred rectangle of an ARGB8888 surface whose pixels are all opaque (found by
  // shrinking from the middle row's and column's opaque spans); empty when it would be small.
  static SDL_Rect SolidRect(SDL_Surface* surface);

 protected:
  // The picture for a name as a surface the library then owns, or null for none.
  virtual SDL_Surface* LoadPicture(const std::string& name);

 private:
  struct Entry {
    bool loaded = false;             // looked for once: what follows is known
    bool picture = false;            // it has a picture file (false: a fallback tile)
    SDL_Surface* surface = nullptr;  // ARGB8888 while decoded; null for a fallback tile
    SDL_Texture* texture = nullptr;  // made when first drawn as it is
    bool opaque = false;
    int w = 0, h = 0;                // the picture's size
    SDL_Rect solid{0, 0, 0, 0};
    bool uniform = false;            // every pixel `colour`
    SDL_Color colour{0, 0, 0, 0};
    std::uint64_t surfaceUsed = 0, textureUsed = 0;
    std::string id;  // its identity in the picture cache, when there is one
  };
  struct Scaled {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    SDL_Rect solid{0, 0, 0, 0};
    std::uint64_t lastUsed = 0;
  };
  // The entry, looked for once; with `decoded` its picture is in memory (read again if it
  // was dropped).
  Entry& Find(const std::string& name, bool decoded = false);
  SDL_Texture* OwnTexture(Entry& e, const std::string& name);
  SDL_Texture* Upload(SDL_Surface* surface);
  SDL_Texture* Upload(const PictureCache::Copy& copy);
  // The picture file's identity, taken from the read-ahead (with the picture, when it was
  // decoded there) or read from the file; empty when it has none.
  std::string Identify(const std::string& name, SDL_Surface** decoded);

  SDL_Renderer* renderer_;
  std::string artDir_;
  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<std::string, Scaled> scaled_;
  std::uint64_t frame_ = 0;
  int madeThisFrame_ = 0;
  int budget_ = kDefaultResampleBudget;
  int decoded_ = 0;
  bool readable_ = false;
  // Bytes of pixels dropped since the allocator was last asked to hand its free pages back.
  std::size_t released_ = 0;
  static constexpr std::size_t kReleaseBytes = 1 << 20;
  static std::size_t TextureBytes(SDL_Texture* t);
  std::vector<std::string> firstPictures_;
  std::unique_ptr<PictureCache> cache_;
};

}  // namespace platform
