#include "platform/desktop/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/CanvasScaler.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Presentation.h"
#include "platform/RectTransform.h"
#include "platform/RichText.h"
#include "platform/Scene.h"
#include "platform/ScrollRect.h"
#include "platform/Slider.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"

namespace platform {
namespace {

constexpr float kPi = 3.14159265358979f;

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Clamps before the cast, since converting an out-of-range float to Uint8 is undefined. The added
// half rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

void Modulate(SDL_Texture* t, Color c) {
  SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
  SDL_SetTextureAlphaMod(t, Byte(c.a));
}

// Rounds both edges rather than position and size, so rectangles that share an edge still meet.
// With x = 0.4 and w = 10.3 the right edge 10.7 becomes 11, just where a neighbour starting at
// 10.7 begins.
SDL_FRect Snap(SDL_FRect r) {
  float x0 = std::round(r.x), y0 = std::round(r.y);
  return {x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0};
}

// A rectangle with a negative width or height (a mirrored object) as a normal one.
SDL_FRect Normalised(SDL_FRect r) {
  if (r.w < 0) {
    r.x += r.w;
    r.w = -r.w;
  }
  if (r.h < 0) {
    r.y += r.h;
    r.h = -r.h;
  }
  return r;
}

// Makes a white disc whose alpha holds the shape, so Modulate can give it any colour later. The
// caller owns the texture; null means the surface or the texture could not be made.
SDL_Texture* MakeDisc(SDL_Renderer* renderer, int d) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, d, d, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  float r = static_cast<float>(d) / 2;
  SDL_LockSurface(s);
  for (int y = 0; y < d; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < d; ++x) {
      float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
      // Coverage falls from 1 to 0 across one pixel around the radius, which smooths the rim. For
      // d = 4 the corner pixel's centre is 2.12 from the middle, so cover is 2 - 2.12 + 0.5 = 0.38
      // and alpha 97.
      float cover = std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
      row[x] = (static_cast<std::uint32_t>(cover * 255.0f + 0.5f) << 24) | 0x00FFFFFFu;
    }
  }
  SDL_UnlockSurface(s);
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
  SDL_FreeSurface(s);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  return t;
}

// The nearest size on a ladder of steps 4 % apart.
int LadderSize(int px) {
  if (px <= 8) return std::max(1, px);
  constexpr double kStep = 0.0392207131532813;  // ln 1.04
  double rung = std::round(std::log(static_cast<double>(px)) / kStep);
  return std::max(1, static_cast<int>(std::lround(std::exp(rung * kStep))));
}

// The pixels a rectangle of output coordinates may touch, whole pixels outward.
SDL_Rect Outward(const SDL_FRect& r) {
  SDL_Rect o{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)), 0, 0};
  o.w = std::max(0, static_cast<int>(std::ceil(r.x + r.w)) - o.x);
  o.h = std::max(0, static_cast<int>(std::ceil(r.y + r.h)) - o.y);
  return o;
}

SDL_Rect Meet(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r{};
  if (!SDL_IntersectRect(&a, &b, &r)) return {0, 0, 0, 0};
  return r;
}

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
  return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
         b.y < a.y + a.h;
}

SDL_Rect Join(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r;
  SDL_UnionRect(&a, &b, &r);
  return r;
}

long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

struct Hasher {
  std::uint64_t h = 1469598103934665603ull;
  template <typename T>
  void Add(const T& v) {
    const auto* b = reinterpret_cast<const unsigned char*>(&v);
    for (std::size_t i = 0; i < sizeof v; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
};

// Starts at the parent; the object's own flag is left to DrawTree.
bool AncestorsActive(const GameObject* obj) {
  for (const GameObject* o = obj->parent(); o; o = o->parent())
    if (!o->activeSelf()) return false;
  return true;
}

}  // namespace

// The smaller ratio wins, so the whole screen fits and the spare room is split evenly. A 1080x1920
// screen in a 1000x1000 output gets scale 0.52 and bars 218.75 wide on the left and right.
Viewport Viewport::Fit(float screenW, float screenH, int outW, int outH) {
  Viewport v;
  v.screenW = screenW > 0 ? screenW : 1;
  v.screenH = screenH > 0 ? screenH : 1;
  v.scale = std::min(static_cast<float>(outW) / v.screenW, static_cast<float>(outH) / v.screenH);
  // Written as a negated test so NaN is caught along with zero, as when the output has no size.
  // ToScreen divides by the scale, so it must never be 0.
  if (!(v.scale > 0)) v.scale = 1;
  v.x = (static_cast<float>(outW) - v.screenW * v.scale) / 2;
  v.y = (static_cast<float>(outH) - v.screenH * v.scale) / 2;
  return v;
}

// Rectangles that do not meet give a clip with its edges crossed, which Empty() reports; callers
// test that before drawing.
SdlRenderer::Clip SdlRenderer::Clip::Intersect(const SDL_FRect& r) const {
  SDL_FRect n = Normalised(r);
  return {std::max(x0, n.x), std::max(y0, n.y), std::min(x1, n.x + n.w), std::min(y1, n.y + n.h)};
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const std::string& artDir)
    : SdlRenderer(renderer, std::make_unique<SpriteLibrary>(renderer, artDir)) {}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::unique_ptr<SpriteLibrary> sprites)
    : renderer_(renderer), sprites_(std::move(sprites)), texts_(std::make_unique<TextCache>(renderer)) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  if (software_) {
    // Whether a locked texture shows its own pixels (it does in SDL's software renderer,
    // where a texture is a surface; asked rather than assumed).
    const std::uint32_t probe[2] = {0x12345678u, 0x9ABCDEF0u};
    if (SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 2, 1)) {
      void* pixels = nullptr;
      int pitch = 0;
      if (SDL_UpdateTexture(t, nullptr, probe, 8) == 0 && SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0) {
        readable_ = direct_ = std::memcmp(pixels, probe, sizeof probe) == 0;
        SDL_UnlockTexture(t);
      }
      SDL_DestroyTexture(t);
    }
    sprites_->SetReadable(readable_);
  }
}

// The discs are the only textures destroyed directly here, while the SDL renderer they belong to
// still exists.
SdlRenderer::~SdlRenderer() {
  for (auto& [d, t] : discs_)
    if (t) SDL_DestroyTexture(t);
}

Viewport SdlRenderer::CurrentViewport(const Camera& camera) const {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  return Viewport::Fit(camera.pixelWidth, camera.pixelHeight, ow, oh);
}

// Track answers Still at once in this mode, so the very first frame asks for copies at final size;
// the raised budget lets that one frame resample far more pictures than a normal one.
void SdlRenderer::SetStill(bool still) {
  still_ = still;
  sprites_->SetResampleBudget(still ? 1 << 30 : SpriteLibrary::kDefaultResampleBudget);
}

void SdlRenderer::Draw(Scene& scene) {
  stats_ = {};
  vp_ = CurrentViewport(scene.mainCamera());
  commands_.clear();
  vertexStore_.clear();
  indexStore_.clear();
  screenClip_ = {vp_.x, vp_.y, vp_.x + vp_.screenW * vp_.scale, vp_.y + vp_.screenH * vp_.scale};
  // The bars around the screen, then the screen: each pixel written once.
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  clip_ = {0, 0, ow, oh};
  Color bars{style_.letterbox.r, style_.letterbox.g, style_.letterbox.b, 1};
  float fw = static_cast<float>(ow), fh = static_cast<float>(oh);
  FillRect({0, 0, fw, screenClip_.y0}, bars);
  FillRect({0, screenClip_.y1, fw, fh - screenClip_.y1}, bars);
  FillRect({0, screenClip_.y0, screenClip_.x0, screenClip_.y1 - screenClip_.y0}, bars);
  FillRect({screenClip_.x1, screenClip_.y0, fw - screenClip_.x1, screenClip_.y1 - screenClip_.y0}, bars);
  ApplyClip(screenClip_);

  auto layers = CanvasesInDrawOrder(scene);
  CollectOccluders(layers);
  DrawWorld(scene);
  for (GameObject* layer : layers) DrawLayer(layer);
  occluders_.clear();

  // Carried out only inside what changed since the frame before.
  FindDamage(ow, oh);
  for (const SDL_Rect& d : damage_) {
    stats_.damagedPixels += static_cast<int>(Area(d));
    for (const Command& c : commands_)
      if (Overlap(c.bounds, d)) {
        Execute(c, d);
        ++stats_.drawn;
      }
  }
  stats_.commands = static_cast<int>(commands_.size());
  before_.swap(commands_);
  commands_.clear();
  for (SDL_Texture* t : retired_) SDL_DestroyTexture(t);
  retired_.clear();

  SDL_RenderSetClipRect(renderer_, nullptr);
  sprites_->EndFrame();
  texts_->EndFrame();
  seen_.swap(seenNext_);
  seenNext_.clear();
}

