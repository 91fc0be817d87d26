// Setting texts in their rectangles with the desktop fonts: wrapping at spaces and between
// characters of scripts without spaces, shrinking until the block fits, and the outline and
// shadow passes the renderer draws around a text.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/CanvasScaler.h"
#include "platform/Presentation.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/desktop/TextCache.h"

using namespace platform;

namespace {

std::vector<std::string> Lines(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

class TextFit : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!out.ok() || !Texts().Ready()) GTEST_SKIP() << "no software renderer or fonts here";
  }
  TextCache& Texts() { return out.renderer().texts(); }
  // A 120x40 label in the middle of a 200x200 screen (x 40..160, y 80..120), canvas units
  // being screen pixels.
  static Text* LabelInTheMiddle(Scene& scene) {
    auto* root = scene.CreateObject("UI");
    root->AddComponent<platform::Canvas>();
    root->AddComponent<RectTransform>();
    scene.mainCamera().pixelWidth = 200;
    scene.mainCamera().pixelHeight = 200;
    ApplyCanvasScale(root, 200, 200);
    root->transform().SetLocalScale({1, 1, 1});
    auto* o = scene.CreateObject("Label", root);
    o->AddComponent<RectTransform>()->sizeDelta = {120, 40};
    o->transform().SetPosition({100, 100, 0});
    return o->AddComponent<Text>();
  }
  int Width(const std::string& line, int px) {
    int w = 0, h = 0;
    Texts().Measure(line, px, false, 0, &w, &h);
    return w;
  }
  static TextCache::LayoutRequest Box(int px, int minPx, bool wrap, float w, float h) {
    TextCache::LayoutRequest r;
    r.pixelSize = px;
    r.minPixelSize = minPx;
    r.wrap = wrap;
    r.maxW = w;
    r.maxH = h;
    return r;
  }

  OffscreenRenderer out{200, 200};
};

TEST_F(TextFit, WrapsAtSpacesWithinTheWidthAndKeepsTheWords) {
  const std::string text = "Two pets of the same level!\nDrag one onto the other to merge them.";
  const auto& l = Texts().Fit(text, Box(30, 30, true, 300, 1000));
  ASSERT_TRUE(l.fits);
  EXPECT_EQ(l.pixelSize, 30);
  auto lines = Lines(l.text);
  EXPECT_GE(lines.size(), 4u);
  std::string words;
  for (auto& line : lines) {
    EXPECT_LE(Width(line, 30), 300) << line;
    EXPECT_FALSE(line.empty() || line.front() == ' ' || line.back() == ' ') << "'" << line << "'";
    words += line + " ";
  }
  EXPECT_EQ(words, "Two pets of the same level! Drag one onto the other to merge them. ");
  EXPECT_EQ(lines[0].find("level!"), std::string::npos) << "the given break stays where it was";
}

TEST_F(TextFit, ALineALittleTooWideShrinksRatherThanLeaveAWordAlone) {
  const std::string text = "Let's find your very first pet.";
  const float width = static_cast<float>(Width(text, 40)) * 0.95f;
  const auto& l = Texts().Fit(text, Box(40, 20, true, width, 200));
  ASSERT_TRUE(l.fits);
  EXPECT_EQ(l.text, text) << "no line break";
  EXPECT_LT(l.pixelSize, 40);
  // Far too wide for that: it wraps at its own size instead.
  const auto& wrapped = Texts().Fit(text, Box(40, 20, true, width / 2, 200));
  EXPECT_NE(wrapped.text.find('\n'), std::string::npos);
  EXPECT_EQ(wrapped.pixelSize, 40);
}

TEST_F(TextFit, ShrinksToTheLargestSizeThatFitsAndSaysWhenNothingDoes) {
  const std::string text = "Welcome to Tindlers!";
  const int full = Width(text, 40);
  // Half the width it needs at 40 px: a size near 20 fits, 21 px more does not.
  const auto& l = Texts().Fit(text, Box(40, 10, false, static_cast<float>(full) / 2, 100));
  ASSERT_TRUE(l.fits);
  EXPECT_LT(l.pixelSize, 40);
  EXPECT_LE(l.width, full / 2);
  EXPECT_GT(Width(text, l.pixelSize + 1), full / 2);

  // Too little room even at the smallest size: the smallest size, reported as not fitting.
  const auto& none = Texts().Fit(text, Box(40, 30, false, 40, 100));
  EXPECT_FALSE(none.fits);
  EXPECT_EQ(none.pixelSize, 30);
  // Height counts too: two lines cannot fit in one line's height.
  const auto& tall = Texts().Fit("one\ntwo", Box(40, 40, false, 500, 50));
  EXPECT_FALSE(tall.fits);
}

