// What the software renderer does to draw a frame cheaply (blending straight into its surface,
// copying only what shows, leaving out what an opaque panel hides, dropping pictures it no
// longer needs) must not change the picture.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/CanvasScaler.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/desktop/SpriteLibrary.h"

using namespace platform;

namespace {

std::uint32_t& At(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x];
}

struct SurfacePtr {
  SDL_Surface* s;
  explicit SurfacePtr(SDL_Surface* surface) : s(surface) {}
  ~SurfacePtr() {
    if (s) SDL_FreeSurface(s);
  }
  SurfacePtr(const SurfacePtr&) = delete;
  SurfacePtr& operator=(const SurfacePtr&) = delete;
  SDL_Surface* operator->() const { return s; }
};

SDL_Surface* NewSurface(int w, int h, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
  return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
}

// A panel with rounded corners, transparent outside them: its middle is solid.
SDL_Surface* RoundedPanel(int w, int h, int radius, std::uint32_t colour) {
  SDL_Surface* s = NewSurface(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int cx = std::clamp(x, radius, w - 1 - radius), cy = std::clamp(y, radius, h - 1 - radius);
      bool inside = (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
      At(s, x, y) = inside ? colour : 0x0000FF00u;  // a transparent green that must never show
    }
  return s;
}

// Pictures made in memory, counting how often each is read.
class MemoryPictures : public SpriteLibrary {
 public:
  explicit MemoryPictures(SDL_Renderer* renderer) : SpriteLibrary(renderer, "memory") {}
  std::map<std::string, int> reads;

 protected:
  SDL_Surface* LoadPicture(const std::string& name) override {
    ++reads[name];
    if (name == "panel") return RoundedPanel(300, 240, 40, 0xFFD0A060u);
    if (name == "pet") return RoundedPanel(64, 64, 20, 0xFF3070E0u);
    if (name == "shade") {
      SDL_Surface* s = NewSurface(1, 1);
      At(s, 0, 0) = 0xFFFFFFFFu;
      return s;
    }
    if (name == "backdrop") {  // a vertical gradient, opaque
      SDL_Surface* s = NewSurface(64, 256);
      for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 64; ++x) At(s, x, y) = 0xFF000000u | (static_cast<std::uint32_t>(y) << 8) | 0x40u;
      return s;
    }
    return nullptr;
  }
};

// A software renderer on a memory surface, with pictures from MemoryPictures.
struct Screen {
  SDL_Surface* surface = NewSurface(270, 480);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  MemoryPictures* pictures = new MemoryPictures(sdl);
  SdlRenderer renderer{sdl, std::unique_ptr<SpriteLibrary>(pictures)};
  Screen() {
    SDL_Surface* target = surface;
    renderer.SetTargetSurface([target] { return target; });
  }
  ~Screen() {
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  void Draw(Scene& scene) {
    renderer.Draw(scene);
    SDL_RenderFlush(sdl);
  }
};

}  // namespace

TEST(SoftwareDraw, BlendingIntoTheSurfaceIsTheStandardBlendInEveryLayout) {
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ABGR8888}) {
    // Widths that leave a tail after the four-pixel steps; every byte value appears.
    SurfacePtr s(NewSurface(13, 23, format));
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x)
        At(s.s, x, y) = static_cast<std::uint32_t>((y * 13 + x) * 0x01030507u) | 0xFF000000u;
    std::vector<std::uint32_t> before(static_cast<std::size_t>(s->w * s->h));
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) before[static_cast<std::size_t>(y * s->w + x)] = At(s.s, x, y);
    for (SDL_Color c : {SDL_Color{0, 0, 0, 140}, SDL_Color{255, 200, 10, 1}, SDL_Color{30, 60, 90, 254}}) {
      SDL_Rect rect{-3, 2, 12, 30};  // reaches past the left and bottom edges
      SdlRenderer::BlendRect(s.s, rect, c);
      std::uint32_t colour = SDL_MapRGBA(s->format, c.r, c.g, c.b, 255);
      for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
          std::uint32_t& was = before[static_cast<std::size_t>(y * s->w + x)];
          std::uint32_t want = was;
          if (x < 9 && y >= 2) {
            want = 0;
            for (int b = 0; b < 4; ++b) {
              double d = (was >> (8 * b)) & 255u, k = (colour >> (8 * b)) & 255u;
              auto v = static_cast<std::uint32_t>(std::lround((d * (255 - c.a) + k * c.a) / 255.0));
              want |= v << (8 * b);
            }
          }
          ASSERT_EQ(At(s.s, x, y), want) << "format " << SDL_GetPixelFormatName(format) << " at " << x << "," << y;
          was = want;
        }
    }
  }
}

