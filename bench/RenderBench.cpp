// What drawing a whole frame of a full board costs (every pixel drawn again, as when all of it
// changes; the window draws only what changed, see WindowBench), by two paths, as the 99th-percentile frame against
// the 16.7 ms a 60 fps frame has (p99_of_budget; below 1 is inside it):
//  - BM_SoftwareRender*: SDL's software renderer into a picture in memory (no window, no
//    display): what screenshots use, and the window's fallback;
//  - BM_WindowRender*: the window's own path: a real window with the renderer the game picks
//    for it, each frame drawn and presented. It needs a display (scripts/bench starts
//    Xvfb when there is none); the label names the renderer, and for OpenGL the driver, since
//    a software GL driver on a machine without a GPU is not the accelerated path either.
#include <benchmark/benchmark.h>

#if TINDLERS_HAS_DESKTOP

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasScaler.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Slider.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/desktop/SpriteLibrary.h"

using namespace platform;

namespace {

constexpr double kBudgetMs = 1000.0 / 60;

// A full board: 55 stands with a pet each, a backdrop, and a HUD of about forty widgets.
struct BoardScene {
  // Creates the objects that the raw pointers below refer to, so those pointers are usable only as
  // long as this scene is.
  Scene scene{1};
  std::vector<GameObject*> pets;
  Text* gold = nullptr;
  Image* ring = nullptr;
  Slider* xp = nullptr;

  // The picture name doubles as the object name. Position and size are in world units, unlike the
  // widget helpers below.
  GameObject* Sprite(const std::string& sprite, Vector3 pos, Vector2 size, const std::string& layer, int order) {
    auto* o = scene.CreateObject(sprite);
    o->transform().SetPosition(pos);
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->size = size;
    sr->sortingLayerName = layer;
    sr->sortingOrder = order;
    return o;
  }
  // x and y are canvas positions, not offsets from the parent: the label inside the boost button
  // at (80, 1500) is itself placed at (80, 1440). Moving a parent's coordinates therefore means
  // moving its children's too.
  GameObject* Rect(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
    auto* o = scene.CreateObject(name, parent);
    o->AddComponent<RectTransform>()->sizeDelta = {w, h};
    o->transform().SetPosition({x, y, 0});
    return o;
  }
  // The box height follows the font size: size 48 gives a box 67.2 high.
  Text* Label(GameObject* parent, const std::string& s, float x, float y, float w, int size) {
    auto* t = Rect("Label", parent, x, y, w, size * 1.4f)->AddComponent<Text>();
    t->text = s;
    t->fontSize = size;
    t->color = {0.2f, 0.12f, 0.05f, 1};
    return t;
  }

  BoardScene() {
    Sprite("board", {0, 0, 0}, {15, 26}, "Background", 0);
    for (int i = 0; i < 55; ++i) {
      // Five columns 2.8 apart and eleven rows 1.75 apart, with i / 5 kept as integer division to
      // get the row. Pet 0 is at (-5.6, 8.5) and pet 54, in column 4 and row 10, at (5.6, -9).
      float x = -5.6f + static_cast<float>(i % 5) * 2.8f, y = 8.5f - static_cast<float>(i / 5) * 1.75f;
      Sprite("stand_" + std::to_string(i % 9), {x, y - 0.45f, 0}, {2.4f, 1.6f}, "Stand", 0);
      // Picks odd picture numbers only: 1 for pet 0, 99 for pet 49, then 1 again for pet 50. Using
      // i as the sorting order gives each pet its own place within the layer.
      pets.push_back(Sprite(std::to_string(i % 50 * 2 + 1), {x, y, 0}, {1.6f, 1.6f}, "Cat", i));
    }
    auto* hud = scene.CreateObject("HUD");
    hud->AddComponent<Canvas>();
    hud->AddComponent<RectTransform>();
    // The reference size here is what the widget coordinates below are written against; change
    // both together.
    ApplyCanvasScale(hud, 1080, 1920);
    // Top bar: gold, diamonds, level and its experience bar.
    Rect("TopBar", hud, 540, 1850, 1080, 140)->AddComponent<Image>()->sprite = "panel_money";
    const char* icons[] = {"coin", "diamond", "star"};
    for (int i = 0; i < 3; ++i) Rect("Icon", hud, 80 + i * 340.0f, 1850, 90, 90)->AddComponent<Image>()->sprite = icons[i];
    gold = Label(hud, "1.25AA", 230, 1850, 220, 48);
    Label(hud, "340", 570, 1850, 180, 48);
    Label(hud, "Lv 17", 910, 1870, 160, 40);
    xp = Rect("Xp", hud, 910, 1815, 200, 28)->AddComponent<Slider>();
    xp->SetValue(0.4f);
    Label(hud, "+12.5K/s", 540, 1740, 400, 40);
    // Side boost buttons with countdown labels.
    const char* boosts[] = {"icon_speed", "icon_money", "icon_openall", "icon_merge", "btn_doublemoney"};
    for (int i = 0; i < 5; ++i) {
      auto* b = Rect("Boost", hud, 80, 1500 - i * 170.0f, 130, 130);
      b->AddComponent<Image>()->sprite = boosts[i];
      // The fourth boost is not interactable, so the scene holds buttons in both states.
      b->AddComponent<Button>()->interactable = i != 3;
      Label(b, "04:5" + std::to_string(i), 80, 1440 - i * 170.0f, 130, 30);
    }
    // Bottom bar: shop, spawner with its ring, achievements, options.
    Rect("BottomBar", hud, 540, 110, 1080, 220)->AddComponent<Image>()->sprite = "panel_level";
    const char* buttons[] = {"btn_shop", "btn_spawn", "btn_achievement", "btn_options"};
    for (int i = 0; i < 4; ++i) {
      auto* b = Rect("Button", hud, 150 + i * 260.0f, 120, 200, 150);
      b->AddComponent<Image>()->sprite = buttons[i];
      b->AddComponent<Button>();
      Label(b, i == 1 ? "Buy 2.5M" : "Shop", 150 + i * 260.0f, 80, 200, 34);
    }
    ring = Rect("Ring", hud, 410, 130, 150, 150)->AddComponent<Image>();
    ring->sprite = "ring";
    ring->fillMethod = FillMethod::Radial360;
    // Gold popping out of pets.
    for (int i = 0; i < 6; ++i) Label(hud, "+" + std::to_string(120 + i * 35) + "K", 200 + i * 130.0f, 1300 - i * 90.0f, 160, 36);
    // Badges over the buttons.
    for (int i = 0; i < 4; ++i) {
      Rect("Badge", hud, 220 + i * 260.0f, 190, 44, 44)->AddComponent<Image>()->sprite = "badge";
    }
  }

