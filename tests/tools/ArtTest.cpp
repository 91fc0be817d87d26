// The art generator: every sprite the game asks for exists with its size, is a real picture, and
// the pets of different levels never look alike. Built only when Cairo is there to read PNGs back.
#ifdef TINDLERS_ART_EXE

#include <cairo.h>
#include <gtest/gtest.h>

#include "support/RunCommand.h"
#include "ui/kit/SpriteName.h"
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace fs = std::filesystem;

namespace {

using ArtRun = testsupport::CommandRun;
using testsupport::Quoted;

ArtRun Art(const std::string& args) { return testsupport::RunCommand(TINDLERS_ART_EXE, args); }

std::string Bytes(const fs::path& p) { return testsupport::ReadFile(p); }

// A decoded picture: non-premultiplied alpha is not needed, cairo's ARGB words compare fine.
struct Picture {
  int width = 0, height = 0;
  // Row by row without padding, so the size is width * height.
  std::vector<std::uint32_t> pixels;
  // No bounds check: callers compare sizes first. With width 5, At(2, 1) reads index 7.
  std::uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Returns false and leaves `out` untouched when the file cannot be read as a PNG. Cairo hands back
// an error surface rather than null in that case, so the surface is destroyed on both paths.
bool Load(const fs::path& file, Picture& out) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
  const bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
  if (ok) {
    out.width = cairo_image_surface_get_width(s);
    out.height = cairo_image_surface_get_height(s);
    // Cairo may pad its rows, so the source steps by stride in bytes while the copy is packed
    // tight.
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y)
      for (int x = 0; x < out.width; ++x)
        out.pixels[static_cast<size_t>(y) * out.width + x] = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
  }
  cairo_surface_destroy(s);
  return ok;
}

using Expected = ui::SpriteSpec;

// The names and sizes the game and the renderer load: the game's own list.
const std::vector<Expected>& Contract() { return ui::GameSprites(); }

class ArtTool : public ::testing::Test {
 protected:
  // Runs the generator once for the whole suite; the tests then read the shared folder. The
  // process id keeps parallel runs apart, and clearing the folder first stops a sprite left by an
  // earlier run from passing for a new one.
  static void SetUpTestSuite() {
    dir_ = new fs::path(fs::temp_directory_path() / ("tindlers_art_" + std::to_string(::getpid())));
    fs::remove_all(*dir_);
    const ArtRun run = Art("--out " + Quoted(*dir_));
    status_ = run.status;
    output_ = new std::string(run.output);
  }
  static void TearDownTestSuite() {
    fs::remove_all(*dir_);
    delete dir_;
    delete output_;
  }
  // A failed generator run stops each test here with the tool's output, rather than with a string
  // of missing files.
  void SetUp() override { ASSERT_EQ(status_, 0) << *output_; }

  // A sprite that does not load is recorded as a failure, yet the caller still gets a Picture,
  // with size 0 and no pixels.
  static Picture Sprite(const std::string& name) {
    Picture p;
    EXPECT_TRUE(Load(*dir_ / (name + ".png"), p)) << name;
    return p;
  }

  static fs::path* dir_;
  static std::string* output_;
  static int status_;
};

fs::path* ArtTool::dir_ = nullptr;
std::string* ArtTool::output_ = nullptr;
// Not 0, so SetUp fails unless the generator has really run.
int ArtTool::status_ = -1;

TEST_F(ArtTool, EverySpriteExistsWithItsSizeAndIsARealPicture) {
  for (const Expected& e : Contract()) {
    SCOPED_TRACE(e.name);
    const fs::path file = *dir_ / (e.name + ".png");
    ASSERT_TRUE(fs::exists(file));
    EXPECT_GT(fs::file_size(file), 0u);
    Picture p;
    ASSERT_TRUE(Load(file, p));
    if (e.width > 0) {
      EXPECT_EQ(p.width, e.width);
      EXPECT_EQ(p.height, e.height);
    }
    // A single pixel cannot meet the colour count below, so this sprite is checked for its exact
    // value and skipped.
    if (e.name == "shade") {
      EXPECT_EQ(p.At(0, 0), 0xFFFFFFFFu);  // plain white, for the game to tint
      continue;
    }
    // Counts distinct 32-bit words, so the same colour at two alphas counts twice.
    std::unordered_set<std::uint32_t> colours(p.pixels.begin(), p.pixels.end());
    EXPECT_GE(colours.size(), 200u) << "a flat picture, not drawn art";
    // Transparent around the drawing, except for the opaque meadow.
    if (e.name != "board") {
      // The top 8 bits of the word are alpha; the corner stands for the surroundings of the
      // drawing.
      EXPECT_EQ(p.At(0, 0) >> 24, 0u);
    }
  }
}

