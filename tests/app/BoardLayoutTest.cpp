// The board at every player level, on the game's own place table and HUD: every stand (with a
// pet on it) has a spot of its own, lies on the screen, stands on the meadow, and is not hidden
// behind the HUD, both after a restart and after the level-up that added the newest stand; and
// while the board glides to that stand, what shows of every stand is on the meadow.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/ScriptFixture.h"

#include "board/CatObjectGroup.h"
#include "board/CatStand.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "ui/PopupManager.h"

namespace {

using platform::Vector2;

struct Box {
  float x0, y0, x1, y1;
  bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool Inside(const Box& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
  Box Clip(const Box& o) const { return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)}; }
  bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

std::string Name(const board::CatStand* s) { return s->gameObject().name(); }

// What a stand and the pet on it cover, around the stand's position, in world units: the stand
// picture's width, from the foot of its front to the top of a pet's level badge.
constexpr float kHalfWidth = 1.6f, kBelow = 1.07f, kAbove = 2.05f;

class BoardLayout : public testsupport::ScriptFixture {
 protected:
  // Screen rectangles of everything the HUD draws at the moment.
  std::vector<std::pair<std::string, Box>> HudShapes() {
    std::vector<std::pair<std::string, Box>> out;
    auto* hud = Game().scene().Find("HUD");
    std::vector<platform::GameObject*> todo{hud};
    while (!todo.empty()) {
      auto* o = todo.back();
      todo.pop_back();
      if (!o->activeInHierarchy()) continue;
      // The balloon drifts across the board on purpose, to be caught.
      if (o->name() == "Ballnoon") continue;
      for (auto* c : o->children()) todo.push_back(c);
      auto* rect = platform::RectTransform::Of(o);
      auto* image = o->GetComponent<platform::Image>();
      auto* text = o->GetComponent<platform::Text>();
      const bool draws = (image && image->color.a > 0) || (text && !text->text.empty());
      if (!rect || !draws || o == hud) continue;
      auto b = rect->WorldRect();
      out.push_back({o->Path(), {b.x, b.y, b.x + b.w, b.y + b.h}});
    }
    return out;
  }

  Box OnScreen(Vector2 centre, float halfWidth, float below, float above) {
    auto& cam = Game().scene().mainCamera();
    auto lo = cam.WorldToScreenPoint({centre.x - halfWidth, centre.y - below, 0});
    auto hi = cam.WorldToScreenPoint({centre.x + halfWidth, centre.y + above, 0});
    return {lo.x, lo.y, hi.x, hi.y};
  }
  std::vector<Box> StandBoxes() {
    std::vector<Box> boxes;
    for (auto* s : Game().Board()->CatStandList)
      boxes.push_back(OnScreen(s->transform().position().XY(), kHalfWidth, kBelow, kAbove));
    return boxes;
  }
  Box Meadow() {
    auto* sprite = Game().Board()->BoardSpriteRenderer;
    const Vector2 half = sprite->size * 0.5f;
    return OnScreen(sprite->transform().position().XY(), half.x, half.y, half.y);
  }
  Box Screen() {
    auto& cam = Game().scene().mainCamera();
    return {0, 0, cam.pixelWidth, cam.pixelHeight};
  }

  // What shows of each stand is on the meadow, wherever the board is on its way.
  void CheckOnMeadow(const std::string& when) {
    const Box screen = Screen(), meadow = Meadow();
    const auto boxes = StandBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const Box shown = boxes[i].Clip(screen);
      if (!shown.Empty()) {
        EXPECT_TRUE(shown.Inside(meadow)) << when << ": " << Name(Game().Board()->CatStandList[i])
                                          << " stands past the meadow";
      }
    }
  }

  void CheckBoard(const std::string& when) {
    const Box screen = Screen();
    const auto hud = HudShapes();
    const auto& stands = Game().Board()->CatStandList;
    const auto boxes = StandBoxes();
    CheckOnMeadow(when);
    for (std::size_t i = 0; i < stands.size(); ++i) {
      EXPECT_TRUE(boxes[i].Inside(screen)) << when << ": " << Name(stands[i]) << " is off the screen";
      for (auto& [path, shape] : hud)
        EXPECT_FALSE(boxes[i].Overlaps(shape)) << when << ": " << Name(stands[i]) << " is behind " << path;
      for (std::size_t j = i + 1; j < stands.size(); ++j)
        EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << when << ": " << Name(stands[i]) << " and " << Name(stands[j])
                                                  << " overlap";
    }
  }
};

TEST_F(BoardLayout, EveryStandHasItsOwnSpotInViewAndClearOfTheHudAtEveryLevel) {
  // The shop unlocked, so every HUD button the player will ever see is showing.
  Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1MaxLevel int 50\n");
  for (int level = 1; level <= 50 && !HasFailure(); ++level) {
    Do("set Stage1Level int " + std::to_string(level) + "\nstart\nframes 1\n");
    ASSERT_EQ(Game().Board()->CatStandList.size(), static_cast<std::size_t>(5 + level));
    CheckBoard("restart at level " + std::to_string(level));
  }
  // The same levels reached in play, one after another: the camera and the board glide to
  // each new stand.
  Do("set Stage1Level int 1\nstart\nframes 1\n");
  for (int level = 2; level <= 50 && !HasFailure(); ++level) {
    Do("set Stage1Level int " + std::to_string(level) + "\n");
    Game().Board()->AddNewCatStand(level);
    Game().Popups()->CloseAllPage();
    for (int step = 0; step < 4; ++step) {
      Do("seconds 0.25\n");
      CheckOnMeadow("gliding to level " + std::to_string(level));
    }
    Do("seconds 0.2\n");
    CheckBoard("level-up to " + std::to_string(level));
  }
}

}  // namespace