  // A popup over the board: a dimmer over the whole screen, a panel, a title and buttons.
  void OpenPopup() {
    // The popup gets a canvas of its own with the same reference size as the HUD, and once opened
    // it stays for the whole run.
    auto* layer = scene.CreateObject("Popups");
    layer->AddComponent<Canvas>()->sortingOrder = 10;
    layer->AddComponent<RectTransform>();
    ApplyCanvasScale(layer, 1080, 1920);
    // No sprite is set, just a black colour at 60% opacity over the full reference area.
    Rect("Dimmer", layer, 540, 960, 1080, 1920)->AddComponent<Image>()->color = {0, 0, 0, 0.6f};
    auto* panel = Rect("Panel", layer, 540, 960, 900, 1100);
    panel->AddComponent<Image>()->sprite = "panel";
    Label(panel, "Daily Reward", 540, 1400, 700, 64);
    for (int i = 0; i < 3; ++i) {
      auto* b = Rect("Choice", panel, 260 + i * 280.0f, 560, 240, 120);
      b->AddComponent<Image>()->sprite = i == 1 ? "btn_grey" : "btn_green";
      b->AddComponent<Button>();
      Label(b, "Claim", 260 + i * 280.0f, 560, 240, 40);
    }
  }

  // Everything is derived from i, so each run draws the same sequence. The ring turns once in 120
  // frames (i = 30 gives 0.25), the experience bar fills in 100, and the gold text changes every
  // 12th frame, five times a second at 60 fps.
  void Frame(int i, bool animated) {
    ring->fillAmount = static_cast<float>(i % 120) / 120.0f;
    if (i % 12 == 0) gold->text = std::to_string(1000 + i / 12) + ".5AA";
    xp->SetValue(static_cast<float>(i % 100) / 100.0f);
    if (animated)  // every pet breathing at once: a new drawn size each frame
      for (std::size_t p = 0; p < pets.size(); ++p) {
        // The scale swings between 0.92 and 1.08. Adding the pet's index shifts the phase by one
        // radian per pet, so neighbours differ in size.
        float s = 1 + 0.08f * std::sin(static_cast<float>(i) * 0.2f + static_cast<float>(p));
        pets[p]->transform().SetLocalScale({s, s, 1});
      }
  }
};

void Report(benchmark::State& state, std::vector<double> ms, const SdlRenderer& renderer, bool realArt) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  double median = ms[ms.size() / 2];
  double p99 = ms[std::min(ms.size() - 1, static_cast<std::size_t>(static_cast<double>(ms.size()) * 0.99))];
  state.counters["median_ms"] = median;
  state.counters["p99_ms"] = p99;
  state.counters["p99_of_budget"] = p99 / kBudgetMs;  // below 1: inside a 60 Hz frame
  state.counters["sprites"] = renderer.stats().sprites;
  state.counters["widgets"] = renderer.stats().widgets;
  state.counters["real_art"] = realArt ? 1 : 0;
}

// The painted pictures when the build made them; otherwise every sprite is a fallback tile.
struct Painted {
  std::string dir = SpriteLibrary::DefaultArtDir();
};