void SdlRenderer::DrawWorld(Scene& scene) {
  Camera& cam = scene.mainCamera();
  if (cam.orthographicSize <= 0) {
    Color backdrop = style_.backdrop;
    backdrop.a = 1;
    FillRect({screenClip_.x0, screenClip_.y0, screenClip_.x1 - screenClip_.x0, screenClip_.y1 - screenClip_.y0},
             backdrop);
    return;
  }
  float ppu = cam.pixelHeight / (2 * cam.orthographicSize);
  struct Item {
    float layer;
    int order;
    SpriteRenderer* sr;
  };
  std::vector<Item> items;
  for (auto* sr : scene.FindObjectsOfType<SpriteRenderer>())
    if (sr->enabled() && !sr->sprite.empty() && sr->color.a > 0)
      items.push_back({scene.SortingLayerRank(sr->sortingLayerName), sr->sortingOrder, sr});
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
  // The screen behind the world, unless the world's first picture is opaque and covers it all
  // (the board's backdrop): then each pixel is written once.
  bool covered = false;
  if (!items.empty()) {
    SpriteRenderer& first = *items.front().sr;
    Transform& t = first.transform();
    Vector3 s = t.lossyScale();
    float w = first.size.x * std::abs(s.x) * ppu, h = first.size.y * std::abs(s.y) * ppu;
    Vector3 sc = cam.WorldToScreenPoint(t.position());
    SDL_FRect r = Snap(vp_.RectToOutput(sc.x - w / 2, sc.y - h / 2, w, h));
    bool upright = true;
    for (Transform* p = &t; p; p = p->parent()) upright = upright && std::fmod(p->localEulerAngles().z, 360.0f) == 0;
    covered = upright && first.color.a >= 1 && sprites_->Opaque(first.sprite) && r.x <= screenClip_.x0 &&
              r.y <= screenClip_.y0 && r.x + r.w >= screenClip_.x1 && r.y + r.h >= screenClip_.y1;
  }
  if (!covered) {
    Color backdrop = style_.backdrop;
    backdrop.a = 1;
    FillRect({screenClip_.x0, screenClip_.y0, screenClip_.x1 - screenClip_.x0, screenClip_.y1 - screenClip_.y0},
             backdrop);
  }
  for (const Item& it : items) {
    SpriteRenderer& sr = *it.sr;
    Transform& t = sr.transform();
    Vector3 pos = t.position();
    Vector3 s = t.lossyScale();
    float w = sr.size.x * std::abs(s.x) * ppu, h = sr.size.y * std::abs(s.y) * ppu;
    if (w <= 0 || h <= 0) continue;
    Vector3 sc = cam.WorldToScreenPoint(pos);
    SDL_FRect dst = vp_.RectToOutput(sc.x - w / 2, sc.y - h / 2, w, h);
    double angle = 0;
    for (Transform* p = &t; p; p = p->parent()) angle -= p->localEulerAngles().z;
    angle = std::fmod(angle, 360.0);
    SDL_FRect bounds = dst;
    if (angle != 0) {  // a turned sprite reaches as far as its diagonal
      float r = std::sqrt(dst.w * dst.w + dst.h * dst.h) / 2;
      bounds = {dst.x + dst.w / 2 - r, dst.y + dst.h / 2 - r, 2 * r, 2 * r};
    }
    if (!screenClip_.Overlaps(bounds)) {
      ++stats_.culled;
      continue;
    }
    if (HiddenBy(bounds)) {
      ++stats_.hidden;
      continue;
    }
    int flip = SDL_FLIP_NONE;
    if (s.x < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (s.y < 0) flip |= SDL_FLIP_VERTICAL;
    DrawPicture(&sr, Presentation::Shown(sr.sprite), dst, sr.color, angle, static_cast<SDL_RendererFlip>(flip));
    ++stats_.sprites;
  }
}

void SdlRenderer::CollectOccluders(const std::vector<GameObject*>& layers) {
  occluders_.clear();
  pendingOccluders_ = 0;
  if (!software_ || !occlusion_) return;
  for (GameObject* layer : layers) {
    if (!AncestorsActive(layer)) continue;
    bool scrolled = false;  // a list's edges cut what it holds: nothing there hides anything
    for (GameObject* o = layer->parent(); o && !scrolled; o = o->parent())
      scrolled = o->GetComponent<ScrollRect>() != nullptr;
    if (!scrolled) CollectOccluders(layer, Color::White(), true);
  }
  pendingOccluders_ = static_cast<int>(occluders_.size());
}

void SdlRenderer::CollectOccluders(GameObject* obj, Color tint, bool isLayerRoot) {
  // The same objects DrawTree draws, and the same tint: a disabled button is translucent.
  if (!obj->activeSelf() || obj->IsDestroyed()) return;
  if (!isLayerRoot && IsOverrideCanvas(obj)) return;
  auto* rect = obj->GetComponent<RectTransform>();
  if (!rect) {
    for (GameObject* child : obj->children()) CollectOccluders(child, tint, false);
    return;
  }
  const Image* image = nullptr;
  for (auto& c : obj->components()) {
    if (c->IsDestroyed() || !c->enabled()) continue;
    switch (c->widget()) {
      case Component::Widget::Button:
        if (!static_cast<Button*>(c.get())->interactable) tint = Mul(tint, style_.disabledTint);
        break;
      case Component::Widget::ScrollRect: return;  // a list's content is clipped: none of it counts
      case Component::Widget::Image:
        if (!image) image = static_cast<Image*>(c.get());
        break;
      default: break;
    }
  }
  SDL_FRect solid{0, 0, 1, 1};
  SDL_Color one{255, 255, 255, 255};
  // Only a picture drawn upright covers its rectangle (a spinner turns).
  bool whole = image && (image->fillMethod == FillMethod::None || image->fillAmount >= 1) &&
               std::fmod(image->transform().localEulerAngles().z, 360.0f) == 0;
  bool plain = whole && (image->sprite.empty() || sprites_->Uniform(image->sprite, &one));
  if (whole && Mul(image->color, tint).a >= 1 &&
      (plain ? one.a == 255 : sprites_->SolidFraction(image->sprite, &solid))) {
    auto b = rect->WorldRect();
    SDL_FRect dst = Normalised(vp_.RectToOutput(b.x, b.y, b.w, b.h));
    // A few pixels in from the scaled edges, for what filtering and rounding soften there.
    const float margin = plain ? 1 : 3;
    SDL_FRect r{dst.x + solid.x * dst.w + margin, dst.y + solid.y * dst.h + margin, solid.w * dst.w - 2 * margin,
                solid.h * dst.h - 2 * margin};
    if (r.w >= 32 && r.h >= 32) occluders_.push_back({obj, r, false});
  }
  for (GameObject* child : obj->children()) CollectOccluders(child, tint, false);
}

void SdlRenderer::PassOccluder(const GameObject* obj) {
  if (pendingOccluders_ == 0) return;
  for (Occluder& o : occluders_)
    if (o.obj == obj && !o.passed) {
      o.passed = true;
      --pendingOccluders_;
    }
}

const SdlRenderer::Occluder* SdlRenderer::HiddenBy(const SDL_FRect& r) const {
  if (pendingOccluders_ == 0) return nullptr;
  for (const Occluder& o : occluders_)
    if (!o.passed && r.x >= o.rect.x && r.y >= o.rect.y && r.x + r.w <= o.rect.x + o.rect.w &&
        r.y + r.h <= o.rect.y + o.rect.h)
      return &o;
  return nullptr;
}

const SdlRenderer::Occluder* SdlRenderer::LargestOver(const SDL_FRect& r) const {
  if (pendingOccluders_ == 0) return nullptr;
  const Occluder* best = nullptr;
  float bestArea = 0;
  for (const Occluder& o : occluders_) {
    if (o.passed) continue;
    float w = std::min(r.x + r.w, o.rect.x + o.rect.w) - std::max(r.x, o.rect.x);
    float h = std::min(r.y + r.h, o.rect.y + o.rect.h) - std::max(r.y, o.rect.y);
    if (w > 0 && h > 0 && w * h > bestArea) best = &o, bestArea = w * h;
  }
  return best;
}

// Draws one canvas as a root of its own. As the walk starts below the ancestors, their active
// flags and scroll clips have to be gathered here first.
void SdlRenderer::DrawLayer(GameObject* layer) {
  if (!AncestorsActive(layer)) return;
  // A layer nested in a scrolling list is still cut by the list's edges.
  Clip clip = screenClip_;
  for (GameObject* o = layer->parent(); o; o = o->parent()) {
    auto* rect = o->GetComponent<RectTransform>();
    if (!rect || !o->GetComponent<ScrollRect>()) continue;
    auto b = rect->WorldRect();
    clip = clip.Intersect(vp_.RectToOutput(b.x, b.y, b.w, b.h));
  }
  if (clip.Empty()) return;
  ApplyClip(clip);
  // The canvas's own scale gives the resting size of its texts; DrawText compares each text's
  // current scale with it to notice an animation.
  float baseScale = std::abs(layer->transform().lossyScale().y);
  DrawTree(layer, Color::White(), clip, true, baseScale);
  ApplyClip(screenClip_);
}

void SdlRenderer::DrawTree(GameObject* obj, Color tint, Clip clip, bool isLayerRoot, float baseScale) {
  if (!obj->activeSelf() || obj->IsDestroyed()) return;
  if (!isLayerRoot && IsOverrideCanvas(obj)) return;  // drawn as a layer of its own
  PassOccluder(obj);
  auto* rect = obj->GetComponent<RectTransform>();
  SDL_FRect dst{};
  bool scrolls = false;
  if (rect) {
    auto b = rect->WorldRect();
    dst = Normalised(vp_.RectToOutput(b.x, b.y, b.w, b.h));
    bool onScreen = clip.Overlaps(dst);
    if (onScreen && HiddenBy(dst)) {  // wholly under an opaque panel still to come
      onScreen = false;
      ++stats_.hidden;
    }
    bool hasImage = false;
    for (auto& c : obj->components()) {
      if (c->IsDestroyed() || !c->enabled()) continue;
      switch (c->widget()) {
        case Component::Widget::Button:
          if (!static_cast<Button*>(c.get())->interactable) tint = Mul(tint, style_.disabledTint);
          break;
        case Component::Widget::ScrollRect: scrolls = true; break;
        case Component::Widget::Image: hasImage = true; break;
        default: break;
      }
    }
    for (auto& c : obj->components()) {
      if (c->IsDestroyed() || !c->enabled()) continue;
      Component* comp = c.get();
      switch (comp->widget()) {
        case Component::Widget::Image:
          if (onScreen)
            DrawImage(*static_cast<Image*>(comp), dst, tint);
          else
            ++stats_.culled;
          break;
        case Component::Widget::Text: DrawText(*static_cast<Text*>(comp), dst, tint, baseScale); break;
        case Component::Widget::Slider:
          if (onScreen)
            DrawSlider(*static_cast<Slider*>(comp), dst, tint, hasImage);
          else
            ++stats_.culled;
          break;
        default: break;
      }
    }
  }
  Clip inner = scrolls ? clip.Intersect(dst) : clip;
  if (inner.Empty()) return;
  if (scrolls) ApplyClip(inner);
  for (GameObject* child : obj->children()) DrawTree(child, tint, inner, false, baseScale);
  if (scrolls) ApplyClip(clip);
}

void SdlRenderer::DrawImage(const Image& image, const SDL_FRect& dst, Color tint) {
  Color c = Mul(image.color, tint);
  if (c.a <= 0 || dst.w <= 0 || dst.h <= 0) return;
  float f = std::clamp(image.fillAmount, 0.0f, 1.0f);
  FillMethod method = f >= 1 ? FillMethod::None : image.fillMethod;
  if (method != FillMethod::None && f <= 0) return;
  ++stats_.widgets;
  SDL_Color one{255, 255, 255, 255};
  if (method == FillMethod::None && (image.sprite.empty() || sprites_->Uniform(image.sprite, &one))) {
    // A plain panel (or a picture of one colour stretched over it). Opaque, or on the GPU, a
    // fill is cheapest; a translucent one (a popup's shade) is blended straight into the
    // software renderer's surface, or else from a made copy unless its colour is changing (a
    // fade).
    c = Mul(c, {one.r / 255.0f, one.g / 255.0f, one.b / 255.0f, one.a / 255.0f});
    if (c.a <= 0) return;
    SDL_FRect r = software_ ? Snap(dst) : dst;
    Uint8 a = Byte(c.a);
    if (!software_ || a == 255) {
      FillRect(r, c);
      return;
    }
    if (BlendIntoTarget(r, c)) return;
    SDL_Color tint{Byte(c.r), Byte(c.g), Byte(c.b), a};
    std::uint32_t packed = (static_cast<std::uint32_t>(tint.r) << 24) | (static_cast<std::uint32_t>(tint.g) << 16) |
                           (static_cast<std::uint32_t>(tint.b) << 8) | tint.a;
    int w = static_cast<int>(r.w), h = static_cast<int>(r.h);
    SpriteLibrary::Pick pick;
    if (Track(&image, w, h, packed) == Motion::Still) pick = sprites_->Made("", w, h, tint);
    if (!pick.exact) {
      FillRect(r, c);
      return;
    }
    Modulate(pick.texture, Color::White());
    SDL_SetTextureBlendMode(pick.texture, SDL_BLENDMODE_BLEND);
    EmitCopy(pick.texture, nullptr, r);
    return;
  }
  if (method == FillMethod::None) {
    // A picture turned about the axis facing the viewer (a spinner) turns on screen too.
    double angle = std::fmod(-static_cast<double>(image.transform().localEulerAngles().z), 360.0);
    DrawPicture(&image, Presentation::Shown(image.sprite), dst, c, angle, SDL_FLIP_NONE);
    return;
  }
  SDL_FRect r = software_ ? Snap(dst) : dst;
  if (r.w <= 0 || r.h <= 0) return;
  SpriteLibrary::Pick pick =
      Prepare(&image, Presentation::Shown(image.sprite), static_cast<int>(r.w), static_cast<int>(r.h), c);
  if (!pick.texture) return;
  if (method == FillMethod::Radial360) {
    DrawRadial(pick.texture, r, f, pick.exact ? Color::White() : c);
    return;
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(pick.texture, nullptr, nullptr, &tw, &th);
  if (method == FillMethod::Horizontal) {
    SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(static_cast<float>(tw) * f))), th};
    SDL_FRect d{r.x, r.y, r.w * static_cast<float>(src.w) / static_cast<float>(tw), r.h};
    EmitCopy(pick.texture, &src, d);
  } else {
    int sh = std::max(1, static_cast<int>(std::lround(static_cast<float>(th) * f)));
    SDL_Rect src{0, th - sh, tw, sh};
    float dh = r.h * static_cast<float>(sh) / static_cast<float>(th);
    SDL_FRect d{r.x, r.y + r.h - dh, r.w, dh};
    EmitCopy(pick.texture, &src, d);
  }
}