TEST_F(TextFit, ScriptsWithoutSpacesBreakBetweenCharactersButNotBeforeClosingMarks) {
  const std::string text = "もう動かせないよ！いちばんレベルの低いペット5匹が場所をゆずります。";
  const auto& l = Texts().Fit(text, Box(24, 24, true, 120, 1000));
  auto lines = Lines(l.text);
  ASSERT_GE(lines.size(), 3u);
  std::string joined;
  for (auto& line : lines) {
    EXPECT_LE(Width(line, 24), 120) << line;
    EXPECT_NE(line.rfind("！", 0), 0u) << "a line begins with a closing mark: " << line;
    EXPECT_NE(line.rfind("。", 0), 0u) << "a line begins with a closing mark: " << line;
    joined += line;
  }
  EXPECT_EQ(joined, text);
  // A no-break space holds a word and its mark together.
  const std::string french = "Plus aucun coup possible\u00a0!";
  for (auto& line : Lines(Texts().Fit(french, Box(24, 24, true, 90, 1000)).text))
    EXPECT_NE(line, "!") << "the mark went to a line of its own";
}

TEST_F(TextFit, TheRendererDrawsAnOutlineAroundTheTextAndLeavesItInsideItsRectangle) {
  Scene scene{1};
  auto* t = LabelInTheMiddle(scene);
  t->text = "Shrinks to fit";
  t->fontSize = 40;
  t->color = {1, 1, 1, 1};
  t->outlineWidth = 3;
  t->outlineColor = {0, 0, 0, 1};
  t->minFontSize = 8;
  t->bold = true;
  out.renderer().SetStill(true);
  out.Draw(scene);

  SDL_Surface* s = SDL_ConvertSurfaceFormat(out.surface(), SDL_PIXELFORMAT_ARGB8888, 0);
  ASSERT_NE(s, nullptr);
  int white = 0, black = 0, outside = 0;
  const auto backdrop = reinterpret_cast<std::uint32_t*>(s->pixels)[0] & 0xFFFFFF;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      std::uint32_t p = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x] &
                        0xFFFFFF;
      bool inRect = x >= 40 && x < 160 && y >= 80 && y < 120;
      if (p == 0xFFFFFF) ++white;
      if (p == 0x000000) ++black;
      if (!inRect && p != backdrop) ++outside;
    }
  SDL_FreeSurface(s);
  if (HasFailure() || std::getenv("TINDLERS_KEEP_TEST_PICTURES")) out.SavePng("/tmp/textfit-outline.png", nullptr);
  EXPECT_GT(white, 20) << "the text itself";
  EXPECT_GT(black, white / 2) << "the ring around it";
  EXPECT_EQ(outside, 0) << "shrunk into its rectangle, outline included";
}

// High contrast draws a brown label black, ringed in white, and nothing in its own colour; at
// the largest text size it still keeps inside its rectangle.
TEST_F(TextFit, HighContrastAtTheLargestSizeIsBlackOnWhiteAndStaysInItsRectangle) {
  Scene scene{1};
  auto* t = LabelInTheMiddle(scene);
  t->text = "Reduced motion";
  t->fontSize = 30;
  t->color = {0.42f, 0.25f, 0.12f, 1};
  t->minFontSize = 8;
  t->bold = true;
  out.renderer().SetStill(true);
  struct Counts {
    int black = 0, white = 0, own = 0, outside = 0;
  };
  auto draw = [&] {
    out.Draw(scene);
    Counts c;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(out.surface(), SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return c;
    const auto backdrop = reinterpret_cast<std::uint32_t*>(s->pixels)[0] & 0xFFFFFF;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        const std::uint32_t p =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x] & 0xFFFFFF;
        c.black += p == 0x000000;
        c.white += p == 0xFFFFFF;
        const int r = static_cast<int>(p >> 16), g = (p >> 8) & 255, b = p & 255;
        c.own += p != backdrop && r > g + 20 && g > b + 10;  // brown, at full strength or blended: never a grey
        c.outside += !(x >= 40 && x < 160 && y >= 80 && y < 120) && p != backdrop;
      }
    SDL_FreeSurface(s);
    return c;
  };
  const Counts plain = draw();
  EXPECT_GT(plain.own, 20) << "drawn in its own colour";
  Presentation::SetHighContrast(true);
  Presentation::SetTextScale(1.5f);
  const Counts contrast = draw();
  if (HasFailure() || std::getenv("TINDLERS_KEEP_TEST_PICTURES")) out.SavePng("/tmp/textfit-contrast.png", nullptr);
  Presentation::Reset();
  EXPECT_GT(contrast.black, 20) << "the text";
  EXPECT_GT(contrast.white, 20) << "its ring";
  EXPECT_EQ(contrast.own, 0);
  EXPECT_EQ(contrast.outside, 0) << "shrunk into its rectangle, ring included";
}

}  // namespace

