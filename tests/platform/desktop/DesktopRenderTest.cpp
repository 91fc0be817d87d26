/*
 * Draws scenes off screen into PNG files, loads them back and judges the pixels. The fixture
 * places objects for a 1080×1920 screen with y up, while pictures are 540×960 with y down, so
 * screen point (x, y) lands at (x / 2, (1920 - y) / 2). Where a test does not fix the art, it
 * compares mean colours of small patches with one another; where it supplies a plain picture
 * itself, it checks exact pixels. A Picture must be found ok before its size or pixels are read.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasScaler.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/ScrollRect.h"
#include "platform/Scene.h"
#include "platform/Slider.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/desktop/Screenshot.h"
#include "platform/desktop/SpriteLibrary.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

struct Mean {
  float r = 0, g = 0, b = 0;
  // Adds up the differences of the three channels, so it runs from 0 to 765. Means (200, 50, 50)
  // and (180, 60, 50) are 20 + 10 + 0 = 30 apart.
  float DistanceTo(Mean o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

// A PNG read back, with pixel look-ups in the picture's own coordinates (y down).
class Picture {
 public:
  // Converts whatever format the file had to 32-bit ARGB, the layout At relies on. If loading or
  // converting fails, the surface stays null and ok() says so.
  explicit Picture(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (raw) {
      s_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(raw);
    }
  }
  ~Picture() {
    if (s_) SDL_FreeSurface(s_);
  }
  bool ok() const { return s_ != nullptr; }
  int w() const { return s_->w; }
  int h() const { return s_->h; }
  std::uint32_t At(int x, int y) const {
    // Rows lie pitch bytes apart, which can be more than four bytes per pixel, so y steps in bytes
    // and x in whole pixels. Nothing checks the range; callers keep inside the picture.
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s_->pixels) + y * s_->pitch)[x];
  }
  // The right and lower edges are left out, so (0, 0, 2, 2) averages four pixels. An empty area
  // gives zeros instead of dividing by zero.
  Mean MeanOf(int x0, int y0, int x1, int y1) const {
    Mean m;
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        std::uint32_t p = At(x, y);
        m.r += static_cast<float>((p >> 16) & 255);
        m.g += static_cast<float>((p >> 8) & 255);
        m.b += static_cast<float>(p & 255);
        ++n;
      }
    if (n) m = {m.r / static_cast<float>(n), m.g / static_cast<float>(n), m.b / static_cast<float>(n)};
    return m;
  }
  std::size_t DistinctColours() const {
    // Keyed on colour alone; the alpha byte is masked off before a pixel is added.
    std::set<std::uint32_t> seen;
    for (int y = 0; y < h(); ++y)
      for (int x = 0; x < w(); ++x) seen.insert(At(x, y) & 0xFFFFFFu);
    return seen.size();
  }

 private:
  SDL_Surface* s_ = nullptr;
};

// A 1080×1920 screen drawn into a 540×960 picture: picture pixels are half screen pixels.
class DesktopRenderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Listed from back to front, so the pets on "Cat" are drawn over the meadow on "Background".
    scene.SetSortingLayers({"Background", "Default", "Cat"});
    dir_ = fs::temp_directory_path() /
           ("tindlers-render-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  // TINDLERS_KEEP_TEST_PICTURES=1 keeps the pictures for a look.
  void TearDown() override {
    if (!std::getenv("TINDLERS_KEEP_TEST_PICTURES")) fs::remove_all(dir_);
  }

  std::string PathOf(const std::string& file) const { return (dir_ / file).string(); }

  GameObject* Sprite(const std::string& name, const std::string& sprite, Vector3 pos, Vector2 size,
                     const std::string& layer, int order = 0) {
    auto* o = scene.CreateObject(name);
    o->transform().SetPosition(pos);
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->size = size;
    sr->sortingLayerName = layer;
    sr->sortingOrder = order;
    return o;
  }
  GameObject* Canvas(const std::string& name) {
    auto* root = scene.CreateObject(name);
    root->AddComponent<platform::Canvas>();
    root->AddComponent<RectTransform>();
    // These tests run no frames, so the scale is applied here, for the screen size that Rect's
    // coordinates assume.
    ApplyCanvasScale(root, 1080, 1920);
    return root;
  }
  // A rectangle centred at (x, y) screen pixels.
  GameObject* Rect(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
    auto* o = scene.CreateObject(name, parent);
    o->AddComponent<RectTransform>()->sizeDelta = {w, h};
    o->transform().SetPosition({x, y, 0});
    return o;
  }
  // Where a world point lands in the picture.
  static SDL_Point WorldToPicture(float wx, float wy) {
    // The screen's height shows 26 world units, about 73.85 pixels each, with the world's origin
    // at its centre. World (-3, 3) is screen (318.5, 1181.5), which becomes picture (159, 369)
    // after flipping, halving and dropping the fraction.
    const float ppu = 1920.0f / 26;
    return {static_cast<int>((540 + wx * ppu) / 2), static_cast<int>((1920 - (960 + wy * ppu)) / 2)};
  }

  Scene scene{1};
  fs::path dir_;
};

}  // namespace

TEST_F(DesktopRenderFixture, ScreenshotDrawsWorldAndUiAndTellsSpritesApart) {
  Sprite("Ground", "Background/Meadow", {0, 0, 0}, {16, 26}, "Background");
  Sprite("PetA", "Pet/Cat01", {-3, 3, 0}, {3, 3}, "Cat");
  Sprite("PetB", "Pet/Cat02", {3, 3, 0}, {3, 3}, "Cat");
  // Inactive, so the ground must show through at (3, -3); that spot is sampled below as bare
  // ground.
  Sprite("Hidden", "Pet/Cat03", {3, -3, 0}, {3, 3}, "Cat")->SetActive(false);

  auto* hud = Canvas("HUD");
  auto* ring = Rect("Ring", hud, 540, 600, 300, 300)->AddComponent<Image>();
  ring->sprite = "UI/Ring";
  ring->fillMethod = FillMethod::Radial360;
  ring->fillAmount = 0.25f;  // the top-right quarter
  auto* label = Rect("Title", hud, 540, 1700, 900, 120)->AddComponent<Text>();
  label->text = "Tindlers 1.5K\nsecond line";
  label->fontSize = 60;
  label->color = {0.1f, 0.1f, 0.6f, 1};
  auto* go = Rect("Play", hud, 300, 250, 300, 120);
  go->AddComponent<Image>()->sprite = "UI/ButtonGreen";
  go->AddComponent<Button>();
  auto* off = Rect("Locked", hud, 780, 250, 300, 120);
  off->AddComponent<Image>()->sprite = "UI/ButtonGreen";
  off->AddComponent<Button>()->interactable = false;
  auto* bar = Rect("Bar", hud, 540, 400, 800, 50)->AddComponent<Slider>();
  bar->SetValue(0.5f);

  std::string path = PathOf("shot.png");
  std::string error;
  ASSERT_TRUE(RenderToPng(scene, path, 540, 960, &error)) << error;
  ASSERT_TRUE(fs::exists(path));
  Picture pic(path);
  ASSERT_TRUE(pic.ok());
  EXPECT_EQ(pic.w(), 540);
  EXPECT_EQ(pic.h(), 960);
  EXPECT_GT(pic.DistinctColours(), 300u);

  // Two sprite names draw differently, and differ from the ground they stand on.
  SDL_Point a = WorldToPicture(-3, 3), b = WorldToPicture(3, 3), empty = WorldToPicture(3, -3);
  // A pet 3 units wide covers about 110 picture pixels, so this 40-pixel patch lies well inside
  // it.
  Mean ma = pic.MeanOf(a.x - 20, a.y - 20, a.x + 20, a.y + 20);
  Mean mb = pic.MeanOf(b.x - 20, b.y - 20, b.x + 20, b.y + 20);
  Mean ground = pic.MeanOf(empty.x - 20, empty.y - 20, empty.x + 20, empty.y + 20);
  EXPECT_GT(ma.DistanceTo(mb), 30);
  EXPECT_GT(ma.DistanceTo(ground), 30);
  EXPECT_GT(mb.DistanceTo(ground), 30);

  // The ring: drawn in its top-right quarter, not in the other three. Picture centre (270, 660).
  // The ground only changes from top to bottom, so the untouched quarters match the ground
  // beside them on the same rows.
  Mean ringOn = pic.MeanOf(290, 600, 320, 630);
  // The ring's box covers picture x 195 to 345, so patches starting at 60 and 450 see only ground.
  Mean ringTopLeft = pic.MeanOf(220, 600, 250, 630), beside = pic.MeanOf(60, 600, 90, 630);
  Mean ringBottomRight = pic.MeanOf(290, 690, 320, 720), besideLow = pic.MeanOf(450, 690, 480, 720);
  EXPECT_GT(ringOn.DistanceTo(ringTopLeft), 30);
  EXPECT_LT(ringTopLeft.DistanceTo(beside), 4);
  EXPECT_LT(ringBottomRight.DistanceTo(besideLow), 4);

  // The title's ink is dark blue somewhere in its box (picture y 80..140).
  bool ink = false;
  for (int y = 80; y < 140 && !ink; ++y)
    for (int x = 100; x < 440 && !ink; ++x) {
      std::uint32_t p = pic.At(x, y);
      // The label's colour comes to about (26, 26, 153). The limits leave room for glyph edges
      // blended with what lies behind them.
      ink = ((p >> 16) & 255) < 60 && ((p >> 8) & 255) < 60 && (p & 255) > 110;
    }
  EXPECT_TRUE(ink);

  // The locked button is a dimmed copy of the playable one.
  Mean play = pic.MeanOf(130, 820, 170, 850), locked = pic.MeanOf(370, 820, 410, 850);
  // The patches are centred on their buttons, at (150, 835) and (390, 835), so they compare like
  // with like. The locked one must be more than a fifth darker.
  EXPECT_LT(locked.r + locked.g + locked.b, 0.8f * (play.r + play.g + play.b));

  // The slider is filled on its left half only.
  Mean fillPart = pic.MeanOf(150, 752, 170, 756), emptyPart = pic.MeanOf(370, 752, 390, 756);
  // The bar runs from picture x 70 to 470, so a value of 0.5 ends the fill at 270; one patch lies
  // on each side of that.
  EXPECT_GT(fillPart.DistanceTo(emptyPart), 30);
}

TEST_F(DesktopRenderFixture, PicturesComeFromTheArtFolderAndScrollListsClipTheirContent) {
  // A pure red picture for "Pet/Red" in the art folder; "Pet/Missing" has none.
  fs::create_directories(dir_ / "art" / "Pet");
  SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(red, nullptr, 0xFFFF0000u);
  ASSERT_EQ(IMG_SavePNG(red, PathOf("art/Pet/Red.png").c_str()), 0);
  SDL_FreeSurface(red);

  Sprite("Red", "Pet/Red", {-3, 0, 0}, {3, 3}, "Cat");
  // The same red picture under a black tint must come out black, which shows that the sprite's
  // colour acts on the picture.
  Sprite("Tinted", "Pet/Red", {3, 0, 0}, {3, 3}, "Cat")->GetComponent<SpriteRenderer>()->color = {0, 0, 0, 1};
  auto* hud = Canvas("HUD");
  auto* list = Rect("List", hud, 540, 1500, 600, 200);  // screen y 1400..1600
  list->AddComponent<ScrollRect>();
  auto* row = Rect("Row", list, 540, 1380, 500, 120);  // half inside, half below the list
  auto* panel = row->AddComponent<Image>();
  panel->color = {0, 0, 1, 1};

  // Used directly instead of RenderToPng so the test can name its own art folder and ask which
  // pictures were found. The red file is written before this point.
  OffscreenRenderer out(540, 960, (dir_ / "art").string());
  ASSERT_TRUE(out.ok()) << out.error();
  EXPECT_TRUE(out.renderer().sprites().HasPicture("Pet/Red"));
  EXPECT_FALSE(out.renderer().sprites().HasPicture("Pet/Missing"));
  out.renderer().SetStill(true);
  out.Draw(scene);
  std::string path = PathOf("art.png"), error;
  ASSERT_TRUE(out.SavePng(path, &error)) << error;
  Picture pic(path);
  ASSERT_TRUE(pic.ok());

  SDL_Point r = WorldToPicture(-3, 0), t = WorldToPicture(3, 0);
  // An exact match is possible because the picture is one flat colour, which stays the same when
  // 16 pixels are stretched over the sprite.
  EXPECT_EQ(pic.At(r.x, r.y) & 0xFFFFFFu, 0xFF0000u);
  EXPECT_EQ(pic.At(t.x, t.y) & 0xFFFFFFu, 0x000000u);  // tinted by its colour
  // Row: picture y 240..300 before clipping; the list ends at picture y 260.
  EXPECT_EQ(pic.At(270, 250) & 0xFFFFFFu, 0x0000FFu);
  // Inside the row's own rectangle but below the list's edge at 260, so blue here would mean the
  // list did not clip.
  EXPECT_NE(pic.At(270, 280) & 0xFFFFFFu, 0x0000FFu);
}

TEST(DesktopRender, FailuresAreReportedAndNamesStayInsideTheArtFolder) {
  Scene scene{1};
  std::string error;
  EXPECT_FALSE(RenderToPng(scene, "/nonexistent-folder/shot.png", 64, 64, &error));
  // The message must name the path, so whoever reads it can tell which file could not be written.
  EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos) << error;
  // A picture with no width is refused, and the message gives the size asked for.
  EXPECT_FALSE(RenderToPng(scene, "/tmp/never.png", 0, 64, &error));
  EXPECT_NE(error.find("0x64"), std::string::npos) << error;

  struct Case {
    const char* name;
    bool safe;
  } cases[] = {{"Pet/Cat01", true}, {"UI/Buttons/Green", true}, {"../secret", false}, {"Pet/../../x", false},
               {"/etc/passwd", false}, {"Pet//Cat", false}, {"C:\\art", false}, {"", false}, {"./Pet", false}};
  // Single slashes between plain parts are allowed. Parent or current-folder parts, empty parts,
  // absolute or drive-style paths and the empty name are turned down.
  for (const auto& c : cases) EXPECT_EQ(SpriteLibrary::IsSafeName(c.name), c.safe) << c.name;
}
