// Texts stand out from what is behind them, measured on offscreen pictures of every screen, in
// the normal look and with high contrast on: the HUD, the tutorial, every popup, and the states
// that grey things out (a price the wallet cannot pay, a claim button with nothing to claim, a
// diamond price beyond the diamonds held). For each text the picture is drawn with and without
// the texts; the pixels the text changes are its glyphs (and its ring). A ringed text must stand
// out from its ring or from what lies behind it; a plain one from what lies behind it. The bar
// is a contrast ratio of 4.5 : 1 between relative luminances.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>

#include "support/ScriptFixture.h"
#include "support/ShownTexts.h"

#include "platform/GameObject.h"
#include "platform/Presentation.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/desktop/SpriteLibrary.h"
#include "shop/PopupShop.h"
#include "ui/kit/Popup.h"
#include "ui/PopupManager.h"

namespace {

using platform::Text;

float Channel(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float ContrastRatio(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

constexpr float kMinContrast = 4.5f;

// One picture, as relative luminances and the raw colours.
struct Picture {
  int w = 0, h = 0;
  std::vector<std::uint32_t> argb;
  std::uint32_t At(int x, int y) const { return argb[static_cast<std::size_t>(y * w + x)]; }
  static float Lum(std::uint32_t p) {
    return 0.2126f * Channel(((p >> 16) & 255) / 255.0f) + 0.7152f * Channel(((p >> 8) & 255) / 255.0f) +
           0.0722f * Channel((p & 255) / 255.0f);
  }
  static int Diff(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int shift : {0, 8, 16})
      d = std::max(d, std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)));
    return d;
  }
};

