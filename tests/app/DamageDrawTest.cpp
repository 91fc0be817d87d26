// The window draws only what changed since the frame before (and shows nothing when nothing
// did): its picture must stay the one a whole frame gives. The real game scene is drawn into two
// windows of SDL's offscreen video driver, one drawing only its damage and one every frame whole,
// through play: pets earning and breathing, a pet moved, the shop opening over its shade and
// closing, and both windows resized.
#ifdef TINDLERS_HAS_DESKTOP
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameScene.h"
#include "debug/DebugTools.h"
#include "platform/Audio.h"
#include "platform/Services.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/desktop/SpriteLibrary.h"
#include "platform/sim/SilentAudio.h"
#include "support/BuiltTables.h"
#include "support/ScopedEnv.h"
#include "support/SdlDriverLeaks.h"
#include "ui/kit/GameSounds.h"
#include "ui/kit/Popup.h"

namespace {

using testsupport::ScopedEnv;
using testsupport::WithoutDriverLeakCheck;

// A window of the offscreen driver with SDL's software renderer drawing into its surface, as
// the game's window does.
struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<platform::SdlRenderer> renderer;

  Window(int w, int h, bool tracking) {
    window = SDL_CreateWindow("Damage", 0, 0, w, h, SDL_WINDOW_RESIZABLE);
    if (!window) return;
    sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl) return;
    renderer = std::make_unique<platform::SdlRenderer>(sdl, platform::SpriteLibrary::DefaultArtDir());
    SDL_Window* win = window;
    renderer->SetTargetSurface([win] { return SDL_GetWindowSurface(win); });
    renderer->SetDamageTracking(tracking);
  }
  ~Window() {
    renderer.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (window) SDL_DestroyWindow(window);
  }
  void Draw(platform::Scene& scene) {
    renderer->Draw(scene);
    SDL_RenderFlush(sdl);
  }
  SDL_Surface* Pixels() const { return SDL_GetWindowSurface(window); }
};

// The first pixel at which two pictures differ, or empty when they are the same.
std::string Difference(SDL_Surface* a, SDL_Surface* b) {
  if (a->w != b->w || a->h != b->h) return "sizes differ";
  for (int y = 0; y < a->h; ++y) {
    auto* ra = static_cast<const std::uint32_t*>(a->pixels) + y * a->pitch / 4;
    auto* rb = static_cast<const std::uint32_t*>(b->pixels) + y * b->pitch / 4;
    for (int x = 0; x < a->w; ++x)
      if ((ra[x] & 0xFFFFFFu) != (rb[x] & 0xFFFFFFu))
        return "pixel " + std::to_string(x) + "," + std::to_string(y) + " is " + std::to_string(ra[x] & 0xFFFFFFu) +
               ", drawn whole " + std::to_string(rb[x] & 0xFFFFFFu);
  }
  return {};
}

long long DamagedArea(const platform::SdlRenderer& r) {
  long long area = 0;
  for (const auto& d : r.Damage()) area += static_cast<long long>(d.w) * d.h;
  return area;
}

}  // namespace

