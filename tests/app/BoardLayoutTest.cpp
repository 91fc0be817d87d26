// The board at every player level, on the game's own place table and HUD: every stand (with a
// pet on it) has a spot of its own, lies on the screen, stands on the meadow, is clear of
// everything the HUD lays out (shown now or not: a badge, a boost button, a line added later;
// the balloon keeps to its lane above the board), and the board is centred in the room the HUD
// leaves it; both after a restart and after the level-up that added the newest stand, and at
// every window size the game runs at, full screen too, where a tap on a stand reaches the stand.
// While the board glides to a new stand, what shows of every stand is on the meadow.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/ScriptFixture.h"

#include "app/BoardSpace.h"
#include "board/CatObjectGroup.h"
#include "board/CatStand.h"
#include "board/MoneyEarn.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/HitTest.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/desktop/SdlRenderer.h"
#include "rewards/BallnoonReward.h"
#include "ui/PopupManager.h"

namespace {

using platform::Vector2;

struct Box {
  float x0, y0, x1, y1;
  bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool Inside(const Box& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
  Box Clip(const Box& o) const { return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)}; }
  bool Empty() const { return x0 >= x1 || y0 >= y1; }
  Vector2 Middle() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
  static Box Of(const platform::RectTransform::Box& b) { return {b.x, b.y, b.x + b.w, b.y + b.h}; }
};

std::string Name(const board::CatStand* s) { return s->gameObject().name(); }

// Window sizes the game is played at: the smallest it allows, the default and its double, a
// landscape window, and full screen (F11) on two common displays. The screen is fitted into
// each, with bars where the shapes differ.
constexpr std::pair<int, int> kWindows[] = {{180, 320}, {540, 960},   {1080, 1920},
                                            {800, 600}, {1920, 1080}, {2560, 1440}};

