// The open shop on the real scene: its scrolling list stays inside the panel's cream, so no row
// is drawn over the frame, and every row fits the list's width; it opens where the player's next
// step is and says where more rows lie and what opens a locked one.
#include <gtest/gtest.h>

#include <string>

#include "support/ScriptFixture.h"

#include "economy/GameInfo.h"
#include "economy/lifecycle/GameSystem.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/ScrollRect.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "shop/PopupShop.h"

namespace {

using Box = platform::RectTransform::Box;

// The panel picture's frame, in its own pixels (920 x 1200): the cream starts this far in.
constexpr float kFrameSide = 40, kFrameTop = 34, kFrameBottom = 66;

Box RectOf(app::GameScene& game, const std::string& path) {
  auto* o = game.scene().Find(path);
  EXPECT_NE(o, nullptr) << path;
  auto* r = platform::RectTransform::Of(o);
  return r ? r->WorldRect() : Box{};
}

class ShopLayout : public testsupport::ScriptFixture {};

TEST_F(ShopLayout, TheListEndsInsideThePanelFrame) {
  // Enough pet levels for a list longer than the view.
  Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1MaxLevel int 20\nset Stage1Level int 3\n"
     "start\nframes 2\nclick HUD/ButtonShop\nseconds 1\n");
  const std::string main = "Popups/PopupShop/Main/";
  const Box panel = RectOf(Game(), main + "Panel");
  const float px = panel.w / 920;  // one of the picture's pixels on the screen
  const Box cream{panel.x + kFrameSide * px, panel.y + kFrameBottom * px, panel.w - 2 * kFrameSide * px,
                  panel.h - (kFrameTop + kFrameBottom) * px};
  const Box view = RectOf(Game(), main + "Scroll");
  EXPECT_GE(view.x, cream.x);
  EXPECT_LE(view.x + view.w, cream.x + cream.w);
  EXPECT_GE(view.y, cream.y) << "the list reaches into the bottom frame";
  EXPECT_LE(view.y + view.h, cream.y + cream.h);

  auto* content = Game().scene().Find(main + "Scroll/Content");
  ASSERT_NE(content, nullptr);
  int rows = 0;
  for (auto* row : content->children()) {
    if (!row->activeInHierarchy()) continue;
    ++rows;
    const Box r = platform::RectTransform::Of(row)->WorldRect();
    EXPECT_GE(r.x, view.x) << row->name();
    EXPECT_LE(r.x + r.w, view.x + view.w) << row->name();
  }
  EXPECT_GT(rows, 3);
}

}  // namespace

namespace {

// The shop opens where the player's next step is, says where more rows lie, and a locked row
// says what opens it.
class ShopOpening : public testsupport::ScriptFixture {
 protected:
  static constexpr const char* kMain = "Popups/PopupShop/Main/";
  void Open() { Do("click HUD/ButtonShop\nframes 1\n"); }
  void Close() { Do(std::string("click ") + kMain + "ButtonClose\nframes 1\n"); }
  shop::PopupShop& Shop() { return *shop::PopupShop::Instance(); }
  bool Shown(const std::string& cue) { return Game().scene().Find(kMain + cue)->activeSelf(); }
  // Whether row `i` lies wholly inside the list's view.
  bool InView(int i) {
    const Box view = RectOf(Game(), std::string(kMain) + "Scroll");
    const Box r = RectOf(Game(), std::string(kMain) + "Scroll/Content/Row_" + std::to_string(i));
    return r.y >= view.y && r.y + r.h <= view.y + view.h;
  }
  void Start(double gold, int giftSeconds) {
    Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1MaxLevel int 20\nset Stage1Level int 3\n"
       "set Stage1Money string " +
       std::to_string(gold) + "\nset Stage1FreeGiftTime int " + std::to_string(giftSeconds) + "\nstart\nframes 2\n");
  }
};