void SdlRenderer::DrawText(const Text& text, const SDL_FRect& dst, Color tint, float baseScale) {
  if (text.text.empty() || text.fontSize <= 0 || baseScale <= 0) return;
  Color c = Mul(text.color, tint);
  if (c.a <= 0) return;
  float lossy = std::abs(text.transform().lossyScale().y);
  if (lossy <= 0) return;
  // Canvas units to output pixels.
  const float unit = lossy * vp_.scale;
  float exact = static_cast<float>(text.fontSize) * unit;
  int truePx = static_cast<int>(std::lround(exact));
  int basePx = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * baseScale * vp_.scale));
  // While its size is changing (a popup growing in) a text is drawn from its resting size
  // rather than rasterised anew every frame.
  int px = (truePx == basePx || Settled(&text, truePx, 0, 0)) ? truePx : basePx;
  if (px < 1) return;
  // High contrast: black or white, whichever the colour is nearer to, ringed in the other; the
  // coloured parts of a rich line give way to it.
  const bool contrast = Presentation::HighContrast();
  Color ring = text.outlineColor;
  if (contrast) {
    const bool light = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b >= 0.5f;
    const Color white{1, 1, 1, c.a}, black{0, 0, 0, c.a};
    c = light ? white : black;
    ring = light ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1};
  }
  float ratio = exact / static_cast<float>(px);
  bool oneToOne = std::abs(ratio - 1) < 0.02f;
  if (oneToOne) ratio = 1;

  // Set in the rectangle at the raster size: wrapped and shrunk as the text asks.
  const TextCache::LayoutRequest req =
      TextCache::RequestFor(text, unit / ratio, dst.w / ratio, dst.h / ratio, Presentation::TextScale(),
                            contrast ? Presentation::ContrastOutline : 0);
  const int outline = req.outline;
  std::string shown = PlainText(text.text);
  int rasterPx = px;
  if (text.wrap || text.shrinkToFit) {
    const TextCache::Layout& layout = texts_->Fit(shown, req);
    shown = layout.text;
    rasterPx = layout.pixelSize;
  }
  // A rich line is set at the size its plain words fit at, as large as a plain text would be.
  if (!contrast && HasRichText(text.text) && shown.find('\n') == std::string::npos &&
      DrawRichLine(text, dst, c, tint, exact, px, rasterPx))
    return;

  auto drawBlock = [&](const TextCache::Block& block, Color colour, float dx, float dy, int grow) {
    float top = dst.y + (dst.h - static_cast<float>(block.height) * ratio) / 2;
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
      const TextCache::Line& l = block.lines[i];
      if (!l.texture) continue;
      // An outline pass is `grow` pixels larger on every side than the text it lies under.
      float lw = static_cast<float>(l.w - 2 * grow) * ratio, lh = static_cast<float>(l.h) * ratio;
      float x = dst.x;
      if (text.alignment == TextAlign::Center)
        x = dst.x + (dst.w - lw) / 2;
      else if (text.alignment == TextAlign::Right)
        x = dst.x + dst.w - lw;
      float y = top + static_cast<float>(i) * static_cast<float>(block.lineSkip) * ratio;
      x += dx - static_cast<float>(grow) * ratio;
      y += dy - static_cast<float>(grow) * ratio;
      SDL_FRect d{x, y, static_cast<float>(l.w) * ratio, lh};
      if (oneToOne) d = {std::round(x), std::round(y), static_cast<float>(l.w), static_cast<float>(l.h)};
      SDL_SetTextureColorMod(l.texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(l.texture, Byte(colour.a));
      EmitCopy(l.texture, nullptr, d);
    }
  };
  auto opaque = [](Color k) { return SDL_Color{Byte(k.r), Byte(k.g), Byte(k.b), 255}; };

  const TextCache::Block* block = texts_->Get(shown, rasterPx, text.bold, opaque(c));
  if (!block) return;
  ++stats_.widgets;
  if (text.HasShadow()) {
    Color sc = text.shadowColor;
    sc.a *= c.a;
    if (const auto* shadow = texts_->Get(shown, rasterPx, text.bold, opaque(sc)))
      drawBlock(*shadow, sc, text.shadowOffset.x * unit, text.shadowOffset.y * unit, 0);
  }
  if (outline > 0) {
    Color oc = ring;
    oc.a *= c.a;
    if (const auto* ring = texts_->Get(shown, rasterPx, text.bold, opaque(oc), outline))
      drawBlock(*ring, oc, 0, 0, outline);
  }
  drawBlock(*block, c, 0, 0, 0);
}

