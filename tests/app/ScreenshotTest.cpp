/*
 * Runs scripts through the Driver, lets their screenshot command write a PNG, then loads the
 * picture and judges it by its colours or its size. The built tables and a silent audio service
 * are installed before a driver is made. File names carry the process id, so parallel runs do not
 * share pictures. A build without the desktop backend gets a single test that reports itself as
 * skipped.
 */
#ifdef TINDLERS_HAS_DESKTOP
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/Driver.h"
#include "app/GameScene.h"
#include "board/CatObjectGroup.h"
#include "board/CatStand.h"
#include "platform/Audio.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/sim/SilentAudio.h"
#include "support/BuiltTables.h"
#include "ui/kit/GameSounds.h"

namespace {

// Owns its surface and frees it at the end of the scope, so it is used in place and not copied. At
// and Colours read four bytes per pixel, so the surface must have that format first.
struct Picture {
  SDL_Surface* s = nullptr;
  ~Picture() {
    if (s) SDL_FreeSurface(s);
  }
  Uint32 At(int x, int y) const {
    // Rows are stepped by pitch, which is in bytes and can be more than width x 4. The position is
    // not checked, so it has to lie inside the picture.
    auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 p;
    std::memcpy(&p, row + x * 4, 4);
    return p;
  }
  // Distinct colours in a square around (cx, cy).
  std::set<Uint32> Colours(int cx, int cy, int half) const {
    std::set<Uint32> out;
    // The square is cut off at the picture's edges. A half of 20 covers at most 40 x 40 = 1600
    // pixels.
    for (int y = std::max(0, cy - half); y < std::min(s->h, cy + half); ++y)
      for (int x = std::max(0, cx - half); x < std::min(s->w, cx + half); ++x) out.insert(At(x, y));
    return out;
  }
};

}  // namespace

TEST(Screenshot, AScriptedMergeDrawsAndPetLevelsLookDifferent) {
  ASSERT_TRUE(testsupport::InstallBuiltTables());
  platform::Services::Install<platform::IAudio>(std::make_shared<platform::SilentAudio>(ui::GameSounds()));
  std::ostringstream out, err;
  app::Driver driver(out, err);
  // Named for this process: another run of the suite on the machine must not overwrite it.
  auto path = (std::filesystem::temp_directory_path() / ("tindlers-merge-" + std::to_string(::getpid()) + ".png")).string();
  // Stands 0 and 1 hold level-1 pets, stand 2 a level-7 pet and stand 3 nothing. Dragging 0 onto 1
  // leaves a level-2 pet on stand 1, and the second that follows lets the merge play out before
  // the picture.
  std::istringstream script(
      "clock 2026-01-01T00:00:00Z\n"
      "set IsFinishTutorial int 1\n"
      "set Stage1MaxLevel int 7\n"
      "set Stage1StandState string "
      R"({"StandStateList":[{"State":2,"BoxType":0,"Level":1},{"State":2,"BoxType":0,"Level":1},)"
      R"({"State":2,"BoxType":0,"Level":7},{"State":0,"BoxType":0,"Level":0}]})"
      "\n"
      "start\nseconds 1\ndrag 0 1\nseconds 1\n"
      "screenshot " + path + "\n");
  ASSERT_EQ(driver.Run(script, "merge"), 0) << err.str();

  Picture pic;
  pic.s = IMG_Load(path.c_str());
  ASSERT_NE(pic.s, nullptr) << IMG_GetError();
  // A loaded PNG can have another pixel layout. The conversion returns a new surface, so the
  // loaded one is freed here and the new one handed to `pic`.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(pic.s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(pic.s);
  pic.s = rgba;
  ASSERT_NE(pic.s, nullptr);
  EXPECT_GT(pic.Colours(pic.s->w / 2, pic.s->h / 2, pic.s->w / 2).size(), 500u) << "the picture is blank";

  // Where the merged level-2 pet and the level-7 pet sit, in picture pixels.
  auto& scene = driver.Game()->scene();
  auto* group = driver.Game()->Board();
  auto spot = [&](int stand) {
    auto world = group->CatStandList[static_cast<std::size_t>(stand)]->CatSit->transform().position();
    auto screen = scene.mainCamera().WorldToScreenPoint(world);
    float sx = pic.s->w / scene.mainCamera().pixelWidth, sy = pic.s->h / scene.mainCamera().pixelHeight;
    // Screen y grows upwards and picture rows grow downwards, hence the flip: a scaled y of 300 in
    // a picture 960 high is row 660.
    return std::pair<int, int>{static_cast<int>(screen.x * sx), pic.s->h - static_cast<int>(screen.y * sy)};
  };
  auto [x2, y2] = spot(1);
  auto [x7, y7] = spot(2);
  auto a = pic.Colours(x2, y2 - 20, 20), b = pic.Colours(x7, y7 - 20, 20);
  std::size_t shared = 0;
  for (auto c : a) shared += b.count(c);
  EXPECT_GT(a.size(), 30u);
  EXPECT_GT(b.size(), 30u);
  // Fewer than half of the smaller set may be shared: with 40 and 60 colours, 19 common ones pass
  // and 20 fail.
  EXPECT_LT(shared * 2, std::min(a.size(), b.size())) << "two pet levels drew alike";
  // A failed run keeps its picture and prints where it looked.
  if (::testing::Test::HasFailure()) std::printf("kept %s; spots (%d,%d) (%d,%d)\n", path.c_str(), x2, y2, x7, y7);
  else std::remove(path.c_str());
}