float Median(std::vector<float> v) {
  if (v.empty()) return -1;
  std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

float Quantile(std::vector<float> v, float q) {
  const auto at = v.begin() + static_cast<long>(q * static_cast<float>(v.size() - 1));
  std::nth_element(v.begin(), at, v.end());
  return *at;
}

class Contrast : public testsupport::ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    if (!out_.ok()) GTEST_SKIP() << "no software renderer here";
    out_.renderer().SetStill(true);
  }
  void TearDown() override { platform::Presentation::Reset(); }

  Picture Draw() {
    out_.Draw(Game().scene());
    SDL_Surface* s = SDL_ConvertSurfaceFormat(out_.surface(), SDL_PIXELFORMAT_ARGB8888, 0);
    Picture p;
    p.w = s->w;
    p.h = s->h;
    p.argb.resize(static_cast<std::size_t>(p.w * p.h));
    for (int y = 0; y < p.h; ++y)
      std::copy_n(reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch),
                  p.w, p.argb.begin() + y * p.w);
    SDL_FreeSurface(s);
    return p;
  }

  // How far a text stands out, from the pixels it changes in `with` against `without`; 0 when
  // it draws nothing there.
  float Measured(const Text& t, const Picture& with, const Picture& without) {
    auto b = platform::RectTransform::Of(const_cast<platform::GameObject*>(&t.gameObject()))->WorldRect();
    const float k = static_cast<float>(with.w) / Game().scene().mainCamera().pixelWidth;
    const int grow = 4;  // the ring reaches a little past the rectangle
    const int x0 = std::max(0, static_cast<int>(b.x * k) - grow);
    const int x1 = std::min(with.w, static_cast<int>((b.x + b.w) * k) + grow);
    const int y0 = std::max(0, with.h - static_cast<int>((b.y + b.h) * k) - grow);
    const int y1 = std::min(with.h, with.h - static_cast<int>(b.y * k) + grow);
    struct Px {
      float lum, behind;
      int diff;
    };
    std::vector<Px> changed;
    int most = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const int d = Picture::Diff(with.At(x, y), without.At(x, y));
        if (d < 24) continue;
        changed.push_back({Picture::Lum(with.At(x, y)), Picture::Lum(without.At(x, y)), d});
        most = std::max(most, d);
      }
    if (changed.size() < 6) return 0;
    // The glyphs' cores (the pixels it changes most) against what lies behind them.
    std::vector<float> core, behind;
    for (const auto& p : changed)
      if (p.diff * 10 >= most * 6) {
        core.push_back(p.lum);
        behind.push_back(p.behind);
      }
    float ratio = ContrastRatio(Median(core), Median(behind));
    // A ringed text: its fill and its ring, the two kinds of pixel it draws.
    if (t.outlineWidth > 0 || platform::Presentation::HighContrast()) {
      float lo = 1, hi = 0;
      for (const auto& p : changed) lo = std::min(lo, p.lum), hi = std::max(hi, p.lum);
      std::vector<float> dark, light;
      for (int round = 0; round < 8; ++round) {
        dark.clear();
        light.clear();
        for (const auto& p : changed) (std::abs(p.lum - lo) <= std::abs(p.lum - hi) ? dark : light).push_back(p.lum);
        if (dark.empty() || light.empty()) break;
        lo = Median(dark);
        hi = Median(light);
      }
      // The cores of the two, away from the edges where they blend into each other.
      if (!dark.empty() && !light.empty())
        ratio = std::max(ratio, ContrastRatio(Quantile(dark, 0.25f), Quantile(light, 0.75f)));
    }
    return ratio;
  }

  // Every shown text under `root`; one line for each that does not stand out.
  void Check(const std::string& when, const std::string& root) {
    auto* top = Game().scene().Find(root);
    ASSERT_NE(top, nullptr) << root;
    const std::vector<Text*> texts = testsupport::ShownTexts(top, 0.5f);
    const Picture with = Draw();
    if (const char* dir = std::getenv("TINDLERS_CONTRAST_SHOTS")) {
      std::string file = when + "-" + root;
      for (char& ch : file)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      out_.SavePng(std::string(dir) + "/" + file + ".png", nullptr);
    }
    for (auto* t : texts) t->SetEnabled(false);
    const Picture without = Draw();
    for (auto* t : texts) t->SetEnabled(true);
    const std::string mode = platform::Presentation::HighContrast() ? " (high contrast)" : "";
    for (auto* t : texts) {
      const float ratio = Measured(*t, with, without);
      if (ratio == 0) continue;  // off the picture, or under something else
      ++checked_;
      if (ratio < kMinContrast)
        faults_.push_back(when + mode + ": " + t->gameObject().Path() + " \"" + t->text + "\" " +
                          std::to_string(ratio));
    }
  }

  // Every popup of the scene shown on its own, in the state the save gives it.
  void CheckEveryPopup(const std::string& when) {
    testsupport::EachPopupOnItsOwn(
        Game(), [&] { Do("frames 2\n"); }, [&](const std::string& root) { Check(when, root); });
    Do("frames 1\n");
  }

  void CheckAll() {
    // The first minutes: the tutorial's words and the first new pet.
    Do("clock 2026-01-01T00:00:00Z\nseed 3\nstart\nseconds 1\nclick Popups/PopupTutorial/Main/ButtonNext\nseconds 1\n");
    Check("tutorial", "Popups/PopupTutorial");
    Do("click Popups/PopupTutorial/Main/ImageClickStep2\nseconds 1\nclick Popups/PopupTutorial/Main/ImageClickStep3\n"
       "seconds 1\ndrag 4 5\nseconds 1\n");
    Check("the new-pet popup", "Popups/PopupNewCat");

    // A board some way in, pets earning (their gold floats up), boosts running, no diamonds and
    // little gold: prices that cannot be paid, claims that wait and claims that cannot be made.
    Do("set IsFinishTutorial int 1\nset Stage1MaxLevel int 24\nset Stage1Level int 20\nset Stage1Money string 123456\n"
       "set Stage1Diamond int 0\nset Stage1BuyPetDiscountLevel int 5\nset Stage1TapBox int 150\n"
       "set Stage1DoubleMoneyTime int 600\nset SpeedUp int 300\nset MoneyXTimer int 300\nset TapMergePetTimer int 30\n"
       "set Stage1StandState string "
       R"({"StandStateList":[{"State":2,"BoxType":0,"Level":3},{"State":2,"BoxType":0,"Level":5},)"
       R"({"State":2,"BoxType":0,"Level":8},{"State":2,"BoxType":0,"Level":11},{"State":1,"BoxType":0,"Level":1}]})"
       "\nstart\nseconds 3.1\n");
    Check("the board", "HUD");
    Do("click HUD/ButtonShop\nseconds 1\n");
    Check("the shop", "Popups/PopupShop");
    // Further down: rows too dear, the diamond offers and the locked rows.
    for (int row : {10, 15, 19}) {
      auto* shop = shop::PopupShop::Instance();
      shop->ScrollView->ScrollTo(shop::PopupShop::ContentMargin / 2 +
                                 shop::PopupShop::RowStep * static_cast<float>(row));
      Do("frames 1\n");
      Check("the shop at row " + std::to_string(row), "Popups/PopupShop");
    }
    Game().Popups()->CloseAllPage();
    CheckEveryPopup("a board at level 20");
  }

  std::vector<std::string> faults_;
  int checked_ = 0;
  platform::OffscreenRenderer out_{540, 960, platform::SpriteLibrary::DefaultArtDir()};
};

class ContrastInBothLooks : public Contrast, public ::testing::WithParamInterface<bool> {};

TEST_P(ContrastInBothLooks, EveryTextStandsOutFromWhatIsBehindIt) {
  if (GetParam()) Do("set IsHighContrast int 1\n");
  CheckAll();
  EXPECT_GT(checked_, 200);
  std::string all;
  for (auto& f : faults_) all += "\n  " + f;
  EXPECT_TRUE(faults_.empty()) << faults_.size() << " texts do not stand out (contrast below 4.5):" << all;
}

INSTANTIATE_TEST_SUITE_P(Looks, ContrastInBothLooks, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "HighContrast" : "Normal"; });

}  // namespace
