/*
 * Works out which part of the screen the HUD leaves free and splits it between the balloon's lane
 * and the board. The scene overload of Of looks up the balloon icon and the camera's pixel size;
 * the other one collects the HUD's rectangles, grows them by the margin, searches the largest
 * clear rectangle and cuts the lane off its top. Nothing is kept between calls, so a result holds
 * for the layout at the time of the call.
 */
#include "app/BoardSpace.h"

#include <algorithm>

#include "board/MoneyEarn.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "rewards/BallnoonReward.h"

namespace app::BoardSpace {

namespace {

// A fully transparent image still counts when it takes touches, so the board does not end up under
// an unseen touch area. A text counts even while it is empty.
bool Draws(platform::GameObject* o) {
  if (auto* image = o->GetComponent<platform::Image>(); image && (image->color.a > 0 || image->raycastTarget))
    return true;
  return o->GetComponent<platform::Text>() != nullptr;
}

bool Overlaps(const Box& a, float x0, float y0, float x1, float y1) {
  return a.x < x1 && x0 < a.x + a.w && a.y < y1 && y0 < a.y + a.h;
}

}  // namespace

std::vector<Box> HudShapes(platform::GameObject* hud, const platform::GameObject* floating) {
  std::vector<Box> out;
  if (!hud) return out;
  std::vector<platform::GameObject*> todo{hud};
  while (!todo.empty()) {
    auto* o = todo.back();
    todo.pop_back();
    // Skipping before the children are pushed drops the whole subtree, not just this object.
    if (o == floating || o->GetComponent<board::MoneyEarn>()) continue;
    for (auto* c : o->children()) todo.push_back(c);
    auto* rect = platform::RectTransform::Of(o);
    if (o == hud || !rect || !Draws(o)) continue;
    const Box b = rect->WorldRect();
    if (b.w > 0 && b.h > 0) out.push_back(b);
  }
  return out;
}

Box LargestClear(const std::vector<Box>& shapes, float screenW, float screenH) {
  // Every band between two horizontal edges (of the screen or of a shape), and in it every run
  // of columns no shape in the band reaches: the largest such rectangle.
  std::vector<float> ys{0, screenH};
  for (const auto& s : shapes) {
    ys.push_back(std::clamp(s.y, 0.0f, screenH));
    ys.push_back(std::clamp(s.y + s.h, 0.0f, screenH));
  }
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  Box best{0, 0, 0, 0};
  for (std::size_t i = 0; i < ys.size(); ++i)
    for (std::size_t j = i + 1; j < ys.size(); ++j) {
      const float y0 = ys[i], y1 = ys[j];
      std::vector<std::pair<float, float>> blocked;
      for (const auto& s : shapes)
        if (Overlaps(s, 0, y0, screenW, y1)) blocked.push_back({s.x, s.x + s.w});
      std::sort(blocked.begin(), blocked.end());
      float from = 0;
      auto consider = [&](float to) {
        if (to > from && (to - from) * (y1 - y0) > best.w * best.h) best = {from, y0, to - from, y1 - y0};
      };
      // With runs sorted by left edge, from is the furthest right edge so far. Runs 0 to 100 and
      // 50 to 300 on a 1080 wide screen move it to 100, then 300, and the final call offers 300 to
      // 1080.
      for (auto [a, b] : blocked) {
        consider(std::min(a, screenW));
        from = std::max(from, b);
      }
      consider(screenW);
    }
  return best;
}

Space Of(platform::GameObject* hud, const platform::GameObject* floating, float screenW, float screenH) {
  auto shapes = HudShapes(hud, floating);
  // Each shape grown by the margin, and the screen's edges kept clear as well.
  for (auto& s : shapes) s = {s.x - Margin, s.y - Margin, s.w + 2 * Margin, s.h + 2 * Margin};
  Box clear = LargestClear(shapes, screenW, screenH);
  // Sides that end at a shape already have their margin from the grown shape; sides on the
  // screen's edge get it here.
  clear = {clear.x + (clear.x <= 0 ? Margin : 0), clear.y + (clear.y <= 0 ? Margin : 0),
           clear.w - (clear.x <= 0 ? Margin : 0) - (clear.x + clear.w >= screenW ? Margin : 0),
           clear.h - (clear.y <= 0 ? Margin : 0) - (clear.y + clear.h >= screenH ? Margin : 0)};
  Space space;
  space.clear = clear;
  // A clear height of 900 gives the full lane of 205; a height of 300 gives a lane of 100 and
  // leaves 200 for the board.
  const float lane = std::min(BalloonLane, clear.h / 3);
  space.balloonLane = {clear.x, clear.y + clear.h - lane, clear.w, lane};
  space.board = {clear.x, clear.y, clear.w, clear.h - lane};
  return space;
}

Space Of(platform::Scene& scene, platform::GameObject* hud) {
  auto* balloon = rewards::BallnoonReward::InstanceIfExists();
  const platform::GameObject* floating = balloon && balloon->Icon ? &balloon->Icon->gameObject() : nullptr;
  const auto& cam = scene.mainCamera();
  return Of(hud, floating, cam.pixelWidth, cam.pixelHeight);
}

}  // namespace app::BoardSpace