// A picture for a tall phone or a wide window: the size asked for, and a size that is no size
// refused with the line named, nothing written.
TEST(Screenshot, TakesTheSizeAskedForAndRefusesOneThatIsNone) {
  ASSERT_TRUE(testsupport::InstallBuiltTables());
  platform::Services::Install<platform::IAudio>(std::make_shared<platform::SilentAudio>(ui::GameSounds()));
  const auto dir = std::filesystem::temp_directory_path() / ("tindlers-shot-size-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string tall = (dir / "tall.png").string(), bad = (dir / "bad.png").string();
  {
    std::ostringstream out, err;
    app::Driver driver(out, err);
    std::istringstream script("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nstart\nseconds 1\n"
                              "screenshot " + tall + " 1080x1920\n");
    ASSERT_EQ(driver.Run(script, "size"), 0) << err.str();
    Picture pic;
    pic.s = IMG_Load(tall.c_str());
    ASSERT_NE(pic.s, nullptr) << IMG_GetError();
    EXPECT_EQ(pic.s->w, 1080);
    EXPECT_EQ(pic.s->h, 1920);
  }
  // A lone number, a zero width, letters, a height far too large and a surplus word. The same file
  // name serves them all, since none may create it.
  for (const char* size : {"1080", "0x960", "axb", "1080x99999", "540x960 extra"}) {
    std::ostringstream out, err;
    app::Driver driver(out, err);
    std::istringstream script(std::string("clock 2026-01-01T00:00:00Z\nstart\nscreenshot ") + bad + " " + size + "\n");
    EXPECT_EQ(driver.Run(script, "size"), 2) << size;
    EXPECT_NE(err.str().find("screenshot"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(bad)) << size;
  }
  std::filesystem::remove_all(dir);
}
#else
#include <gtest/gtest.h>

// Bears the name of the real test, so the report shows it as skipped instead of leaving it out.
TEST(Screenshot, AScriptedMergeDrawsAndPetLevelsLookDifferent) {
  GTEST_SKIP() << "screenshots need the desktop backend, and this build has none (SDL2 with SDL2_ttf, "
                  "SDL2_mixer and SDL2_image was not found, or TINDLERS_DESKTOP is off)";
}
#endif
