#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include <SDL.h>

namespace platform {

// The game's pictures by sprite name, for one SDL renderer. A picture is the PNG file
// `<artDir>/<name>.png`, loaded on first use. A name without a picture (or one that cannot be
// read) draws as a soft rounded tile whose colour comes from the name, so every sprite of an
// unfinished art set is still told apart at a glance.
//
// The empty name is a plain white rectangle, for panels that are only a colour.
//
// Renderers that neither filter when they scale nor tint quickly (the software one) ask for
// a copy made for one drawn size and tint; copies not used for a while are dropped at EndFrame.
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
  struct Pick {
    SDL_Texture* texture = nullptr;
    bool exact = false;
    bool opaque = false;
  };
  Pick Made(const std::string& name, int w, int h, SDL_Color tint);
  // The sprite's own texture, to be scaled and tinted by the renderer.
  Pick Own(const std::string& name);
  // Whether the name has a picture of its own (false: it draws as a fallback tile).
  bool HasPicture(const std::string& name);
  // Ages the resampled copies; call once per drawn frame.
  void EndFrame();
  std::size_t ResampledCount() const { return scaled_.size(); }
  // New resampled copies one frame may make; past that the original is handed out, so a
  // burst of new sizes (a whole board zooming) costs a little sharpness instead of a stall.
  static constexpr int kDefaultResampleBudget = 24;
  void SetResampleBudget(int perFrame) { budget_ = perFrame; }
  const std::string& artDir() const { return artDir_; }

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
  static SDL_Surface* Resample(SDL_Surface* src, int w, int h, SDL_Color tint = {255, 255, 255, 255});

 protected:
  // The picture for a name as a surface the library then owns, or null for none.
  virtual SDL_Surface* LoadPicture(const std::string& name);

 private:
  struct Entry {
    SDL_Surface* surface = nullptr;  // ARGB8888; null for a fallback tile
    SDL_Texture* texture = nullptr;
    bool opaque = false;
  };
  struct Scaled {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    std::uint64_t lastUsed = 0;
  };
  Entry& Find(const std::string& name);
  SDL_Texture* Upload(SDL_Surface* surface);

  SDL_Renderer* renderer_;
  std::string artDir_;
  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<std::string, Scaled> scaled_;
  std::uint64_t frame_ = 0;
  int madeThisFrame_ = 0;
  int budget_ = kDefaultResampleBudget;
};

}  // namespace platform