TEST(SoftwareDraw, ResampledCopiesKeepTheirColourAndAPartIsACropOfTheWhole) {
  // Left half opaque red, right half transparent green: shrunk or grown, no green shows.
  SurfacePtr src(NewSurface(40, 30));
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) At(src.s, x, y) = x < 20 ? 0xFFFF0000u : 0x0000FF00u;
  for (auto [w, h] : {std::pair{20, 15}, std::pair{17, 11}, std::pair{93, 61}}) {
    SurfacePtr out(SpriteLibrary::Resample(src.s, w, h));
    ASSERT_TRUE(out.s);
    ASSERT_EQ(out->w, w);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint32_t p = At(out.s, x, y);
        if ((p >> 24) == 0) continue;
        EXPECT_EQ(p & 0xFFFFFFu, 0xFF0000u) << w << "x" << h << " at " << x << "," << y;
      }
    EXPECT_EQ(At(out.s, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(At(out.s, w - 1, h - 1) >> 24, 0u);
    // Any part, made alone, is that part of the whole.
    SDL_Rect part{w / 3, h / 4, w / 2, h / 2};
    SurfacePtr piece(SpriteLibrary::Resample(src.s, w, h, {255, 255, 255, 255}, &part));
    ASSERT_TRUE(piece.s);
    ASSERT_EQ(piece->w, part.w);
    ASSERT_EQ(piece->h, part.h);
    for (int y = 0; y < part.h; ++y)
      for (int x = 0; x < part.w; ++x) ASSERT_EQ(At(piece.s, x, y), At(out.s, part.x + x, part.y + y));
  }
  // A tint multiplies colour and strength.
  SurfacePtr tinted(SpriteLibrary::Resample(src.s, 20, 15, {128, 255, 255, 128}));
  std::uint32_t p = At(tinted.s, 2, 2);
  EXPECT_NEAR(static_cast<int>(p >> 24), 128, 1);
  EXPECT_NEAR(static_cast<int>((p >> 16) & 255), 128, 1);
}

TEST(SoftwareDraw, TheSolidMiddleOfAPictureIsOpaqueThroughout) {
  SurfacePtr panel(RoundedPanel(200, 150, 30, 0xFFFFFFFFu));
  SDL_Rect r = SpriteLibrary::SolidRect(panel.s);
  ASSERT_GT(r.w, 0);
  EXPECT_GT(r.w * r.h, 200 * 150 / 2);  // most of it
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) ASSERT_EQ(At(panel.s, x, y) >> 24, 255u) << x << "," << y;

  SurfacePtr small(RoundedPanel(40, 40, 5, 0xFFFFFFFFu));
  EXPECT_EQ(SpriteLibrary::SolidRect(small.s).w, 0);  // not worth it
  SurfacePtr ring(RoundedPanel(200, 200, 30, 0xFFFFFFFFu));
  for (int y = 80; y < 120; ++y)
    for (int x = 80; x < 120; ++x) At(ring.s, x, y) = 0;
  EXPECT_EQ(SpriteLibrary::SolidRect(ring.s).w, 0);  // a hole in the middle
}

TEST(SoftwareDraw, PicturesDrawnOnlyThroughCopiesAreDroppedAndReadAgainWhenWanted) {
  Screen screen;
  SpriteLibrary& lib = screen.renderer.sprites();
  ASSERT_TRUE(lib.Made("panel", 150, 120, {255, 255, 255, 255}).exact);
  std::size_t held = lib.PixelBytes();
  EXPECT_GE(held, 300u * 240 * 4);  // the picture, and its copy
  for (int frame = 0; frame < 400; ++frame) {
    EXPECT_TRUE(lib.Made("panel", 150, 120, {255, 255, 255, 255}).exact);
    lib.EndFrame();
  }
  EXPECT_LE(lib.PixelBytes(), 150u * 120 * 4);  // only the copy in use
  EXPECT_EQ(screen.pictures->reads["panel"], 1);
  SpriteLibrary::Pick again = lib.Made("panel", 100, 80, {255, 255, 255, 255});
  EXPECT_TRUE(again.exact);
  EXPECT_EQ(screen.pictures->reads["panel"], 2);
  EXPECT_EQ(lib.Decoded(), 2);
  EXPECT_TRUE(lib.HasPicture("panel"));
  EXPECT_FALSE(lib.HasPicture("missing"));
  SDL_Color colour{};
  EXPECT_TRUE(lib.Uniform("shade", &colour));
  EXPECT_FALSE(lib.Uniform("panel", &colour));
}