bool SdlRenderer::DrawRichLine(const Text& text, const SDL_FRect& dst, Color c, Color tint, float exact, int px,
                               int rasterPx) {
  // One line of parts in their own colours, set side by side; a text of several lines is
  // drawn in its own colour instead.
  auto spans = ParseRichText(text.text);
  struct Part {
    const TextCache::Line* line;
    Color colour;
    const TextCache::Line* ring;
  };
  std::vector<Part> parts;
  float width = 0, height = 0;
  const float ratio = exact / static_cast<float>(px);
  // The ring of a plain text goes round every part of a rich one too.
  const float unitPx = text.fontSize > 0 ? exact / static_cast<float>(text.fontSize) / ratio : 0;
  const int outline =
      text.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(text.outlineWidth * unitPx))) : 0;
  const Color ringColour = Mul(text.outlineColor, tint);
  for (auto& span : spans) {
    if (span.text.find('\n') != std::string::npos) return false;
    Color sc = span.color ? Mul(*span.color, tint) : c;
    const TextCache::Block* block =
        texts_->Get(span.text, rasterPx, text.bold, {Byte(sc.r), Byte(sc.g), Byte(sc.b), 255});
    if (!block || block->lines.empty()) continue;
    const TextCache::Line& l = block->lines[0];
    const TextCache::Block* ring =
        outline > 0 ? texts_->Get(span.text, rasterPx, text.bold,
                                  {Byte(ringColour.r), Byte(ringColour.g), Byte(ringColour.b), 255}, outline)
                    : nullptr;
    parts.push_back({&l, sc, ring && !ring->lines.empty() ? &ring->lines[0] : nullptr});
    width += static_cast<float>(l.w) * ratio;
    height = std::max(height, static_cast<float>(l.h) * ratio);
  }
  ++stats_.widgets;
  float x = dst.x;
  if (text.alignment == TextAlign::Center)
    x = dst.x + (dst.w - width) / 2;
  else if (text.alignment == TextAlign::Right)
    x = dst.x + dst.w - width;
  const float y = dst.y + (dst.h - height) / 2;
  for (auto& [l, sc, ring] : parts) {
    const float lw = static_cast<float>(l->w) * ratio;
    if (ring && ring->texture) {
      const float grow = static_cast<float>(outline) * ratio;
      SDL_FRect d{x - grow, y - grow, static_cast<float>(ring->w) * ratio, static_cast<float>(ring->h) * ratio};
      SDL_SetTextureAlphaMod(ring->texture, Byte(ringColour.a * c.a));
      EmitCopy(ring->texture, nullptr, d);
    }
    if (l->texture) {
      SDL_FRect d{x, y, lw, static_cast<float>(l->h) * ratio};
      SDL_SetTextureAlphaMod(l->texture, Byte(sc.a * c.a));
      EmitCopy(l->texture, nullptr, d);
    }
    x += lw;
  }
  return true;
}

// The fill sits inside the track with a margin of 14 % of the height, at least 1. A 100x20 slider
// has margin 3 and an inner area of 94x14, so at half value the fill is 47 wide.
void SdlRenderer::DrawSlider(const Slider& slider, const SDL_FRect& dst, Color tint, bool hasTrackImage) {
  if (dst.w <= 0 || dst.h <= 0) return;
  ++stats_.widgets;
  if (!hasTrackImage) FillPill(dst, Mul(style_.sliderTrack, tint));
  float inset = std::max(1.0f, std::round(dst.h * 0.14f));
  SDL_FRect inner{dst.x + inset, dst.y + inset, dst.w - 2 * inset, dst.h - 2 * inset};
  float fw = inner.w * std::clamp(slider.normalizedValue(), 0.0f, 1.0f);
  if (fw >= 1 && inner.h >= 1) FillPill({inner.x, inner.y, fw, inner.h}, Mul(style_.sliderFill, tint));
}

