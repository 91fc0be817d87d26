#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/Math.h"
#include "platform/desktop/SpriteLibrary.h"
#include "platform/desktop/TextCache.h"

namespace platform {

class Camera;
class GameObject;
class Image;
class Scene;
class Slider;
class SpriteRenderer;
class Text;

// Colours the renderer chooses itself: what widgets without a picture of their own look like.
struct RenderStyle {
  Color backdrop{0.97f, 0.93f, 0.86f, 1};   // the screen behind the world
  Color letterbox{0.05f, 0.05f, 0.06f, 1};  // the bars around a screen of another shape
  Color sliderTrack{0.10f, 0.08f, 0.12f, 0.35f};
  Color sliderFill{1.00f, 0.78f, 0.25f, 1};
  // A button that cannot be pressed: dimmed, not see-through, so its words keep their contrast.
  Color disabledTint{0.7f, 0.7f, 0.7f, 1};
};

struct RenderStats {
  int sprites = 0;        // world sprites drawn
  int widgets = 0;        // UI images, texts and sliders drawn
  int culled = 0;         // skipped as off screen or clipped away
  int hidden = 0;         // skipped as wholly under an opaque part of the interface
  int direct = 0;         // copied into the target surface by our own code rather than SDL's
  int commands = 0;       // drawing steps the frame holds
  int drawn = 0;          // of those, carried out (only where the frame changed)
  int damagedPixels = 0;  // output pixels drawn again
};

// Where the scene's screen (the camera's pixel size) lands in the output: uniformly scaled
// and centred, with bars on the sides that do not fit.
struct Viewport {
  float x = 0, y = 0, scale = 1;
  float screenW = 1, screenH = 1;
  static Viewport Fit(float screenW, float screenH, int outW, int outH);
  // Screen pixels (y up) to output pixels (y down), and back.
  SDL_FPoint ToOutput(float sx, float sy) const { return {x + sx * scale, y + (screenH - sy) * scale}; }
  Vector2 ToScreen(float ox, float oy) const { return {(ox - x) / scale, screenH - (oy - y) / scale}; }
  SDL_FRect RectToOutput(float sx, float sy, float w, float h) const {
    return {x + sx * scale, y + (screenH - sy - h) * scale, w * scale, h * scale};
  }
};

// Draws a scene with an SDL renderer: the world's sprites through the orthographic camera,
// sorted by layer and order, then each UI canvas back to front, widgets in hierarchy order.
// Knows widgets, not the game: what an object means is the game's business.
class SdlRenderer {
 public:
  // Sprites from `artDir` (empty: every sprite draws as its fallback tile).
  SdlRenderer(SDL_Renderer* renderer, const std::string& artDir);
  SdlRenderer(SDL_Renderer* renderer, std::unique_ptr<SpriteLibrary> sprites);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // One frame onto the renderer's output; the caller presents it (where it keeps its pixels
  // between frames, only the rectangles of Damage()).
  void Draw(Scene& scene);
  // Where the output keeps its pixels from one frame to the next (the software renderer's
  // surface), each frame is written down first and compared with the frame before: only the
  // rectangles where the two differ are drawn again, and none when nothing changed. The
  // picture is the same as a whole frame's. On by default with a target surface.
  void SetDamageTracking(bool on) { tracking_ = on; }
  bool DamageTracking() const { return tracking_ && target_ != nullptr; }
  // The next frame is drawn whole (the output lost its pixels, or something else drew there).
  void Invalidate() { invalid_ = true; }
  // The rectangles the last Draw drew, in output pixels: empty when nothing changed, the whole
  // output when the frame was drawn whole.
  const std::vector<SDL_Rect>& Damage() const { return damage_; }
  // Where the scene's screen is in the current output.
  Viewport CurrentViewport(const Camera& camera) const;
  // For a single picture (a screenshot) rather than a stream of frames: every picture is
  // resampled to its drawn size and every text rasterised at its exact size at once.
  void SetStill(bool still);

