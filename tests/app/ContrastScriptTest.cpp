// Texts stand out from what is behind them: measured on offscreen pictures of the board, the
// tutorial, the new-pet popup and the shop. A text with an outline must stand out from its
// outline; one without must stand out from the picture behind it. The bar is a contrast ratio
// of 4.5 : 1 between relative luminances.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <SDL.h>

#include "support/ScriptFixture.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/desktop/SpriteLibrary.h"

namespace {

using platform::Color;
using platform::Text;

float Channel(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Luminance(Color c) { return 0.2126f * Channel(c.r) + 0.7152f * Channel(c.g) + 0.0722f * Channel(c.b); }
float ContrastRatio(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

constexpr float kMinContrast = 4.5f;

class Contrast : public testsupport::ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    if (!out_.ok()) GTEST_SKIP() << "no software renderer here";
    out_.renderer().SetStill(true);
  }

  // The colour a text is drawn in: its own, dimmed by a button that cannot be pressed.
  Color Fill(const Text& t) {
    Color c = t.color;
    for (const platform::GameObject* o = &t.gameObject(); o; o = o->parent())
      if (auto* b = o->GetComponent<platform::Button>(); b && !b->interactable) {
        const Color k = out_.renderer().style().disabledTint;
        c = {c.r * k.r, c.g * k.g, c.b * k.b, c.a};
      }
    return c;
  }

  // The median luminance of the picture behind a text's rectangle, with the text taken away.
  float Behind(Text& t) {
    const float alpha = t.color.a;
    t.color.a = 0;
    out_.Draw(Game().scene());
    t.color.a = alpha;
    auto b = platform::RectTransform::Of(&t.gameObject())->WorldRect();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(out_.surface(), SDL_PIXELFORMAT_ARGB8888, 0);
    std::vector<float> lum;
    const float k = static_cast<float>(s->w) / Game().scene().mainCamera().pixelWidth;
    const int x0 = std::max(0, static_cast<int>(b.x * k)), x1 = std::min(s->w, static_cast<int>((b.x + b.w) * k));
    const int y0 = std::max(0, s->h - static_cast<int>((b.y + b.h) * k)), y1 = std::min(s->h, s->h - static_cast<int>(b.y * k));
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        std::uint32_t p = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x];
        lum.push_back(Luminance({((p >> 16) & 255) / 255.0f, ((p >> 8) & 255) / 255.0f, (p & 255) / 255.0f, 1}));
      }
    SDL_FreeSurface(s);
    if (lum.empty()) return -1;
    std::nth_element(lum.begin(), lum.begin() + static_cast<long>(lum.size() / 2), lum.end());
    return lum[lum.size() / 2];
  }

  // Whether a text inside a scrolling list lies within the list's window.
  static bool InItsWindow(const Text& t) {
    auto box = platform::RectTransform::Of(&t.gameObject())->WorldRect();
    for (const platform::GameObject* o = t.gameObject().parent(); o; o = o->parent())
      if (o->GetComponent<platform::ScrollRect>()) {
        auto w = platform::RectTransform::Of(const_cast<platform::GameObject*>(o))->WorldRect();
        return box.y >= w.y && box.y + box.h <= w.y + w.h;
      }
    return true;
  }

  // Every shown text under `root`; one line for each that does not stand out.
  void Check(const std::string& when, const std::string& root, std::vector<std::string>& faults, int* checked) {
    auto* top = Game().scene().Find(root);
    ASSERT_NE(top, nullptr) << root;
    std::vector<Text*> texts;
    std::vector<platform::GameObject*> todo{top};
    while (!todo.empty()) {
      auto* o = todo.back();
      todo.pop_back();
      if (!o->activeInHierarchy()) continue;
      for (auto* c : o->children()) todo.push_back(c);
      if (auto* t = o->GetComponent<Text>(); t && !t->text.empty() && t->color.a > 0.5f && InItsWindow(*t))
        texts.push_back(t);
    }
    for (auto* t : texts) {
      ++*checked;
      const float fill = Luminance(Fill(*t));
      const bool ringed = t->outlineWidth > 0;
      const float against = ringed ? Luminance(t->outlineColor) : Behind(*t);
      if (against < 0) continue;  // off the picture
      const float ratio = ContrastRatio(fill, against);
      if (ratio < kMinContrast)
        faults.push_back(when + ": " + t->gameObject().Path() + " \"" + t->text + "\" " + std::to_string(ratio) +
                         (ringed ? " against its outline" : " against the picture behind it"));
    }
  }

  platform::OffscreenRenderer out_{540, 960, platform::SpriteLibrary::DefaultArtDir()};
};

TEST_F(Contrast, EveryTextStandsOutFromWhatIsBehindIt) {
  std::vector<std::string> faults;
  int checked = 0;
  Do("clock 2026-01-01T00:00:00Z\nseed 3\nstart\nseconds 1\nclick Popups/PopupTutorial/Main/ButtonNext\nseconds 1\n");
  Check("tutorial", "Popups/PopupTutorial", faults, &checked);
  Do("click Popups/PopupTutorial/Main/ImageClickStep2\nseconds 1\nclick Popups/PopupTutorial/Main/ImageClickStep3\n"
     "seconds 1\ndrag 4 5\nseconds 1\n");
  Check("the new-pet popup", "Popups/PopupNewCat", faults, &checked);

  // A board some way in, pets earning (their gold floats up), the shop open for business.
  Do("set IsFinishTutorial int 1\nset Stage1MaxLevel int 12\nset Stage1Level int 12\nset Stage1Money string 123456\n"
     "set Stage1BuyPetDiscountLevel int 5\n"
     "set Stage1StandState string "
     R"({"StandStateList":[{"State":2,"BoxType":0,"Level":3},{"State":2,"BoxType":0,"Level":5},)"
     R"({"State":2,"BoxType":0,"Level":8},{"State":2,"BoxType":0,"Level":11},{"State":1,"BoxType":0,"Level":1}]})"
     "\nstart\nseconds 3.1\n");
  Check("the board", "HUD", faults, &checked);
  Do("click HUD/ButtonShop\nseconds 1\n");
  Check("the shop", "Popups/PopupShop", faults, &checked);

  EXPECT_GT(checked, 15);
  std::string all;
  for (auto& f : faults) all += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << faults.size() << " texts do not stand out (contrast below 4.5):" << all;
}

}  // namespace