void SdlRenderer::DrawPicture(const void* who, const std::string& sprite, SDL_FRect dst, Color c, double angle,
                              SDL_RendererFlip flip) {
  if (software_) dst = Snap(dst);
  if (dst.w <= 0 || dst.h <= 0) return;
  const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
  SDL_Rect shown{0, 0, w, h};
  if (software_ && angle == 0 && flip == SDL_FLIP_NONE &&
      static_cast<double>(w) * h > 2.0 * static_cast<double>(clip_.w) * clip_.h) {
    // Far larger than what shows of it (the world's backdrop while the camera is close):
    // only the part inside the clip is made, as long as it holds still.
    SDL_Rect at{static_cast<int>(dst.x), static_cast<int>(dst.y), w, h}, visible;
    if (!SDL_IntersectRect(&at, &clip_, &visible)) return;
    shown = {visible.x - at.x, visible.y - at.y, visible.w, visible.h};
  }
  bool windowed = shown.w != w || shown.h != h;
  SpriteLibrary::Pick pick =
      Prepare(who, sprite, w, h, c, windowed ? &shown : nullptr, static_cast<int>(dst.x), static_cast<int>(dst.y));
  if (!pick.texture) return;
  if (windowed) {
    if (!pick.exact) {  // moving or changing: its own picture, scaled by SDL for the moment
      EmitCopy(pick.texture, nullptr, dst);
      return;
    }
    dst = {dst.x + static_cast<float>(shown.x), dst.y + static_cast<float>(shown.y), static_cast<float>(shown.w),
           static_cast<float>(shown.h)};
    if (DirectCopy(pick, static_cast<int>(dst.x), static_cast<int>(dst.y))) return;
    if (!pick.opaque && pick.solid.w > 0)
      CopyAroundSolid(pick, dst);
    else
      EmitCopy(pick.texture, nullptr, dst);
    return;
  }
  if (software_ && pick.exact) {
    // A copy from the size ladder is drawn 1:1 about the same centre: a couple of percent off
    // in size for a frame of motion, but an unscaled copy is several times faster.
    int tw = 0, th = 0;
    SDL_QueryTexture(pick.texture, nullptr, nullptr, &tw, &th);
    float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
    dst = {std::round(cx - static_cast<float>(tw) / 2), std::round(cy - static_cast<float>(th) / 2),
           static_cast<float>(tw), static_cast<float>(th)};
  }
  if (angle == 0 && flip == SDL_FLIP_NONE) {
    if (software_ && pick.exact && DirectCopy(pick, static_cast<int>(dst.x), static_cast<int>(dst.y))) return;
    if (software_ && pick.exact && !pick.opaque && pick.solid.w > 0)
      CopyAroundSolid(pick, dst);
    else
      EmitCopy(pick.texture, nullptr, dst);
  } else {
    EmitCopyEx(pick.texture, dst, angle, flip);
  }
}

bool SdlRenderer::DirectCopy(const SpriteLibrary::Pick& pick, int x, int y) {
  if (!direct_ || !target_) return false;
  SDL_Surface* surface = target_();
  if (!surface) return false;
  const Uint32 format = surface->format->format;
  if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
  Uint32 textureFormat = 0;
  int tw = 0, th = 0;
  if (SDL_QueryTexture(pick.texture, &textureFormat, nullptr, &tw, &th) != 0 ||
      textureFormat != SDL_PIXELFORMAT_ARGB8888)
    return false;
  SDL_Rect at{x, y, tw, th}, whole{0, 0, surface->w, surface->h}, onSurface, r;
  if (!SDL_IntersectRect(&at, &whole, &onSurface) || !SDL_IntersectRect(&onSurface, &clip_, &r)) return true;
  Command cmd;
  cmd.kind = Command::Kind::Direct;
  cmd.texture = pick.texture;
  cmd.pick = pick;
  cmd.x = x;
  cmd.y = y;
  cmd.dst = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(tw), static_cast<float>(th)};
  // What an opaque panel still to come will cover is left out (a backdrop half under a popup).
  SDL_FRect area{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
  if (const Occluder* o = LargestOver(area)) {
    int hx0 = std::max(r.x, static_cast<int>(std::ceil(o->rect.x)));
    int hy0 = std::max(r.y, static_cast<int>(std::ceil(o->rect.y)));
    int hx1 = std::min(r.x + r.w, static_cast<int>(std::floor(o->rect.x + o->rect.w)));
    int hy1 = std::min(r.y + r.h, static_cast<int>(std::floor(o->rect.y + o->rect.h)));
    if (hx1 > hx0 && hy1 > hy0) cmd.hole = {hx0, hy0, hx1 - hx0, hy1 - hy0};
  }
  Emit(cmd);
  ++stats_.direct;
  return true;
}

bool SdlRenderer::ExecuteDirect(const Command& c, const SDL_Rect& clip) {
  SDL_Surface* surface = target_ ? target_() : nullptr;
  if (!surface) return false;
  const SpriteLibrary::Pick& pick = c.pick;
  const int x = c.x, y = c.y;
  SDL_Rect at{x, y, static_cast<int>(c.dst.w), static_cast<int>(c.dst.h)}, whole{0, 0, surface->w, surface->h},
      onSurface, r;
  if (!SDL_IntersectRect(&at, &whole, &onSurface) || !SDL_IntersectRect(&onSurface, &clip, &r)) return true;
  SDL_RenderFlush(renderer_);  // what was drawn before must be in the pixels first
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(pick.texture, nullptr, &pixels, &pitch) != 0) return false;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  const int hx0 = c.hole.x, hy0 = c.hole.y, hx1 = c.hole.x + c.hole.w, hy1 = c.hole.y + c.hole.h;
  // The solid middle, in this draw's own columns, is copied; the rest blended.
  const SDL_Rect& m = pick.solid;
  auto span = [&](const std::uint32_t* src, std::uint32_t* line, int sy, int a, int b) {  // source columns a … b−1
    if (b <= a) return;
    auto dst = [&](int sx) { return line + (x + sx); };  // the surface pixel under source column sx
    if (pick.opaque) {
      std::memcpy(dst(a), src + a, static_cast<std::size_t>(b - a) * 4);
      return;
    }
    const int ma = std::clamp(m.x, a, b), mb = std::clamp(m.x + m.w, a, b);
    if (m.w > 0 && sy >= m.y && sy < m.y + m.h && mb > ma) {
      BlendRow(src + a, dst(a), ma - a);
      std::memcpy(dst(ma), src + ma, static_cast<std::size_t>(mb - ma) * 4);
      BlendRow(src + mb, dst(mb), b - mb);
    } else {
      BlendRow(src + a, dst(a), b - a);
    }
  };
  const int sx0 = r.x - x, sx1 = sx0 + r.w;
  for (int row = r.y; row < r.y + r.h; ++row) {
    const int sy = row - y;
    const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels) + sy * pitch);
    auto* line = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + row * surface->pitch);
    if (c.hole.w > 0 && row >= hy0 && row < hy1) {
      span(src, line, sy, sx0, std::min(sx1, hx0 - x));
      span(src, line, sy, std::max(sx0, hx1 - x), sx1);
    } else {
      span(src, line, sy, sx0, sx1);
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UnlockTexture(pick.texture);
  return true;
}

void SdlRenderer::BlendRow(const std::uint32_t* src, std::uint32_t* dst, int n) {
  // Per byte: (s·a + d·(255−a)) / 255, rounded, with a the source's alpha; for the alpha
  // byte s counts as 255, so the result is a + d·(255−a)/255 as in SDL's blending. The sums
  // stay below 2^16, so eight bytes are worked at once where the processor has 16-bit lanes.
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
  const __m128i c255 = _mm_set1_epi16(255), c128 = _mm_set1_epi16(128);
  const __m128i opaque32 = _mm_set1_epi32(255);
  auto half = [&](__m128i s16, __m128i d16) {
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF);
    __m128i sc = _mm_or_si128(_mm_andnot_si128(alphaLanes, s16), _mm_and_si128(alphaLanes, c255));
    __m128i x =
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(sc, a), _mm_mullo_epi16(d16, _mm_sub_epi16(c255, a))), c128);
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
  };
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i a32 = _mm_srli_epi32(s, 24);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a32, zero)) == 0xFFFF) continue;  // all clear
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a32, opaque32)) == 0xFFFF) {      // all opaque
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i) {
    const std::uint32_t s = src[i], a = s >> 24;
    if (a == 0) continue;
    if (a == 255) {
      dst[i] = s;
      continue;
    }
    const std::uint32_t d = dst[i];
    std::uint32_t out = 0;
    for (int b = 0; b < 4; ++b) {
      const std::uint32_t sb = b == 3 ? 255u : (s >> (8 * b)) & 255u, db = (d >> (8 * b)) & 255u;
      const std::uint32_t x = sb * a + db * (255 - a) + 128;
      out |= (((x + (x >> 8)) >> 8) & 255u) << (8 * b);
    }
    dst[i] = out;
  }
}