  RenderStyle& style() { return style_; }
  const RenderStats& stats() const { return stats_; }
  SpriteLibrary& sprites() { return *sprites_; }
  TextCache& texts() { return *texts_; }
  SDL_Renderer* sdl() const { return renderer_; }
  // The software renderer does not filter when it scales; pictures are then resampled to
  // the size they are drawn at.
  bool software() const { return software_; }
  // The surface the software renderer draws into (the window's, or a picture's), so that
  // translucent panels (a popup's shade over the whole screen) are blended there directly,
  // several times faster than SDL blends them. Without it SDL does all the drawing.
  void SetTargetSurface(std::function<SDL_Surface*()> target) { target_ = std::move(target); }
  // In software, leave out what lies wholly under an opaque part of the interface still to be
  // drawn (on by default; the picture is the same either way).
  void SetOcclusion(bool on) { occlusion_ = on; }
  // Whether 1:1 copies are put into the target surface here rather than by SDL (on by itself
  // where the software renderer's textures can be read; off to compare against SDL's own).
  void SetDirectCopy(bool on) { direct_ = on && readable_; }
  // `rect` of a 32-bit surface blended towards `colour` (its alpha the strength) in place:
  // what a translucent fill does, for every pixel format of four bytes.
  static void BlendRect(SDL_Surface* surface, SDL_Rect rect, SDL_Color colour);
  // `n` ARGB8888 pixels blended over `dst` (ARGB8888 or XRGB8888): what SDL's blending does to
  // a picture drawn 1:1, several pixels at a time.
  static void BlendRow(const std::uint32_t* src, std::uint32_t* dst, int n);

 private:
  struct Clip {
    float x0, y0, x1, y1;  // output pixels
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    bool Overlaps(const SDL_FRect& r) const { return r.x < x1 && r.x + r.w > x0 && r.y < y1 && r.y + r.h > y0; }
    Clip Intersect(const SDL_FRect& r) const;
  };

  // Opaque parts of the interface drawn over what comes before them (a popup's panel over
  // its shade and the board): in software, what lies wholly under one is not drawn at all.
  struct Occluder {
    const GameObject* obj;
    SDL_FRect rect;  // output pixels
    bool passed;     // drawn already: it hides nothing drawn after it
  };
  void CollectOccluders(const std::vector<GameObject*>& layers);
  void CollectOccluders(GameObject* obj, Color tint, bool isLayerRoot);
  void PassOccluder(const GameObject* obj);
  // The occluder still to be drawn that hides `r` whole, or null.
  const Occluder* HiddenBy(const SDL_FRect& r) const;
  // The occluder still to be drawn that covers most of `r`, or null.
  const Occluder* LargestOver(const SDL_FRect& r) const;
  void DrawWorld(Scene& scene);
  void DrawLayer(GameObject* layer);
  void DrawTree(GameObject* obj, Color tint, Clip clip, bool isLayerRoot, float baseScale);
  void DrawImage(const Image& image, const SDL_FRect& dst, Color tint);
  void DrawText(const Text& text, const SDL_FRect& dst, Color tint, float baseScale);
  // A one-line text with coloured parts; false when it cannot be drawn that way.
  bool DrawRichLine(const Text& text, const SDL_FRect& dst, Color c, Color tint, float exact, int px, int rasterPx);
  void DrawSlider(const Slider& slider, const SDL_FRect& dst, Color tint, bool hasTrackImage);
  void DrawPicture(const void* who, const std::string& sprite, SDL_FRect dst, Color c, double angle,
                   SDL_RendererFlip flip);
  void CopyAroundSolid(const SpriteLibrary::Pick& pick, const SDL_FRect& dst);
  // A copy made for its drawn size (alpha in its pixels, no modulation) put at output (x, y)
  // straight into the target surface; false when that cannot be done here.
  bool DirectCopy(const SpriteLibrary::Pick& pick, int x, int y);
  void DrawRadial(SDL_Texture* texture, const SDL_FRect& dst, float amount, Color c);
  void FillRect(const SDL_FRect& r, Color c);
  // A translucent fill blended straight into the target surface; false when there is none.
  bool BlendIntoTarget(const SDL_FRect& r, Color c);
  void FillPill(const SDL_FRect& r, Color c);
  void ApplyClip(const Clip& c);