// The board under a popup: pets wholly under the panel, some half under it, one fading, a
// backdrop far taller than the screen, the shade over everything and the panel on top.
static void PopupOverBoard(Scene& scene) {
  scene.SetSortingLayers({"Background", "Cat"});
  auto sprite = [&](const std::string& name, Vector3 pos, Vector2 size, const std::string& layer) {
    auto* o = scene.CreateObject(name);
    o->transform().SetPosition(pos);
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = name;
    sr->size = size;
    sr->sortingLayerName = layer;
    return sr;
  };
  sprite("backdrop", {0, 0, 0}, {8, 200}, "Background");  // 148 × 3692 picture pixels
  for (int i = 0; i < 12; ++i)
    sprite("pet", {-6.0f + static_cast<float>(i % 4) * 4.0f, -6.0f + static_cast<float>(i / 4) * 6.0f, 0}, {2.5f, 2.5f},
           "Cat");
  sprite("pet", {-5.3f, 7.1f, 0}, {3.1f, 3.1f}, "Cat")->color = {1, 0.8f, 0.6f, 0.5f};
  auto* popup = scene.CreateObject("Popup");
  popup->AddComponent<Canvas>();
  popup->AddComponent<RectTransform>();
  ApplyCanvasScale(popup, 1080, 1920);
  auto rect = [&](const std::string& name, float w, float h) {
    auto* o = scene.CreateObject(name, popup);
    o->AddComponent<RectTransform>()->sizeDelta = {w, h};
    o->transform().SetPosition({540, 960, 0});
    return o->AddComponent<Image>();
  };
  auto* shade = rect("Shade", 1080, 1920);
  shade->sprite = "shade";
  shade->color = {0, 0, 0, 0.55f};
  rect("Panel", 900, 720)->sprite = "panel";
}

TEST(SoftwareDraw, WhatAnOpaquePanelHidesIsLeftOutAndTheFrameIsTheSame) {
  Scene scene{1};
  PopupOverBoard(scene);
  Screen with, without;
  without.renderer.SetOcclusion(false);
  for (int frame = 0; frame < 4; ++frame) {
    with.Draw(scene);
    without.Draw(scene);
  }
  EXPECT_GT(with.renderer.stats().hidden, 0);
  EXPECT_EQ(without.renderer.stats().hidden, 0);
  for (int y = 0; y < with.surface->h; ++y)
    ASSERT_EQ(std::memcmp(static_cast<std::uint8_t*>(with.surface->pixels) + y * with.surface->pitch,
                          static_cast<std::uint8_t*>(without.surface->pixels) + y * without.surface->pitch,
                          static_cast<std::size_t>(with.surface->w) * 4),
              0)
        << "row " << y;
  // The shade darkened what it covers, and the backdrop was copied only as far as it shows.
  std::uint32_t corner = At(with.surface, 2, 2);
  EXPECT_LT((corner >> 8) & 255u, 200u);
  EXPECT_LT(with.renderer.sprites().PixelBytes(), 148u * 3692 * 4 / 2);
}

TEST(SoftwareDraw, ARadialFillBlendsItsPictureAndLeavesWhatItHasNotSweptAlone) {
  // A countdown's dial over the backdrop: half swept, its picture's clear corners let the
  // backdrop through, and the half not swept yet is the backdrop alone.
  Scene scene{1};
  auto* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<RectTransform>();
  ApplyCanvasScale(canvas, 1080, 1920);  // drawn at a quarter: 270 × 480
  auto image = [&](const std::string& sprite, float w, float h) {
    auto* o = scene.CreateObject(sprite, canvas);
    o->AddComponent<RectTransform>()->sizeDelta = {w, h};
    o->transform().SetPosition({540, 960, 0});
    auto* im = o->AddComponent<Image>();
    im->sprite = sprite;
    return im;
  };
  image("backdrop", 1080, 1920);
  auto* dial = image("pet", 512, 512);  // 128 × 128 on the screen
  dial->fillMethod = FillMethod::Radial360;
  dial->fillAmount = 0.5f;  // twelve o'clock round to six: the right half
  Screen with, bare;
  for (int frame = 0; frame < 3; ++frame) with.Draw(scene);
  dial->gameObject().SetActive(false);
  for (int frame = 0; frame < 3; ++frame) bare.Draw(scene);
  const int x0 = 135 - 64, y0 = 240 - 64;
  EXPECT_EQ(At(with.surface, x0 + 127, y0 + 1), At(bare.surface, x0 + 127, y0 + 1));  // a clear corner, swept
  EXPECT_EQ(At(with.surface, x0 + 10, y0 + 64), At(bare.surface, x0 + 10, y0 + 64));  // not swept yet
  EXPECT_EQ(At(with.surface, x0 + 100, y0 + 64) & 0xFFFFFFu, 0x3070E0u);              // the picture, swept
}