void SdlRenderer::CopyAroundSolid(const SpriteLibrary::Pick& pick, const SDL_FRect& dst) {
  // Drawn 1:1: the solid middle is copied, only the edges around it are blended.
  const SDL_Rect& m = pick.solid;
  int tw = 0, th = 0;
  SDL_QueryTexture(pick.texture, nullptr, nullptr, &tw, &th);
  auto part = [&](int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    SDL_Rect src{x, y, w, h};
    SDL_FRect d{dst.x + static_cast<float>(x), dst.y + static_cast<float>(y), static_cast<float>(w),
                static_cast<float>(h)};
    EmitCopy(pick.texture, &src, d);
  };
  part(0, 0, tw, m.y);
  part(0, m.y + m.h, tw, th - m.y - m.h);
  part(0, m.y, m.x, m.h);
  part(m.x + m.w, m.y, tw - m.x - m.w, m.h);
  SDL_SetTextureBlendMode(pick.texture, SDL_BLENDMODE_NONE);
  part(m.x, m.y, m.w, m.h);
  SDL_SetTextureBlendMode(pick.texture, SDL_BLENDMODE_BLEND);
}

SpriteLibrary::Pick SdlRenderer::Prepare(const void* who, const std::string& sprite, int w, int h, Color c,
                                         const SDL_Rect* window, int x, int y) {
  SDL_Color tint{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
  std::uint32_t packed = (static_cast<std::uint32_t>(tint.r) << 24) | (static_cast<std::uint32_t>(tint.g) << 16) |
                         (static_cast<std::uint32_t>(tint.b) << 8) | tint.a;
  SpriteLibrary::Pick pick;
  if (!software_) {
    // The GPU scales and tints pictures well; fallback tiles are drawn afresh for their size
    // so their corners stay round.
    pick = sprites_->Own(sprite);
    if (!sprites_->HasPicture(sprite)) {
      Motion m = Track(who, w, h, 0);
      if (m == Motion::Still)
        pick = sprites_->Made(sprite, w, h, {255, 255, 255, 255});
      else if (m == Motion::Resizing)
        pick = sprites_->Made(sprite, LadderSize(w), LadderSize(h), {255, 255, 255, 255});
      pick.exact = false;  // the tint is still the GPU's to apply
    }
  } else if (window) {
    // A part is only worth making while the whole stands still: moving, each frame would
    // show another part.
    bool still = Track(who, w, h, packed) == Motion::Still;
    if (Placed(who, x, y) && still)
      pick = sprites_->Made(sprite, w, h, tint, window);
    else
      pick = sprites_->Own(sprite);
  } else {
    switch (Track(who, w, h, packed)) {
      case Motion::Still: pick = sprites_->Made(sprite, w, h, tint); break;
      // Growing or shrinking (a pet breathing, a popup opening): from copies at sizes on a
      // ladder a few percent apart, which the frames of the motion share.
      case Motion::Resizing: pick = sprites_->Made(sprite, LadderSize(w), LadderSize(h), tint); break;
      // Fading: each frame has a new colour, so no copy would be used twice.
      case Motion::Recolouring: pick = sprites_->Own(sprite); break;
    }
  }
  if (!pick.texture) return pick;
  if (pick.exact)
    Modulate(pick.texture, Color::White());
  else
    Modulate(pick.texture, c);
  // An opaque picture drawn at full strength is a plain copy, much cheaper than a blend.
  bool copy = pick.opaque && (pick.exact || tint.a == 255);
  SDL_SetTextureBlendMode(pick.texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return pick;
}

bool SdlRenderer::Placed(const void* who, int x, int y) {
  // After Track, which has made this frame's entry. Seen for the first time, it counts as in
  // place, as Track counts it as holding still: a start draws its first frame from copies.
  auto before = seen_.find(who);
  Seen& now = seenNext_[who];
  now.x = x;
  now.y = y;
  if (before == seen_.end())
    now.placed = 2;
  else
    now.placed = before->second.x == x && before->second.y == y ? before->second.placed + 1 : 0;
  return still_ || now.placed >= 2;
}

SdlRenderer::Motion SdlRenderer::Track(const void* who, int w, int h, std::uint32_t colour) {
  // Seen for the first time, a drawer counts as holding still: most do (the whole screen at
  // a start), and the one extra copy a tween's first frame costs is cheaper than making every
  // picture of a start twice.
  int frames = 2;
  bool recoloured = false;
  auto it = seen_.find(who);
  if (it != seen_.end()) {
    frames = 0;
    recoloured = it->second.colour != colour;
    if (!recoloured && it->second.w == w && it->second.h == h) frames = it->second.frames + 1;
  }
  seenNext_[who] = {w, h, colour, frames};
  if (still_ || frames >= 2) return Motion::Still;
  return recoloured ? Motion::Recolouring : Motion::Resizing;
}

void SdlRenderer::DrawRadial(SDL_Texture* texture, const SDL_FRect& r, float amount, Color c) {
  // Clockwise from twelve o'clock. The rectangle's edges are straight, so a fan through the
  // corners the sweep passes is exact.
  float hw = r.w / 2, hh = r.h / 2;
  float cx = r.x + hw, cy = r.y + hh;
  float end = amount * 2 * kPi;
  float corner = std::atan2(hw, hh);
  float stops[6];
  int n = 0;
  stops[n++] = 0;
  for (float a : {corner, kPi - corner, kPi + corner, 2 * kPi - corner})
    if (a < end) stops[n++] = a;
  stops[n++] = end;
  SDL_Color col{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
  SDL_Vertex v[7];
  v[0] = {{cx, cy}, col, {0.5f, 0.5f}};
  for (int i = 0; i < n; ++i) {
    float dx = std::sin(stops[i]), dy = -std::cos(stops[i]);
    float s = 1e9f;
    if (std::abs(dx) > 1e-6f) s = std::min(s, hw / std::abs(dx));
    if (std::abs(dy) > 1e-6f) s = std::min(s, hh / std::abs(dy));
    float px = cx + dx * s, py = cy + dy * s;
    v[i + 1] = {{px, py}, col, {(px - r.x) / r.w, (py - r.y) / r.h}};
  }
  int idx[15];
  int m = 0;
  for (int i = 1; i < n; ++i) {
    idx[m++] = 0;
    idx[m++] = i;
    idx[m++] = i + 1;
  }
  if (texture) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  Command cmd;
  cmd.kind = Command::Kind::Geometry;
  cmd.texture = texture;
  cmd.exact = false;
  cmd.blend = SDL_BLENDMODE_BLEND;  // the vertices' colour carries the tint and its strength
  cmd.dst = r;
  cmd.vertices = static_cast<int>(vertexStore_.size());
  cmd.x = static_cast<int>(indexStore_.size());  // where its indices start
  cmd.y = n + 1;                                 // how many vertices
  cmd.count = m;
  vertexStore_.insert(vertexStore_.end(), v, v + n + 1);
  indexStore_.insert(indexStore_.end(), idx, idx + m);
  Emit(cmd);
}

void SdlRenderer::FillRect(const SDL_FRect& r, Color c) {
  if (r.w <= 0 || r.h <= 0 || c.a <= 0) return;
  Uint8 a = Byte(c.a);
  Command cmd;
  cmd.kind = Command::Kind::Fill;
  cmd.dst = r;
  cmd.colour = {Byte(c.r), Byte(c.g), Byte(c.b), a};
  // An opaque fill needs no blending, which the software renderer does slowly.
  cmd.blend = a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  Emit(cmd);
}

bool SdlRenderer::BlendIntoTarget(const SDL_FRect& r, Color c) {
  if (!target_) return false;
  SDL_Surface* surface = target_();
  if (!surface || surface->format->BytesPerPixel != 4) return false;
  SDL_Rect area{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
  SDL_Rect clipped;
  if (!SDL_IntersectRect(&area, &clip_, &clipped)) return true;
  SDL_Color colour{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
  auto BlendRect = [&](SDL_Surface*, SDL_Rect part, SDL_Color k) {
    if (part.w <= 0 || part.h <= 0) return;
    Command cmd;
    cmd.kind = Command::Kind::Blend;
    cmd.colour = k;
    cmd.dst = {static_cast<float>(part.x), static_cast<float>(part.y), static_cast<float>(part.w),
               static_cast<float>(part.h)};
    Emit(cmd);
  };
  SDL_FRect under{static_cast<float>(clipped.x), static_cast<float>(clipped.y), static_cast<float>(clipped.w),
                  static_cast<float>(clipped.h)};
  if (const Occluder* o = LargestOver(under)) {
    // The shade under a panel still to come is not blended: only the frame around it.
    int x0 = std::max(clipped.x, static_cast<int>(std::ceil(o->rect.x)));
    int y0 = std::max(clipped.y, static_cast<int>(std::ceil(o->rect.y)));
    int x1 = std::min(clipped.x + clipped.w, static_cast<int>(std::floor(o->rect.x + o->rect.w)));
    int y1 = std::min(clipped.y + clipped.h, static_cast<int>(std::floor(o->rect.y + o->rect.h)));
    if (x1 > x0 && y1 > y0) {
      BlendRect(surface, {clipped.x, clipped.y, clipped.w, y0 - clipped.y}, colour);
      BlendRect(surface, {clipped.x, y1, clipped.w, clipped.y + clipped.h - y1}, colour);
      BlendRect(surface, {clipped.x, y0, x0 - clipped.x, y1 - y0}, colour);
      BlendRect(surface, {x1, y0, clipped.x + clipped.w - x1, y1 - y0}, colour);
      return true;
    }
  }
  BlendRect(surface, clipped, colour);
  return true;
}

void SdlRenderer::BlendRect(SDL_Surface* surface, SDL_Rect rect, SDL_Color colour) {
  if (!surface || surface->format->BytesPerPixel != 4 || colour.a == 0 || rect.w <= 0 || rect.h <= 0) return;
  SDL_Rect whole{0, 0, surface->w, surface->h}, r;
  if (!SDL_IntersectRect(&rect, &whole, &r)) return;
  // Per byte: (d·(255−a) + c·a) / 255, rounded. The colour's own alpha byte is 255, so an
  // opaque picture stays opaque, as SDL's blending keeps it. Every sum stays below 2^16, so
  // eight bytes are worked at once in 16-bit lanes where the processor has them.
  const std::uint32_t packed = SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, 255);
  const std::uint16_t keep = static_cast<std::uint16_t>(255 - colour.a);
  std::uint16_t add[4];
  for (int b = 0; b < 4; ++b) add[b] = static_cast<std::uint16_t>(((packed >> (8 * b)) & 255u) * colour.a + 128);
  auto one = [&](std::uint32_t d) {
    std::uint32_t out = 0;
    for (int b = 0; b < 4; ++b) {
      std::uint32_t x = ((d >> (8 * b)) & 255u) * keep + add[b];
      out |= (((x + (x >> 8)) >> 8) & 255u) << (8 * b);
    }
    return out;
  };
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
#if defined(__SSE2__)
  const __m128i vkeep = _mm_set1_epi16(static_cast<short>(keep));
  const __m128i vadd = _mm_setr_epi16(
      static_cast<short>(add[0]), static_cast<short>(add[1]), static_cast<short>(add[2]), static_cast<short>(add[3]),
      static_cast<short>(add[0]), static_cast<short>(add[1]), static_cast<short>(add[2]), static_cast<short>(add[3]));
  const __m128i zero = _mm_setzero_si128();
  auto half = [&](__m128i d16) {
    __m128i x = _mm_add_epi16(_mm_mullo_epi16(d16, vkeep), vadd);
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
  };
#endif
  for (int y = r.y; y < r.y + r.h; ++y) {
    auto* row =
        reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch) + r.x;
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= r.w; x += 4) {
      __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
      __m128i lo = half(_mm_unpacklo_epi8(d, zero)), hi = half(_mm_unpackhi_epi8(d, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < r.w; ++x) row[x] = one(row[x]);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

void SdlRenderer::FillPill(const SDL_FRect& rf, Color c) {
  SDL_FRect r = Snap(rf);
  if (r.w <= 0 || r.h <= 0 || c.a <= 0) return;
  int d = static_cast<int>(r.h);
  SDL_Texture* disc = Disc(d);
  if (!disc) {
    FillRect(r, c);
    return;
  }
  Modulate(disc, c);
  if (r.w <= r.h) {
    EmitCopy(disc, nullptr, r);
    return;
  }
  int left = d / 2, right = d - left;
  SDL_Rect ls{0, 0, left, d}, rs{left, 0, right, d};
  SDL_FRect ld{r.x, r.y, static_cast<float>(left), r.h};
  SDL_FRect rd{r.x + r.w - static_cast<float>(right), r.y, static_cast<float>(right), r.h};
  EmitCopy(disc, &ls, ld);
  EmitCopy(disc, &rs, rd);
  FillRect({r.x + static_cast<float>(left), r.y, r.w - static_cast<float>(d), r.h}, c);
}

SDL_Texture* SdlRenderer::Disc(int diameter) {
  diameter = std::clamp(diameter, 1, 1024);
  auto it = discs_.find(diameter);
  if (it != discs_.end()) return it->second;
  if (discs_.size() > 64) {
    for (auto& [d, t] : discs_)
      if (t) retired_.push_back(t);  // this frame's steps may still draw it
    discs_.clear();
  }
  SDL_Texture* t = MakeDisc(renderer_, diameter);
  discs_.emplace(diameter, t);
  return t;
}

std::uint64_t SdlRenderer::Serial(SDL_Texture* t) {
  // A texture's number, given when it is first drawn: a texture made later at the same
  // address is another picture and gets a number of its own.
  if (!t) return 0;
  void* n = SDL_GetTextureUserData(t);
  if (!n) {
    n = reinterpret_cast<void*>(++serials_);
    SDL_SetTextureUserData(t, n);
  }
  return reinterpret_cast<std::uintptr_t>(n);
}

void SdlRenderer::Emit(Command c) {
  c.clip = clip_;
  SDL_FRect reach = c.dst;
  if (c.kind == Command::Kind::CopyEx) {  // turned, it reaches as far as its diagonal
    float r = std::sqrt(c.dst.w * c.dst.w + c.dst.h * c.dst.h) / 2;
    reach = {c.dst.x + c.dst.w / 2 - r, c.dst.y + c.dst.h / 2 - r, 2 * r, 2 * r};
  }
  c.bounds = Meet(Outward(Normalised(reach)), c.clip);
  if (c.bounds.w <= 0 || c.bounds.h <= 0) return;
  Hasher h;
  h.Add(c.kind);
  h.Add(Serial(c.texture));
  h.Add(c.hasSrc);
  if (c.hasSrc) h.Add(c.src);
  h.Add(c.dst);
  h.Add(c.angle);
  h.Add(c.flip);
  h.Add(c.colour);
  h.Add(c.blend);
  h.Add(c.clip);
  h.Add(c.hole);
  h.Add(c.x);
  h.Add(c.y);
  if (c.kind == Command::Kind::Geometry) {
    for (int i = 0; i < c.y; ++i) h.Add(vertexStore_[static_cast<std::size_t>(c.vertices + i)]);
    for (int i = 0; i < c.count; ++i) h.Add(indexStore_[static_cast<std::size_t>(c.x + i)]);
  }
  if (c.kind == Command::Kind::Direct) {
    h.Add(c.pick.opaque);
    h.Add(c.pick.solid);
  }
  c.key = h.h;
  commands_.push_back(c);
}

void SdlRenderer::EmitCopy(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst) {
  if (!t) return;
  Command c;
  c.kind = Command::Kind::Copy;
  c.texture = t;
  SDL_GetTextureColorMod(t, &c.colour.r, &c.colour.g, &c.colour.b);
  SDL_GetTextureAlphaMod(t, &c.colour.a);
  SDL_GetTextureBlendMode(t, &c.blend);
  int tw = 0, th = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
  c.hasSrc = src != nullptr;
  if (src) c.src = *src;
  const int sw = src ? src->w : tw, sh = src ? src->h : th;
  c.dst = dst;
  // SDL's software copy is 1:1 when the whole-pixel sizes agree; otherwise it scales.
  c.exact = !software_ || (static_cast<int>(dst.w) == sw && static_cast<int>(dst.h) == sh &&
                           dst.x == std::floor(dst.x) && dst.y == std::floor(dst.y));
  Emit(c);
}

void SdlRenderer::EmitCopyEx(SDL_Texture* t, const SDL_FRect& dst, double angle, SDL_RendererFlip flip) {
  if (!t) return;
  Command c;
  c.kind = Command::Kind::CopyEx;
  c.texture = t;
  SDL_GetTextureColorMod(t, &c.colour.r, &c.colour.g, &c.colour.b);
  SDL_GetTextureAlphaMod(t, &c.colour.a);
  SDL_GetTextureBlendMode(t, &c.blend);
  c.dst = dst;
  c.angle = angle;
  c.flip = flip;
  c.exact = false;
  Emit(c);
}

void SdlRenderer::Execute(const Command& c, const SDL_Rect& within) {
  SDL_Rect clip = Meet(c.clip, within);
  if (clip.w <= 0 || clip.h <= 0) return;
  auto mods = [&] {
    SDL_SetTextureColorMod(c.texture, c.colour.r, c.colour.g, c.colour.b);
    SDL_SetTextureAlphaMod(c.texture, c.colour.a);
    SDL_SetTextureBlendMode(c.texture, c.blend);
  };
  switch (c.kind) {
    case Command::Kind::Copy:
      SDL_RenderSetClipRect(renderer_, &clip);
      mods();
      SDL_RenderCopyF(renderer_, c.texture, c.hasSrc ? &c.src : nullptr, &c.dst);
      break;
    case Command::Kind::CopyEx:
      SDL_RenderSetClipRect(renderer_, &clip);
      mods();
      SDL_RenderCopyExF(renderer_, c.texture, nullptr, &c.dst, c.angle, nullptr, c.flip);
      break;
    case Command::Kind::Fill:
      SDL_RenderSetClipRect(renderer_, &clip);
      SDL_SetRenderDrawBlendMode(renderer_, c.blend);
      SDL_SetRenderDrawColor(renderer_, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
      SDL_RenderFillRectF(renderer_, &c.dst);
      break;
    case Command::Kind::Geometry:
      SDL_RenderSetClipRect(renderer_, &clip);
      if (c.texture) mods();
      SDL_RenderGeometry(renderer_, c.texture, vertexStore_.data() + c.vertices, c.y, indexStore_.data() + c.x,
                         c.count);
      break;
    case Command::Kind::Direct:
      if (!ExecuteDirect(c, clip)) {  // the copy could not be read after all: SDL draws it
        SDL_RenderSetClipRect(renderer_, &clip);
        SDL_SetTextureColorMod(c.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.texture, 255);
        SDL_SetTextureBlendMode(c.texture, c.pick.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopyF(renderer_, c.texture, nullptr, &c.dst);
      }
      break;
    case Command::Kind::Blend:
      if (SDL_Surface* surface = target_ ? target_() : nullptr) {
        SDL_RenderFlush(renderer_);  // what was drawn before must be in the pixels first
        BlendRect(surface, Meet(c.bounds, clip), c.colour);
      }
      break;
  }
}

void SdlRenderer::FindDamage(int outW, int outH) {
  damage_.clear();
  const SDL_Rect whole{0, 0, outW, outH};
  SDL_Surface* target = target_ ? target_() : nullptr;
  const bool full = !DamageTracking() || invalid_ || outW != lastW_ || outH != lastH_ || target != lastTarget_;
  invalid_ = false;
  lastW_ = outW;
  lastH_ = outH;
  lastTarget_ = target;
  if (full) {
    damage_.push_back(whole);
    return;
  }
  // The steps both frames hold in the same order are left alone; every other step of either
  // frame is damage. Steps are matched by what they draw, where and how (their keys), through
  // those found once in each frame and kept in the longest run in the same order in both; a
  // step drawn twice alike counts as changed. What is left covers every pixel whose stack of
  // steps differs.
  std::unordered_map<std::uint64_t, int> inBefore, inNow;  // key → index, or -1 when found twice
  inBefore.reserve(before_.size() * 2);
  inNow.reserve(commands_.size() * 2);
  for (int i = 0; i < static_cast<int>(before_.size()); ++i) {
    auto [it, fresh] = inBefore.emplace(before_[static_cast<std::size_t>(i)].key, i);
    if (!fresh) it->second = -1;
  }
  for (int i = 0; i < static_cast<int>(commands_.size()); ++i) {
    auto [it, fresh] = inNow.emplace(commands_[static_cast<std::size_t>(i)].key, i);
    if (!fresh) it->second = -1;
  }
  // Per step of this frame found once in each: its place in the frame before.
  std::vector<int> nowIdx, beforeIdx;
  for (int i = 0; i < static_cast<int>(commands_.size()); ++i) {
    const auto key = commands_[static_cast<std::size_t>(i)].key;
    auto n = inNow.find(key);
    auto b = inBefore.find(key);
    if (n->second >= 0 && b != inBefore.end() && b->second >= 0) {
      nowIdx.push_back(i);
      beforeIdx.push_back(b->second);
    }
  }
  // The longest increasing run of those places (patience sorting).
  std::vector<int> tails, tailAt, prev(beforeIdx.size(), -1);
  for (int k = 0; k < static_cast<int>(beforeIdx.size()); ++k) {
    const int v = beforeIdx[static_cast<std::size_t>(k)];
    auto pos = std::lower_bound(tails.begin(), tails.end(), v) - tails.begin();
    if (pos == static_cast<long>(tails.size())) {
      tails.push_back(v);
      tailAt.push_back(k);
    } else {
      tails[static_cast<std::size_t>(pos)] = v;
      tailAt[static_cast<std::size_t>(pos)] = k;
    }
    if (pos > 0) prev[static_cast<std::size_t>(k)] = tailAt[static_cast<std::size_t>(pos - 1)];
  }
  std::vector<char> keptNow(commands_.size(), 0), keptBefore(before_.size(), 0);
  for (int k = tailAt.empty() ? -1 : tailAt.back(); k >= 0; k = prev[static_cast<std::size_t>(k)]) {
    keptNow[static_cast<std::size_t>(nowIdx[static_cast<std::size_t>(k)])] = 1;
    keptBefore[static_cast<std::size_t>(beforeIdx[static_cast<std::size_t>(k)])] = 1;
  }
  std::vector<SDL_Rect> rects;
  for (std::size_t i = 0; i < commands_.size(); ++i)
    if (!keptNow[i]) rects.push_back(commands_[i].bounds);
  for (std::size_t i = 0; i < before_.size(); ++i)
    if (!keptBefore[i]) rects.push_back(before_[i].bounds);
  if (rects.empty()) return;

  // A few rectangles, each drawn once: those that overlap are joined, and too many become one.
  constexpr std::size_t kMaxRects = 12;
  auto merge = [&] {
    for (bool joined = true; joined;) {
      joined = false;
      for (std::size_t i = 0; i < rects.size() && !joined; ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j)
          if (Overlap(rects[i], rects[j])) {
            rects[i] = Join(rects[i], rects[j]);
            rects.erase(rects.begin() + static_cast<long>(j));
            joined = true;
            break;
          }
    }
    if (rects.size() > kMaxRects) {
      SDL_Rect all = rects[0];
      for (const auto& r : rects) all = Join(all, r);
      rects.assign(1, all);
    }
  };
  merge();
  // A step SDL scales or turns samples from the edge of its clip: where one is cut by the
  // damage, the damage takes it whole, so its pixels come out as in a whole frame.
  for (bool grew = true; grew;) {
    grew = false;
    for (auto& d : rects)
      for (const Command& c : commands_)
        if (!c.exact && Overlap(c.bounds, d)) {
          SDL_Rect j = Join(d, c.bounds);
          if (Area(j) != Area(d)) {
            d = j;
            grew = true;
          }
        }
    if (grew) merge();
  }
  long long area = 0;
  for (auto& d : rects) {
    d = Meet(d, whole);
    area += Area(d);
  }
  rects.erase(std::remove_if(rects.begin(), rects.end(), [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }),
              rects.end());
  // Most of the screen changed: one whole frame costs less than many pieces.
  if (area * 10 >= Area(whole) * 7) rects.assign(1, whole);
  damage_ = std::move(rects);
}

void SdlRenderer::ApplyClip(const Clip& c) {
  SDL_Rect r{static_cast<int>(std::floor(c.x0)), static_cast<int>(std::floor(c.y0)), 0, 0};
  r.w = std::max(0, static_cast<int>(std::ceil(c.x1)) - r.x);
  r.h = std::max(0, static_cast<int>(std::ceil(c.y1)) - r.y);
  clip_ = r;
}

}  // namespace platform
