#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/desktop/PictureReader.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class PictureReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tindlers-pictures-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "UI");
  }
  void TearDown() override {
    PicturePrefetch::Finish();
    fs::remove_all(dir_);
  }
  // A picture whose every pixel is different, alpha included, saved as PNG.
  std::string Save(const std::string& name, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x] =
            (static_cast<std::uint32_t>(x * 7 + y) << 24) | (static_cast<std::uint32_t>(x) << 16) |
            (static_cast<std::uint32_t>(y) << 8) | static_cast<std::uint32_t>((x + y) & 255);
    std::string path = (dir_ / (name + ".png")).string();
    EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
    return path;
  }
  static bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
      for (int x = 0; x < a->w; ++x) {
        auto pa = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch)[x];
        auto pb = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch)[x];
        if (pa != pb) return false;
      }
    return true;
  }
  fs::path dir_;
};

}  // namespace

TEST_F(PictureReaderTest, APictureReadsAsTheSameArgbPixelsSdlImageGives) {
  std::string path = Save("UI/Panel", 37, 21);
  SDL_Surface* ours = ReadPng(path);
  SDL_Surface* raw = IMG_Load(path.c_str());
  SDL_Surface* theirs = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  ASSERT_TRUE(ours);
  EXPECT_EQ(ours->format->format, SDL_PIXELFORMAT_ARGB8888);
  EXPECT_TRUE(SamePixels(ours, theirs));
  SDL_FreeSurface(ours);
  SDL_FreeSurface(raw);
  SDL_FreeSurface(theirs);

  std::ofstream((dir_ / "broken.png").string()) << "not a picture";
  std::string why;
  EXPECT_EQ(ReadPng((dir_ / "broken.png").string(), &why), nullptr);
  EXPECT_FALSE(why.empty());
  EXPECT_EQ(ReadPng((dir_ / "missing.png").string(), &why), nullptr);
}

TEST_F(PictureReaderTest, PicturesReadAheadAreHandedOverOnceAndTheListKeepsOnlyPlainNames) {
  std::string a = Save("a", 64, 64), b = Save("UI/b", 10, 30);
  std::string list = (dir_ / "cache" / "first.txt").string();
  ASSERT_TRUE(PicturePrefetch::WriteList(list, {"a", "UI/b", "../../etc/passwd", "missing", "/abs"}));
  auto names = PicturePrefetch::ReadList(list);
  EXPECT_EQ(names, (std::vector<std::string>{"a", "UI/b", "missing"}));
  EXPECT_TRUE(PicturePrefetch::ReadList((dir_ / "none.txt").string()).empty());

  PicturePrefetch::Start(dir_.string(), names);
  SDL_Surface* got = PicturePrefetch::Take(b);
  SDL_Surface* direct = ReadPng(b);
  EXPECT_TRUE(SamePixels(got, direct));
  EXPECT_EQ(PicturePrefetch::Take(b), nullptr);  // handed over: the caller owns it now
  EXPECT_EQ(PicturePrefetch::Take((dir_ / "missing.png").string()), nullptr);
  EXPECT_EQ(PicturePrefetch::Take((dir_ / "other.png").string()), nullptr);  // never asked for
  EXPECT_EQ(PicturePrefetch::Taken(), 1);
  SDL_FreeSurface(got);
  SDL_FreeSurface(direct);
  PicturePrefetch::Finish();  // "a", read and never taken, is freed
  EXPECT_EQ(PicturePrefetch::Take(a), nullptr);
}