class BoardLayout : public testsupport::ScriptFixture {
 protected:
  // Screen rectangles of everything the HUD lays out, shown or hidden; only what floats over the
  // board on purpose is left out: the balloon (checked against its lane) and the gold that
  // floats up from the pets.
  std::vector<std::pair<std::string, Box>> HudShapes() {
    std::vector<std::pair<std::string, Box>> out;
    auto* hud = Game().scene().Find("HUD");
    auto* balloon = rewards::BallnoonReward::InstanceIfExists();
    std::vector<platform::GameObject*> todo{hud};
    while (!todo.empty()) {
      auto* o = todo.back();
      todo.pop_back();
      if ((balloon && o == &balloon->Icon->gameObject()) || o->GetComponent<board::MoneyEarn>()) continue;
      for (auto* c : o->children()) todo.push_back(c);
      auto* rect = platform::RectTransform::Of(o);
      auto* image = o->GetComponent<platform::Image>();
      auto* text = o->GetComponent<platform::Text>();
      const bool draws = (image && (image->color.a > 0 || image->raycastTarget)) || text;
      if (!rect || !draws || o == hud) continue;
      out.push_back({o->Path(), Box::Of(rect->WorldRect())});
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
      boxes.push_back(OnScreen(s->transform().position().XY(), board::CatStand::CoverHalfWidth,
                               board::CatStand::CoverBelow, board::CatStand::CoverAbove));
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

  // A tap in the middle of a stand, given to the window as the player gives it, lands on the
  // board and not on anything of the HUD, at every window size.
  void CheckTapsReachTheBoard(const std::string& when, const std::vector<Box>& boxes) {
    auto& scene = Game().scene();
    auto& cam = scene.mainCamera();
    for (auto [w, h] : kWindows) {
      const auto vp = platform::Viewport::Fit(cam.pixelWidth, cam.pixelHeight, w, h);
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Vector2 middle = boxes[i].Middle();
        const SDL_FPoint inWindow = vp.ToOutput(middle.x, middle.y);
        const Vector2 back = vp.ToScreen(inWindow.x, inWindow.y);
        auto* hit = platform::HitTest(scene, back);
        EXPECT_TRUE(!hit || !platform::RectTransform::Of(hit))
            << when << ", window " << w << "x" << h << ": a tap on " << Name(Game().Board()->CatStandList[i])
            << " lands on " << hit->Path();
      }
    }
  }

  void CheckBoard(const std::string& when) {
    const Box screen = Screen();
    const auto hud = HudShapes();
    const auto& stands = Game().Board()->CatStandList;
    const auto boxes = StandBoxes();
    CheckOnMeadow(when);
    Box all = boxes.front();
    for (std::size_t i = 0; i < stands.size(); ++i) {
      all = {std::min(all.x0, boxes[i].x0), std::min(all.y0, boxes[i].y0), std::max(all.x1, boxes[i].x1),
             std::max(all.y1, boxes[i].y1)};
      EXPECT_TRUE(boxes[i].Inside(screen)) << when << ": " << Name(stands[i]) << " is off the screen";
      for (auto& [path, shape] : hud)
        EXPECT_FALSE(boxes[i].Overlaps(shape)) << when << ": " << Name(stands[i]) << " is behind " << path;
      for (std::size_t j = i + 1; j < stands.size(); ++j)
        EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << when << ": " << Name(stands[i]) << " and " << Name(stands[j])
                                                  << " overlap";
    }
    // Centred in the room the HUD leaves the board, and under the balloon's lane.
    const auto space = app::BoardSpace::Of(Game().scene(), Game().scene().Find("HUD"));
    const Box room = Box::Of(space.board), lane = Box::Of(space.balloonLane);
    EXPECT_TRUE(all.Inside({room.x0 - 0.5f, room.y0 - 0.5f, room.x1 + 0.5f, room.y1 + 0.5f})) << when;
    EXPECT_NEAR(all.Middle().x, room.Middle().x, 1) << when;
    EXPECT_NEAR(all.Middle().y, room.Middle().y, 1) << when;
    EXPECT_FALSE(Box({all.x0 + 0.5f, all.y0 + 0.5f, all.x1 - 0.5f, all.y1 - 0.5f}).Overlaps(lane)) << when;
    for (auto& [path, shape] : hud) EXPECT_FALSE(lane.Overlaps(shape)) << when << ": the balloon's lane meets " << path;
    CheckTapsReachTheBoard(when, boxes);
  }
};

TEST_F(BoardLayout, EveryStandHasItsOwnSpotInViewClearOfTheHudAndCentredAtEveryLevelAndWindowSize) {
  // The shop unlocked, a daily reward waiting, every boost running and the bread maker full: the
  // HUD as full as a player sees it (and its hidden parts are walked too).
  Do("clock 2026-01-01T00:00:00Z\ntime-server 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\n"
     "set Stage1MaxLevel int 50\nset SpeedUp int 3000\nset Stage1SpeedUpMultiplyTimes float 2\n"
     "set MoneyXTimer int 3000\nset Stage1XMoneyEarnAdd int 3\nset TapMergePetTimer int 3000\n"
     "set TapOpenAllBoxTimer int 3000\n");
  for (int level = 1; level <= 50 && !HasFailure(); ++level) {
    Do("set Stage1Level int " + std::to_string(level) + "\nstart\nframes 1\n");
    Game().Popups()->CloseAllPage();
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

// The balloon drifts only in its lane above the board: wherever it goes it covers no stand,
// so a tap on a stand always reaches the stand.
TEST_F(BoardLayout, TheBalloonDriftsOnlyWhereItCoversNoStand) {
  for (int level : {5, 20, 45}) {
    Do("clock 2026-01-01T00:00:00Z\nseed " + std::to_string(level) +
       "\nset IsFinishTutorial int 1\nset Stage1MaxLevel int 12\nset Stage1Level int " + std::to_string(level) +
       "\nstart\nframes 1\n");
    auto* balloon = rewards::BallnoonReward::InstanceIfExists();
    ASSERT_TRUE(balloon && balloon->isRunning) << level;
    const auto stands = StandBoxes();
    for (int t = 0; t < 120 && !HasFailure(); ++t) {
      Do("seconds 0.5\n");
      if (!balloon->Icon->gameObject().activeInHierarchy()) continue;
      const Box at = Box::Of(platform::RectTransform::Of(&balloon->Icon->gameObject())->WorldRect());
      for (std::size_t i = 0; i < stands.size(); ++i)
        ASSERT_FALSE(at.Overlaps(stands[i])) << "level " << level << ", " << t * 0.5 << " s: the balloon covers "
                                             << Name(Game().Board()->CatStandList[i]);
    }
  }
}

}  // namespace