TEST_F(ShopOpening, ItOpensOnTheReadyGiftElseOnTheBestPetInReach) {
  // Highest pet 20: fourteen rows for gold (levels 2 to 15), two for diamonds, then locked ones.
  constexpr int kGoldRows = 14;
  Start(1e300, 0);
  Open();
  // The gift is ready: the list opens at its top, on the gift, and shows that it goes on.
  EXPECT_EQ(Shop().FocusRow(), -1);
  EXPECT_EQ(Shop().ScrollView->Position(), 0);
  EXPECT_FALSE(Shown("ScrollCueUp"));
  EXPECT_TRUE(Shown("ScrollCueDown"));
  // Scrolled to the end and closed: the next opening is on the gift again, not where it was left.
  Shop().ScrollView->ScrollTo(Shop().ScrollView->MaxScroll());
  Do("frames 1\n");
  EXPECT_TRUE(Shown("ScrollCueUp"));
  EXPECT_FALSE(Shown("ScrollCueDown"));
  Close();
  Open();
  EXPECT_EQ(Shop().ScrollView->Position(), 0);
  Close();

  // The gift cooling down and every gold row in reach: the best of them, the last, in view.
  Game().System()->SetFreeGiftTime(600);
  Open();
  EXPECT_EQ(Shop().FocusRow(), kGoldRows - 1);
  EXPECT_TRUE(InView(kGoldRows - 1));
  EXPECT_TRUE(Shown("ScrollCueUp"));
  EXPECT_TRUE(Shown("ScrollCueDown"));
  Close();

  // Gold for the sixth row's price: the dearest row that price pays for.
  const double gold = Shop().ShopElementList[5]->Cost();
  int best = -1;
  for (int i = 0; i < kGoldRows; ++i)
    if (Shop().ShopElementList[static_cast<std::size_t>(i)]->Cost() <= gold) best = i;
  ASSERT_GE(best, 5);
  Game().Wallet()->SetMoney(gold);
  Open();
  EXPECT_EQ(Shop().FocusRow(), best);
  EXPECT_TRUE(InView(best));
  Close();

  // Nothing in reach: the top of the list.
  Game().Wallet()->SetMoney(0);
  Open();
  EXPECT_EQ(Shop().FocusRow(), -1);
  EXPECT_EQ(Shop().ScrollView->Position(), 0);
}

TEST_F(ShopOpening, ALockedRowSaysWhichPetOpensIt) {
  Start(0, 600);
  Open();
  // Rows 14 and 15 are the diamond offers; row 16 (pet level 18) opens at the 17th pet level
  // that unlocks a row: 5, 6, 8, 9, 10, then 12 on, so 23.
  const std::string row = std::string(kMain) + "Scroll/Content/Row_";
  auto text = [&](int i) { return Game().scene().Find(row + std::to_string(i) + "/TextUnlock"); };
  EXPECT_FALSE(text(13)->activeSelf());
  EXPECT_FALSE(text(14)->activeSelf());
  ASSERT_TRUE(text(16)->activeSelf());
  EXPECT_EQ(text(16)->GetComponent<platform::Text>()->text, "Opens with a Lv.23 pet");
  EXPECT_EQ(text(43)->GetComponent<platform::Text>()->text, "Opens with a Lv.50 pet");
  // Each unlock level is the one the unlock pass opens the row at.
  for (int i = 0; i < static_cast<int>(Shop().ShopElementList.size()); ++i) {
    SCOPED_TRACE(i);
    const int opens = shop::PopupShop::UnlockingPetLevel(i);
    platform::Services::Store().SetInt("Stage1MaxLevel", opens - 1);
    Shop().CheckLevelUnlcok();
    EXPECT_NE(Shop().ShopElementList[static_cast<std::size_t>(i)]->State(), shop::ShopElementState::CanBuy);
    platform::Services::Store().SetInt("Stage1MaxLevel", opens);
    Shop().CheckLevelUnlcok();
    EXPECT_EQ(Shop().ShopElementList[static_cast<std::size_t>(i)]->State(), shop::ShopElementState::CanBuy);
  }
}

}  // namespace
