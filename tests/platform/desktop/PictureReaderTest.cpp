#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/desktop/PictureReader.h"
#include "platform/desktop/SpriteLibrary.h"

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

namespace {

// Copies drawn 1:1 onto an opaque canvas of their size by SDL's software renderer, as the
// window draws them; the canvas is the caller's.
struct Canvas {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  Canvas(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~Canvas() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  // The picture `name` made at w × h and tinted, drawn over a plain background; a copy the
  // caller frees.
  SDL_Surface* Draw(SpriteLibrary& library, const std::string& name, int w, int h, SDL_Color tint) {
    SDL_FillRect(surface, nullptr, 0xFF203040u);
    SpriteLibrary::Pick pick = library.Made(name, w, h, tint);
    EXPECT_TRUE(pick.exact) << name;
    SDL_Rect to{0, 0, w, h};
    SDL_RenderCopy(renderer, pick.texture, nullptr, &to);
    SDL_RenderFlush(renderer);
    return SDL_ConvertSurface(surface, surface->format, 0);
  }
};

}  // namespace

TEST_F(PictureReaderTest, TheNextStartDrawsTheSameCopiesFromThePictureCacheWithoutDecoding) {
  Save("a", 64, 48);
  const std::string folder = (dir_ / "cache" / "pictures").string();
  const SDL_Color tint{255, 200, 120, 230};
  Canvas canvas(40, 30);
  auto draw = [&](bool cached, int* decoded) {
    SpriteLibrary library(canvas.renderer, dir_.string());
    if (cached) library.SetCache(folder);
    SDL_Surface* s = canvas.Draw(library, "a", 40, 30, tint);
    EXPECT_TRUE(library.HasPicture("a"));
    if (decoded) *decoded = library.Decoded();
    return s;  // the library writes what it recorded as it goes
  };
  int decoded = -1;
  SDL_Surface* uncached = draw(false, nullptr);
  SDL_Surface* first = draw(true, &decoded);
  EXPECT_EQ(decoded, 1);
  EXPECT_TRUE(SamePixels(first, uncached));
  ASSERT_TRUE(fs::exists(folder));

  // The next start finds the description and the copy, and decodes nothing.
  SDL_Surface* second = draw(true, &decoded);
  EXPECT_EQ(decoded, 0);
  EXPECT_TRUE(SamePixels(second, uncached));

  // So does one that read its pictures ahead: the read-ahead does not decode them either.
  PicturePrefetch::Start(dir_.string(), {"a"}, 1, folder);
  SDL_Surface* ahead = draw(true, &decoded);
  EXPECT_EQ(decoded, 0);
  EXPECT_EQ(PicturePrefetch::Taken(), 1);
  EXPECT_TRUE(SamePixels(ahead, uncached));
  PicturePrefetch::Finish();

  // A damaged entry is made again, with the same pixels.
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".px") fs::resize_file(entry.path(), fs::file_size(entry.path()) / 2);
  SDL_Surface* mended = draw(true, &decoded);
  EXPECT_EQ(decoded, 1);
  EXPECT_TRUE(SamePixels(mended, uncached));

  // A picture edited since is never drawn from the old entries.
  SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(other, nullptr, 0x80FF0000u);
  ASSERT_EQ(IMG_SavePNG(other, (dir_ / "a.png").string().c_str()), 0);
  SDL_FreeSurface(other);
  SDL_Surface* editedUncached = draw(false, nullptr);
  SDL_Surface* edited = draw(true, &decoded);
  EXPECT_EQ(decoded, 1);
  EXPECT_TRUE(SamePixels(edited, editedUncached));
  EXPECT_FALSE(SamePixels(edited, uncached));

  for (SDL_Surface* s : {uncached, first, second, ahead, mended, editedUncached, edited}) SDL_FreeSurface(s);
}