TEST_F(ArtTool, NoTwoPetLevelsLookAlikeAndEachBlinksWithTheSameBody) {
  std::vector<Picture> open, blink;
  for (int level = 1; level <= 50; ++level) {
    open.push_back(Sprite(std::to_string(2 * level - 1)));
    blink.push_back(Sprite(std::to_string(2 * level)));
  }
  // Share of pixels that are not identical, from 0 to 1. It indexes b by a's length, so both
  // pictures need the same size.
  auto differing = [](const Picture& a, const Picture& b) {
    size_t n = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
    return static_cast<double>(n) / a.pixels.size();
  };
  for (size_t a = 0; a < open.size(); ++a) {
    for (size_t b = a + 1; b < open.size(); ++b)
      EXPECT_GT(differing(open[a], open[b]), 0.1) << "levels " << a + 1 << " and " << b + 1;
    // Only the eyes close: the blink differs, but a little.
    const double eyes = differing(open[a], blink[a]);
    // Of 256 * 256 = 65536 pixels the blink must change at least 132 and at most 3276, while two
    // different levels must differ in more than 6553.
    EXPECT_GT(eyes, 0.002) << "level " << a + 1;
    EXPECT_LT(eyes, 0.05) << "level " << a + 1;
  }
}

// Colour is never the only thing that tells two pets apart: seen in shades of grey, or only as
// a silhouette, any two levels still differ, and every pet carries its own number in its badge
// (the top right corner), which differs from every other level's.
TEST_F(ArtTool, PetsDifferWithoutColourAndCarryTheirLevel) {
  std::vector<Picture> pets;
  for (int level = 1; level <= 50; ++level) pets.push_back(Sprite(std::to_string(2 * level - 1)));
  // Light over a white ground, as a colour-blind eye or a grey screen would see it.
  auto grey = [](std::uint32_t px) {
    const int a = static_cast<int>(px >> 24), r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
    return (299 * r + 587 * g + 114 * b) / 1000 + (255 - a);  // premultiplied: add the white behind
  };
  auto solid = [](std::uint32_t px) { return (px >> 24) >= 128; };
  struct Region {
    int x0, y0, x1, y1;
  };
  const int w = pets[0].width, h = pets[0].height;
  const Region whole{0, 0, w, h}, badge{w * 175 / 256, 0, w, h * 82 / 256};
  auto share = [&](const Picture& a, const Picture& b, Region r, auto differs) {
    long n = 0;
    for (int y = r.y0; y < r.y1; ++y)
      for (int x = r.x0; x < r.x1; ++x) n += differs(a.At(x, y), b.At(x, y));
    return static_cast<double>(n) / ((r.x1 - r.x0) * (r.y1 - r.y0));
  };
  auto inGrey = [&](std::uint32_t p, std::uint32_t q) { return std::abs(grey(p) - grey(q)) > 40; };
  auto inShape = [&](std::uint32_t p, std::uint32_t q) { return solid(p) != solid(q); };
  for (std::size_t a = 0; a < pets.size(); ++a)
    for (std::size_t b = a + 1; b < pets.size(); ++b) {
      SCOPED_TRACE("levels " + std::to_string(a + 1) + " and " + std::to_string(b + 1));
      const double g = share(pets[a], pets[b], whole, inGrey), s = share(pets[a], pets[b], whole, inShape),
                   n = share(pets[a], pets[b], badge, inGrey);
      // The closest pair today: 9 % of the picture in grey, 1.8 % of the outline, 3.4 % of the
      // badge; half of that is the least a new drawing may leave.
      EXPECT_GT(g, 0.045);
      EXPECT_GT(s, 0.009);
      EXPECT_GT(n, 0.017);
    }
}

TEST_F(ArtTool, StandFrontIsTheLowerHalfOfItsStand) {
  for (int i = 0; i <= 8; ++i) {
    SCOPED_TRACE(i);
    const Picture stand = Sprite("stand_" + std::to_string(i));
    const Picture front = Sprite("stand_" + std::to_string(i) + "_front");
    // These stop the test on a mismatch, because the loop below reads stand rows up to
    // front.height * 2 - 1 without a bounds check. Front row 0 is compared with stand row 120.
    ASSERT_EQ(front.width, stand.width);
    ASSERT_EQ(front.height * 2, stand.height);
    size_t same = 0;
    for (int y = 0; y < front.height; ++y)
      for (int x = 0; x < front.width; ++x) same += front.At(x, y) == stand.At(x, y + front.height);
    EXPECT_EQ(same, front.pixels.size());
  }
}