void SoftwareFrames(benchmark::State& state, int width, int height, bool animated, bool popup = false) {
  BoardScene board;
  if (popup) board.OpenPopup();
  Painted art;
  OffscreenRenderer out(width, height, art.dir);
  if (!out.ok()) {
    state.SkipWithError(out.error().c_str());
    return;
  }
  out.renderer().SetDamageTracking(false);  // every frame whole: what a frame costs when all of it changes
  for (int i = 0; i < 30; ++i) {  // first frames fill the caches
    board.Frame(i, animated);
    out.Draw(board.scene);
  }
  std::vector<double> ms;
  int frame = 30;
  for (auto _ : state) {
    board.Frame(frame++, animated);
    auto t0 = std::chrono::steady_clock::now();
    out.Draw(board.scene);
    auto t1 = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  Report(state, std::move(ms), out.renderer(), !art.dir.empty());
  state.SetLabel("SDL software renderer into memory");
}

// Which renderer the window got, and for OpenGL whose driver draws it.
std::string RendererName(SDL_Renderer* sdl) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(sdl, &info) != 0) return "unknown renderer";
  std::string name = std::string(info.name ? info.name : "unknown") +
                     ((info.flags & SDL_RENDERER_SOFTWARE) != 0 ? " (software)" : " (accelerated)");
  if (name.rfind("opengl", 0) == 0) {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
      if (const unsigned char* gl = get(kGlRenderer)) name += std::string(", GL driver ") + reinterpret_cast<const char*>(gl);
  }
  return name;
}

void WindowFrames(benchmark::State& state, int width, int height, bool animated, bool popup = false) {
  std::string why;
  if (!DesktopApp::HasDisplay(&why)) {
    state.SkipWithError(("the window's path needs a display: " + why).c_str());
    return;
  }
  BoardScene board;
  if (popup) board.OpenPopup();
  Painted art;
  DesktopOptions options;
  options.title = "Tindlers renderer benchmark";
  options.windowWidth = width;
  options.windowHeight = height;
  options.vsync = false;  // the drawing's cost, not the display's rate
  options.artDir = art.dir;
  DesktopApp app(options);
  if (!app.Open(&why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  SdlRenderer& renderer = *app.renderer();
  renderer.SetDamageTracking(false);  // every frame whole and presented whole
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer.sdl(), &outW, &outH);
  auto draw = [&] {
    renderer.Draw(board.scene);
    SDL_RenderPresent(renderer.sdl());
    SDL_PumpEvents();
  };
  for (int i = 0; i < 30; ++i) {  // first frames fill the caches
    board.Frame(i, animated);
    draw();
  }
  std::vector<double> ms;
  int frame = 30;
  for (auto _ : state) {
    board.Frame(frame++, animated);
    auto t0 = std::chrono::steady_clock::now();
    draw();
    auto t1 = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  Report(state, std::move(ms), renderer, !art.dir.empty());
  // The window may have been made smaller to fit the screen.
  state.counters["output_width"] = outW;
  state.counters["output_height"] = outH;
  state.SetLabel("window: " + RendererName(renderer.sdl()));
}

void BM_SoftwareRenderBoard540(benchmark::State& s) { SoftwareFrames(s, 540, 960, false); }
void BM_SoftwareRenderBoard1080(benchmark::State& s) { SoftwareFrames(s, 1080, 1920, false); }
void BM_SoftwareRenderBoardBreathing540(benchmark::State& s) { SoftwareFrames(s, 540, 960, true); }
void BM_SoftwareRenderBoardBreathing1080(benchmark::State& s) { SoftwareFrames(s, 1080, 1920, true); }
void BM_SoftwareRenderBoardPopup540(benchmark::State& s) { SoftwareFrames(s, 540, 960, false, true); }
void BM_SoftwareRenderBoardPopup1080(benchmark::State& s) { SoftwareFrames(s, 1080, 1920, false, true); }
void BM_WindowRenderBoard540(benchmark::State& s) { WindowFrames(s, 540, 960, false); }
void BM_WindowRenderBoard1080(benchmark::State& s) { WindowFrames(s, 1080, 1920, false); }
void BM_WindowRenderBoardBreathing540(benchmark::State& s) { WindowFrames(s, 540, 960, true); }
void BM_WindowRenderBoardBreathing1080(benchmark::State& s) { WindowFrames(s, 1080, 1920, true); }
void BM_WindowRenderBoardPopup540(benchmark::State& s) { WindowFrames(s, 540, 960, false, true); }
void BM_WindowRenderBoardPopup1080(benchmark::State& s) { WindowFrames(s, 1080, 1920, false, true); }

}  // namespace

BENCHMARK(BM_SoftwareRenderBoard540)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareRenderBoard1080)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareRenderBoardBreathing540)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareRenderBoardBreathing1080)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareRenderBoardPopup540)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareRenderBoardPopup1080)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowRenderBoard540)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowRenderBoard1080)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowRenderBoardBreathing540)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowRenderBoardBreathing1080)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowRenderBoardPopup540)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowRenderBoardPopup1080)->Iterations(300)->Unit(benchmark::kMillisecond);

#else

namespace {
void BM_RenderNeedsTheDesktopBackend(benchmark::State& state) {
  state.SkipWithError("no renderer figures: this build has no desktop backend (SDL2 was not found)");
}
}  // namespace
BENCHMARK(BM_RenderNeedsTheDesktopBackend);

#endif  // TINDLERS_HAS_DESKTOP
