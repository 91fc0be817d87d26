// The open shop on the real scene: its scrolling list stays inside the panel's cream, so no row
// is drawn over the frame, and every row fits the list's width.
#include <gtest/gtest.h>

#include <string>

#include "support/ScriptFixture.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"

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
