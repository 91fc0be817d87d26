// At the largest text size every text of every screen grows, the prices, counts and row texts
// as well as the titles, and still fits: laid out as the window's renderer lays it out, it
// stays inside the button, row or panel it belongs to, on the screen, and clear of every other
// text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/HouseAdvert.h"
#include "support/ScriptFixture.h"
#include "support/ShownTexts.h"

#include "monetization/AdsManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/RichText.h"
#include "platform/Scene.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/desktop/TextCache.h"
#include "platform/sim/SimAdNetworks.h"
#include "shop/PopupShop.h"
#include "ui/PopupManager.h"
#include "ui/kit/Popup.h"

namespace {

using platform::Text;

constexpr float kLargest = 1.5f;
// What growing means: at least a fifth larger than at the normal size.
constexpr float kLeastGrowth = 1.2f;
// The default window: screen pixels to window pixels.
constexpr float kWindow = 540.0f / 1080.0f;

struct Area {
  float x0, y0, x1, y1;
  bool Overlaps(const Area& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool Inside(const Area& o, float slack) const {
    return x0 >= o.x0 - slack && x1 <= o.x1 + slack && y0 >= o.y0 - slack && y1 <= o.y1 + slack;
  }
  static Area Of(const platform::RectTransform::Box& b) {
    return {b.x * kWindow, b.y * kWindow, (b.x + b.w) * kWindow, (b.y + b.h) * kWindow};
  }
};

class TextScale : public testsupport::ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    if (!out_.ok() || !out_.renderer().texts().Ready()) GTEST_SKIP() << "no software renderer or fonts here";
  }

  // What a text belongs to: the nearest picture it lies on (a button, a row, a badge), else the
  // panel of its popup, else the screen.
  Area Container(const Text& t, const std::string& root) {
    const Area own =
        Area::Of(platform::RectTransform::Of(const_cast<platform::GameObject*>(&t.gameObject()))->WorldRect());
    for (const platform::GameObject* o = t.gameObject().parent(); o; o = o->parent()) {
      auto* image = o->GetComponent<platform::Image>();
      if (!image || image->color.a <= 0 || o->name() == "Shade") continue;
      // A caption set under its button belongs to what the button lies on.
      const Area area = Area::Of(platform::RectTransform::Of(const_cast<platform::GameObject*>(o))->WorldRect());
      if (own.Inside(area, 1)) return area;
    }
    if (auto* panel = Game().scene().Find(root + "/Main/Panel"))
      return Area::Of(platform::RectTransform::Of(panel)->WorldRect());
    auto& cam = Game().scene().mainCamera();
    return {0, 0, cam.pixelWidth * kWindow, cam.pixelHeight * kWindow};
  }

  platform::TextCache::Layout Layout(const Text& t, float scale) {
    auto* rect = platform::RectTransform::Of(const_cast<platform::GameObject*>(&t.gameObject()));
    const float unit = std::abs(t.transform().lossyScale().y) * kWindow;
    auto req = platform::TextCache::RequestFor(t, unit, rect->size().x * unit, rect->size().y * unit, scale);
    // A rich line is set by its plain words, as the renderer sets it.
    return out_.renderer().texts().Fit(platform::PlainText(t.text), req);
  }

  // Where the words land at a layout: in the text's rectangle, centred up and down, placed
  // across as the text aligns.
  static Area Block(const Text& t, const platform::TextCache::Layout& l) {
    const Area r =
        Area::Of(platform::RectTransform::Of(const_cast<platform::GameObject*>(&t.gameObject()))->WorldRect());
    const float w = static_cast<float>(l.width), h = static_cast<float>(l.height);
    const float cy = (r.y0 + r.y1) / 2;
    float x0 = (r.x0 + r.x1 - w) / 2;
    if (t.alignment == platform::TextAlign::Left) x0 = r.x0;
    if (t.alignment == platform::TextAlign::Right) x0 = r.x1 - w;
    return {x0, cy - h / 2, x0 + w, cy + h / 2};
  }