TEST(SoftwareDraw, CopiesPutIntoTheSurfaceLookAsSdlDrawsThem) {
  Scene scene{1};
  PopupOverBoard(scene);
  Screen direct, sdl;
  sdl.renderer.SetDirectCopy(false);
  for (int frame = 0; frame < 4; ++frame) {
    direct.Draw(scene);
    sdl.Draw(scene);
  }
  EXPECT_GT(direct.renderer.stats().direct, 0);
  EXPECT_EQ(sdl.renderer.stats().direct, 0);
  // SDL's own blend rounds a little differently; a misplaced, clipped or mis-blended copy is
  // off by far more than that.
  for (int y = 0; y < direct.surface->h; ++y)
    for (int x = 0; x < direct.surface->w; ++x)
      for (int b = 0; b < 32; b += 8) {
        const int d = static_cast<int>((At(direct.surface, x, y) >> b) & 255u);
        const int s = static_cast<int>((At(sdl.surface, x, y) >> b) & 255u);
        ASSERT_LE(std::abs(d - s), 2) << "at " << x << "," << y << " byte " << b / 8;
      }
}

TEST(SoftwareDraw, ARowOfPicturePixelsBlendsAsTheStandardBlend) {
  // Groups of four wholly clear, wholly opaque and mixed, then a tail past the last group.
  const std::vector<std::uint32_t> src = {0x00FFFFFFu, 0x00000000u, 0x00123456u, 0x00FFFFFFu, 0xFF102030u,
                                          0xFFFFFFFFu, 0xFF000000u, 0xFF808080u, 0x80FF0000u, 0x0100FF00u,
                                          0xFE0000FFu, 0x40FFFFFFu, 0x7F336699u, 0xFFABCDEFu, 0x00FFFFFFu};
  for (std::uint32_t under : {0xFF000000u, 0xFFFFFFFFu, 0x80C08040u, 0x00000000u}) {
    std::vector<std::uint32_t> dst(src.size());
    for (std::size_t i = 0; i < dst.size(); ++i) dst[i] = under ^ static_cast<std::uint32_t>(i * 0x00050301u);
    const std::vector<std::uint32_t> before = dst;
    SdlRenderer::BlendRow(src.data(), dst.data(), static_cast<int>(src.size()));
    for (std::size_t i = 0; i < src.size(); ++i) {
      const double a = src[i] >> 24;
      std::uint32_t want = 0;
      for (int b = 0; b < 4; ++b) {
        const double s = b == 3 ? 255 : (src[i] >> (8 * b)) & 255u, d = (before[i] >> (8 * b)) & 255u;
        want |= static_cast<std::uint32_t>(std::lround((s * a + d * (255 - a)) / 255.0)) << (8 * b);
      }
      ASSERT_EQ(dst[i], want) << std::hex << "source " << src[i] << " over " << before[i];
    }
  }
}

TEST(SoftwareDraw, GlDriversThatDrawOnTheProcessorAreToldApart) {
  struct Case {
    const char* name;
    bool software;
  } cases[] = {{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
               {"softpipe", true},
               {"Software Rasterizer", true},
               {"Mesa X11 swrast", true},
               {"D3D12 (Microsoft Basic Render Driver)", true},
               {"Google SwiftShader", true},
               {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
               {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
               {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
               {"virgl (Intel(R) Xe Graphics)", false},
               {"", false}};
  for (const auto& c : cases) EXPECT_EQ(DesktopApp::IsSoftwareRasterizer(c.name), c.software) << c.name;
}