TEST_F(ArtTool, BoardRepeatsSidewaysWithoutASeam) {
  const Picture board = Sprite("board");
  // Rows where the colour jumps between two columns that sit side by side on screen.
  auto jumps = [&](int x0, int x1) {
    int rows = 0;
    for (int y = 0; y < board.height; ++y) {
      const std::uint32_t a = board.At(x0, y), b = board.At(x1, y);
      int gap = 0;
      // Sums the differences of blue, green and red and leaves alpha out. Steps of 4, 4 and 4 give
      // 12 and do not count as a jump; 5, 4 and 4 give 13 and do.
      for (int shift : {0, 8, 16}) gap += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
      rows += gap > 12;
    }
    return rows;
  };
  std::vector<int> inside;
  // Samples 63 neighbouring column pairs, from 16/17 to 1008/1009, to learn how many jumps the
  // drawing has anyway.
  for (int x = 16; x < board.width - 1; x += 16) inside.push_back(jumps(x, x + 1));
  std::sort(inside.begin(), inside.end());
  // The last and first columns meet when the board repeats. Their jumps are measured against the
  // median of the samples, which a few busy columns cannot shift much: a median of 5 allows 20
  // rows.
  EXPECT_LE(jumps(board.width - 1, 0), 2 * inside[inside.size() / 2] + 10);
}

TEST_F(ArtTool, SamePicturesOnEveryRun) {
  // Inside the suite's folder, so TearDownTestSuite removes it as well.
  const fs::path again = *dir_ / "again";
  const ArtRun run = Art("--out " + Quoted(again) + " --only =7 =board =btn_shop_locked");
  ASSERT_EQ(run.status, 0) << run.output;
  // Compares whole files, so the PNG encoding has to repeat as well as the pixels.
  for (const char* name : {"7", "board", "btn_shop_locked"})
    EXPECT_EQ(Bytes(again / (std::string(name) + ".png")), Bytes(*dir_ / (std::string(name) + ".png"))) << name;
}

TEST_F(ArtTool, ReportsAnOutputFolderItCannotCreate) {
  // A regular file stands where a parent folder is needed, so creating the folder fails whatever
  // rights the user has.
  const fs::path blocker = *dir_ / "not_a_folder";
  std::ofstream(blocker) << "x";
  const ArtRun run = Art("--out " + Quoted(blocker / "Art"));
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("cannot create the output folder"), std::string::npos) << run.output;
}

// The desktop's icon: each size painted at that size (not one picture scaled), a tile with
// transparent corners and drawn content, and a scalable copy that is vectors, not a picture.
TEST_F(ArtTool, AppIconAtEverySizeAndScalable) {
  const fs::path theme = *dir_ / "hicolor";
  const ArtRun run = Art("--icons " + Quoted(theme) + " --icon-name app --icon-sizes 16 48 256");
  ASSERT_EQ(run.status, 0) << run.output;
  for (int size : {16, 48, 256}) {
    SCOPED_TRACE(size);
    Picture p;
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    ASSERT_TRUE(Load(theme / folder / "apps" / "app.png", p));
    EXPECT_EQ(p.width, size);
    EXPECT_EQ(p.height, size);
    EXPECT_EQ(p.At(0, 0) >> 24, 0u) << "a rounded tile leaves its corners clear";
    EXPECT_EQ(p.At(size / 2, size / 2) >> 24, 255u);
    std::unordered_set<std::uint32_t> colours(p.pixels.begin(), p.pixels.end());
    EXPECT_GE(colours.size(), size >= 48 ? 200u : 40u);
  }
  EXPECT_FALSE(fs::exists(theme / "32x32")) << "only the sizes asked for";
  const std::string svg = Bytes(theme / "scalable" / "apps" / "app.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_EQ(svg.find("<image"), std::string::npos) << "the scalable icon embeds a bitmap";
}

}  // namespace

#else
#include <gtest/gtest.h>

TEST(ArtTool, PaintsTheGamesSprites) {
  GTEST_SKIP() << "Cairo and fontconfig were not found: the art generator is not built, and the window "
                  "draws plain shapes in place of pictures";
}
#endif  // TINDLERS_ART_EXE