  void Check(const std::string& when, const std::string& root) {
    auto* top = Game().scene().Find(root);
    ASSERT_NE(top, nullptr) << root;
    const std::vector<Text*> texts = testsupport::ShownTexts(top, 0);
    std::vector<std::pair<Text*, Area>> blocks;
    for (auto* t : texts) {
      ++checked_;
      const std::string at = when + ": " + t->gameObject().Path() + " \"" + t->text + "\"";
      const auto normal = Layout(*t, 1), largest = Layout(*t, kLargest);
      if (!largest.fits) faults_.push_back(at + " does not fit at the largest size");
      if (static_cast<float>(largest.pixelSize) < kLeastGrowth * static_cast<float>(normal.pixelSize) - 0.5f)
        faults_.push_back(at + " grows only from " + std::to_string(normal.pixelSize) + " to " +
                          std::to_string(largest.pixelSize) + " px");
      const Area block = Block(*t, largest);
      // A ring reaches a pixel or two past a picture's edge without covering anything.
      if (!block.Inside(Container(*t, root), 3)) faults_.push_back(at + " spills out of what it lies on");
      blocks.push_back({t, block});
    }
    // Nor does any run under the popup's close button.
    if (auto* close = top->Find("Main/ButtonClose"); close && close->activeInHierarchy()) {
      // The button is round: its box's corners, and a ring's pixel or two, cover nothing.
      Area button = Area::Of(platform::RectTransform::Of(close)->WorldRect());
      button = {button.x0 + 3, button.y0 + 3, button.x1 - 3, button.y1 - 3};
      for (auto& [t, block] : blocks)
        if (block.Overlaps(button))
          faults_.push_back(when + ": " + t->gameObject().Path() + " \"" + t->text +
                            "\" runs under the close button at the largest size");
    }
    for (std::size_t i = 0; i < blocks.size(); ++i)
      for (std::size_t j = i + 1; j < blocks.size(); ++j)
        if (blocks[i].second.Overlaps(blocks[j].second))
          faults_.push_back(when + ": " + blocks[i].first->gameObject().Path() + " and " +
                            blocks[j].first->gameObject().Path() + " run into each other at the largest size");
  }

  std::vector<std::string> faults_;
  int checked_ = 0;
  platform::OffscreenRenderer out_{64, 64};
};

TEST_F(TextScale, AtTheLargestSizeEveryTextGrowsAndStillFits) {
  // A board some way in with the HUD full: boosts running, a daily reward waiting, few diamonds.
  Do("clock 2026-01-01T00:00:00Z\ntime-server 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\n"
     "set Stage1MaxLevel int 24\nset Stage1Level int 20\nset Stage1Money string 123456789\nset Stage1Diamond int 3\n"
     "set Stage1TapBox int 150\nset SpeedUp int 3000\nset Stage1SpeedUpMultiplyTimes float 2\n"
     "set MoneyXTimer int 3000\nset Stage1XMoneyEarnAdd int 3\nset TapMergePetTimer int 3000\n"
     "set TapOpenAllBoxTimer int 3000\nstart\nseconds 2\n");
  Game().Popups()->CloseAllPage();
  Do("frames 1\n");
  Check("the board", "HUD");
  Do("click HUD/ButtonShop\nseconds 1\n");
  for (int row : {0, 10, 15, 19}) {
    auto* shop = shop::PopupShop::Instance();
    shop->ScrollView->ScrollTo(shop::PopupShop::ContentMargin / 2 + shop::PopupShop::RowStep * static_cast<float>(row));
    Do("frames 1\n");
    Check("the shop at row " + std::to_string(row), "Popups/PopupShop");
  }
  Game().Popups()->CloseAllPage();
  // Every popup on its own, as the save gives it.
  testsupport::EachPopupOnItsOwn(
      Game(), [&] { Do("frames 2\n"); }, [&](const std::string& root) { Check("on its own", root); });
  EXPECT_GT(checked_, 300);
  std::string all;
  for (auto& f : faults_) all += "\n  " + f;
  EXPECT_TRUE(faults_.empty()) << faults_.size() << " texts do not grow or do not fit at the largest size:" << all;
}

// The advert's countdown lies between the pet and the gift: at the largest size, in both of
// its states, it shrinks to the room between them rather than running over them.
TEST_F(TextScale, TheAdvertsCountdownStaysBetweenItsPictures) {
  auto networks = platform::SimAdNetworks::Install();
  Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nads viewer on\nstart\nseconds 3\n");
  monetization::AdsManager::Instance()->ShowAds({[](monetization::AdShowResult) {}});
  const std::string card = "AdvertOverlay/Main/Card/";
  auto area = [&](const std::string& name) {
    return Area::Of(platform::RectTransform::Of(Game().scene().Find(card + name))->WorldRect());
  };
  for (const char* wait : {"seconds 2\n", "seconds 6\n"}) {
    Do(wait);
    ASSERT_TRUE(app::HouseAdvertOverlay::Instance()->IsPresenting());
    auto* text = Game().scene().Find(card + "TextCountdown")->GetComponent<Text>();
    const auto largest = Layout(*text, kLargest);
    const Area block = Block(*text, largest);
    EXPECT_TRUE(largest.fits) << text->text;
    for (const char* picture : {"ImagePet", "ImageBox"})
      EXPECT_FALSE(block.Overlaps(area(picture))) << "\"" << text->text << "\" runs over " << picture;
  }
}

}  // namespace
