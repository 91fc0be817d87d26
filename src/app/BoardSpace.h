#pragma once
#include <vector>

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"

namespace app {

// Where the board may stand: the screen the HUD leaves. The HUD is walked as it is laid out,
// every picture and text of it shown or not yet (a badge, a boost button, a line added later),
// so the board never has to move out from under something that appears; only what floats over
// the board on purpose is left out (the balloon, which keeps to its own lane, and the gold
// that floats up from the pets). Screen pixels, y up.
namespace BoardSpace {
using Box = platform::RectTransform::Box;

// Kept clear between the board and the HUD, and between the HUD's edge and the screen's.
inline constexpr float Margin = 12;
// The balloon's lane, along the top of the space: the board stands below it.
inline constexpr float BalloonLane = 205;

// Every rectangle the HUD under `hud` may draw on, leaving out the subtree of `floating`.
std::vector<Box> HudShapes(platform::GameObject* hud, const platform::GameObject* floating);
// The largest rectangle of a `screenW` by `screenH` screen that none of `shapes` touches.
Box LargestClear(const std::vector<Box>& shapes, float screenW, float screenH);

// What the HUD under `hud` leaves, and how it is shared: the balloon's lane along the top, the
// board's room under it.
struct Space {
  Box clear;
  Box balloonLane;
  Box board;
};
Space Of(platform::GameObject* hud, const platform::GameObject* floating, float screenW, float screenH);
// The same for the scene's HUD as it stands, the balloon left out.
Space Of(platform::Scene& scene, platform::GameObject* hud);
}  // namespace BoardSpace

}  // namespace app
