// The debug panel drawn with Dear ImGui over the game's picture: there in a tester's run with
// the panel open, and nowhere in a player's game.
#if defined(TINDLERS_HAS_DESKTOP) && defined(TINDLERS_HAS_IMGUI)
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/Driver.h"
#include "debug/DebugTools.h"
#include "platform/Audio.h"
#include "platform/Services.h"
#include "platform/sim/SilentAudio.h"
#include "platform/sim/SimAdNetworks.h"
#include "support/BuiltTables.h"
#include "ui/kit/GameSounds.h"

namespace {

struct Picture {
  SDL_Surface* s = nullptr;
  explicit Picture(const std::string& path) {
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
      s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Picture() {
    if (s) SDL_FreeSurface(s);
  }
  const Uint8* At(int x, int y) const { return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4; }
  // Pixels of the panel's near-black window in the rectangle.
  int DarkIn(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Uint8* p = At(x, y);
        n += p[0] < 45 && p[1] < 45 && p[2] < 45;
      }
    return n;
  }
  bool SameAs(const Picture& o) const {
    if (!s || !o.s || s->w != o.s->w || s->h != o.s->h) return false;
    for (int y = 0; y < s->h; ++y)
      if (std::memcmp(At(0, y), o.At(0, y), static_cast<std::size_t>(s->w) * 4) != 0) return false;
    return true;
  }
};

class DebugOverlay : public ::testing::Test {
 protected:
  void TearDown() override { debug::DebugTools::SetEnabled(false); }
  // The same short game, with or without the tools, the picture taken at its end.
  std::string Play(bool tools, const std::string& lines, const std::string& name) {
    EXPECT_TRUE(testsupport::InstallBuiltTables());
    platform::Services::Install<platform::IAudio>(std::make_shared<platform::SilentAudio>(ui::GameSounds()));
    platform::SimAdNetworks::Install();
    debug::DebugTools::SetEnabled(tools);
    std::ostringstream out, err;
    app::Driver driver(out, err);
    // Named for this process: another run of the suite on the machine must not draw over it.
    auto path = (std::filesystem::temp_directory_path() /
                 ("tindlers-debug-" + name + "-" + std::to_string(::getpid()) + ".png")).string();
    std::istringstream script("clock 2026-01-01T00:00:00Z\nseed 2\nset IsFinishTutorial int 1\nstart\nseconds 3\n" +
                              lines + "screenshot " + path + "\n");
    EXPECT_EQ(driver.Run(script, name), 0) << err.str();
    return path;
  }
};

TEST_F(DebugOverlay, ThePanelDrawsOverTheGameOnlyInATestersRunAndOnlyWhileOpen) {
  Picture player(Play(false, "", "player"));
  Picture closed(Play(true, "", "closed"));
  Picture open(Play(true, "debug ShowDebugPanel\n", "open"));
  ASSERT_TRUE(player.s && closed.s && open.s);
  EXPECT_TRUE(closed.SameAs(player)) << "the closed panel left a mark on the picture";
  // Its window sits over the lower part of the board; the HUD's top row (gold, diamonds) and
  // the upper board show as in the player's game.
  const int panel = open.DarkIn(20, 420, 440, 940);
  EXPECT_GT(panel, 420 * 520 / 3) << "no panel where it opens";
  EXPECT_LT(player.DarkIn(20, 420, 440, 940), panel / 10);
  EXPECT_EQ(open.DarkIn(0, 0, 540, 360), player.DarkIn(0, 0, 540, 360)) << "the panel covers the HUD's top row";
  EXPECT_FALSE(open.SameAs(player));

  // The camera panel alone, at the bottom right.
  Picture camera(Play(true, "debug ShowInGameDebugPanel\n", "camera"));
  ASSERT_TRUE(camera.s);
  EXPECT_GT(camera.DarkIn(400, 880, 530, 950), 130 * 70 / 4);
  EXPECT_LT(camera.DarkIn(20, 420, 380, 860), panel / 10) << "the main panel opened with the camera panel";
}

}  // namespace

#else
#include <gtest/gtest.h>

TEST(DebugOverlay, ThePanelDrawsOverTheGameOnlyInATestersRunAndOnlyWhileOpen) {
  GTEST_SKIP() << "the debug panel needs the desktop backend with Dear ImGui, and this build has "
#ifdef TINDLERS_HAS_DESKTOP
                  "no Dear ImGui (libimgui-dev with its SDL renderer backend was not found)";
#else
                  "no desktop backend (SDL2 with SDL2_ttf and libpng was not found)";
#endif
}
#endif