  // A step of drawing, written down as the frame is walked and carried out afterwards, inside
  // the rectangles that changed. Everything a frame draws goes through Emit (EmitCopy, …): a
  // call straight to SDL while the frame is walked would be painted over by the steps after.
  struct Command {
    enum class Kind : std::uint8_t { Copy, CopyEx, Fill, Geometry, Direct, Blend };
    Kind kind = Kind::Copy;
    SDL_Texture* texture = nullptr;
    bool hasSrc = false;
    SDL_Rect src{};
    SDL_FRect dst{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color colour{255, 255, 255, 255};  // the texture's modulation, or the fill's colour
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_Rect clip{};
    SDL_Rect bounds{};  // the pixels it may touch (inside clip)
    // Drawn inside a smaller clip, each of its pixels comes out as drawn whole: not so for
    // SDL's scaled and turned copies, whose sampling starts at the clip's edge.
    bool exact = true;
    int vertices = -1, count = 0;  // Geometry: where its vertices and indices are kept
    SpriteLibrary::Pick pick;      // Direct: the copy, put at (x, y), leaving out `hole`
    int x = 0, y = 0;
    SDL_Rect hole{};
    std::uint64_t key = 0;
  };
  void Emit(Command c);
  void EmitCopy(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst);
  void EmitCopyEx(SDL_Texture* t, const SDL_FRect& dst, double angle, SDL_RendererFlip flip);
  void Execute(const Command& c, const SDL_Rect& within);
  bool ExecuteDirect(const Command& c, const SDL_Rect& clip);
  // Which rectangles of the output differ from the frame before.
  void FindDamage(int outW, int outH);
  std::uint64_t Serial(SDL_Texture* t);
  // A picture texture ready to draw at w × h in colour c (blend mode and modulation set).
  // The software renderer scales and tints slowly, so there it is a copy made for that size
  // and tint once they have held still for a couple of frames (a tween in flight would
  // otherwise cost a new copy every frame).
  // With `window`, only that part of the w × h picture drawn at output (x, y) is wanted.
  SpriteLibrary::Pick Prepare(const void* who, const std::string& sprite, int w, int h, Color c,
                              const SDL_Rect* window = nullptr, int x = 0, int y = 0);
  enum class Motion { Still, Resizing, Recolouring };
  // How a drawer's size and colour compare with the frames before.
  Motion Track(const void* who, int w, int h, std::uint32_t colour);
  // Whether a drawer stood at output (x, y) for the frames before too; after Track.
  bool Placed(const void* who, int x, int y);
  bool Settled(const void* who, int w, int h, std::uint32_t colour) {
    return Track(who, w, h, colour) == Motion::Still;
  }
  SDL_Texture* Disc(int diameter);

  SDL_Renderer* renderer_;
  bool software_ = false;
  bool still_ = false;
  std::unique_ptr<SpriteLibrary> sprites_;
  std::unique_ptr<TextCache> texts_;
  RenderStyle style_;
  RenderStats stats_;
  Viewport vp_;
  Clip screenClip_{};
  SDL_Rect clip_{};  // the clip rectangle last applied, output pixels
  std::function<SDL_Surface*()> target_;
  std::vector<Occluder> occluders_;
  int pendingOccluders_ = 0;
  bool occlusion_ = true;
  bool readable_ = false;  // the software renderer's textures can be read
  bool direct_ = false;    // and 1:1 copies are drawn here

  struct Seen {
    int w = 0, h = 0;
    std::uint32_t colour = 0;
    int frames = 0;
    int x = 0, y = 0, placed = 0;
  };
  std::unordered_map<const void*, Seen> seen_, seenNext_;
  std::unordered_map<int, SDL_Texture*> discs_;
  std::vector<SDL_Texture*> retired_;  // freed once the frame is drawn

  std::vector<Command> commands_, before_;
  std::vector<SDL_Vertex> vertexStore_;
  std::vector<int> indexStore_;
  std::vector<SDL_Rect> damage_;
  bool tracking_ = true;
  bool invalid_ = true;
  int lastW_ = 0, lastH_ = 0;
  SDL_Surface* lastTarget_ = nullptr;
  std::uintptr_t serials_ = 0;
};

}  // namespace platform