TEST(DamageDraw, DrawingOnlyWhatChangedGivesTheWholeFramesPictureThroughPlay) {
  ScopedEnv driverName("SDL_VIDEODRIVER", "offscreen");
  ASSERT_EQ(WithoutDriverLeakCheck([] { return SDL_InitSubSystem(SDL_INIT_VIDEO); }), 0) << SDL_GetError();
  ASSERT_TRUE(testsupport::InstallBuiltTables());
  platform::Services::Install<platform::IAudio>(std::make_shared<platform::SilentAudio>(ui::GameSounds()));
  {
    debug::DebugTools::SetEnabled(true);  // the pets are placed as a tester places them
    std::ostringstream out, err;
    app::Driver driver(out, err);
    std::istringstream setup(
        "clock 2026-01-01T00:00:00Z\n"
        "set IsFinishTutorial int 1\n"
        "set Stage1Level int 3\nset Stage1MaxLevel int 6\n"  // the shop is open to the player
        "start\n"
        "debug SpawnCat 1\ndebug SpawnCat 1\ndebug SpawnCat 2\ndebug SpawnCat 3\n"
        "seconds 3\n"
        "try tap-box 0\ntry tap-box 1\ntry tap-box 2\ntry tap-box 3\n"
        "seconds 3\n");
    ASSERT_EQ(driver.Run(setup, "setup"), 0) << err.str();
    auto& scene = driver.Game()->scene();

    auto trackedWindow = WithoutDriverLeakCheck([] { return std::make_unique<Window>(270, 480, true); });
    auto wholeWindow = WithoutDriverLeakCheck([] { return std::make_unique<Window>(270, 480, false); });
    Window &tracked = *trackedWindow, &whole = *wholeWindow;
    if (!tracked.renderer || !whole.renderer) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      GTEST_SKIP() << "no offscreen window here: " << SDL_GetError();
    }
    const long long screen = 270LL * 480;
    std::vector<long long> idleDamage;
    auto frames = [&](const std::string& step, int n) {
      for (int i = 0; i < n; ++i) {
        scene.Step(1.0f / 60);
        tracked.Draw(scene);
        whole.Draw(scene);
        const std::string diff = Difference(tracked.Pixels(), whole.Pixels());
        ASSERT_TRUE(diff.empty()) << step << ", frame " << i << ": " << diff;
        idleDamage.push_back(DamagedArea(*tracked.renderer));
      }
    };
    auto run = [&](const std::string& line) {
      std::istringstream in(line + "\n");
      ASSERT_EQ(driver.Run(in, line), 0) << err.str();
    };

    frames("the board at rest, pets earning", 240);  // float-ups rise as the pets earn
    EXPECT_EQ(DamagedArea(*whole.renderer), screen);
    // Most frames of a resting board change little of it.
    std::sort(idleDamage.begin() + 10, idleDamage.end());
    EXPECT_LT(idleDamage[idleDamage.size() / 2], screen / 4);

    run("drag 3 5");
    frames("a pet moved to another stand", 60);
    run("click HUD/ButtonShop");
    frames("the shop opening over its shade", 90);
    auto* shopObject = scene.Find("Popups/PopupShop");
    auto* shop = shopObject ? shopObject->GetComponent<ui::Popup>() : nullptr;
    ASSERT_TRUE(shop && shop->IsShow());
    idleDamage.clear();
    frames("the shop open", 60);
    // The shade over the whole screen is not drawn again each frame.
    std::sort(idleDamage.begin(), idleDamage.end());
    EXPECT_LT(idleDamage[idleDamage.size() / 2], screen / 2);
    scene.PressBackKey();  // closes the shop, as the back key does
    frames("the shop closing", 90);
    EXPECT_FALSE(shop->IsShow());

    WithoutDriverLeakCheck([&] {
      SDL_SetWindowSize(tracked.window, 360, 540);
      SDL_SetWindowSize(whole.window, 360, 540);
      SDL_PumpEvents();
      return 0;
    });
    frames("both windows resized", 30);
  }
  debug::DebugTools::SetEnabled(false);
  platform::Services::Reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(DamageDraw, AFrameWithNothingChangedDrawsAndShowsNothing) {
  ScopedEnv driverName("SDL_VIDEODRIVER", "offscreen");
  ASSERT_EQ(WithoutDriverLeakCheck([] { return SDL_InitSubSystem(SDL_INIT_VIDEO); }), 0) << SDL_GetError();
  ASSERT_TRUE(testsupport::InstallBuiltTables());
  platform::Services::Install<platform::IAudio>(std::make_shared<platform::SilentAudio>(ui::GameSounds()));
  {
    std::ostringstream out, err;
    app::Driver driver(out, err);
    // The options popup holds still over a paused board: nothing moves between two frames.
    std::istringstream setup(
        "clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nstart\nseconds 2\nclick HUD/ButtonOptions\nseconds "
        "2\n");
    ASSERT_EQ(driver.Run(setup, "setup"), 0) << err.str();
    auto& scene = driver.Game()->scene();
    auto trackedWindow = WithoutDriverLeakCheck([] { return std::make_unique<Window>(270, 480, true); });
    Window& tracked = *trackedWindow;
    if (!tracked.renderer) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      GTEST_SKIP() << "no offscreen window here: " << SDL_GetError();
    }
    tracked.Draw(scene);
    ASSERT_EQ(DamagedArea(*tracked.renderer), 270LL * 480);  // the first frame is drawn whole
    for (int i = 0; i < 5; ++i) tracked.Draw(scene);         // the same scene, no step between
    EXPECT_TRUE(tracked.renderer->Damage().empty());
    EXPECT_EQ(tracked.renderer->stats().drawn, 0);
    EXPECT_GT(tracked.renderer->stats().commands, 0);
    tracked.renderer->Invalidate();
    tracked.Draw(scene);
    EXPECT_EQ(DamagedArea(*tracked.renderer), 270LL * 480);
  }
  platform::Services::Reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
#endif
