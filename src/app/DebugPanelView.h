#pragma once
#include <memory>

#include <SDL.h>

namespace platform {
class DesktopApp;
}

namespace app {

// The debug tools drawn with Dear ImGui over the game: the tester's panel, the camera panel and
// the test group. Only a view: every button calls the game's own operation (src/debug/), the
// same one the driver's 'debug' command runs. Draws nothing while every panel is closed.
class DebugPanelView {
 public:
  DebugPanelView();
  ~DebugPanelView();
  // The ImGui calls of one frame (an ImGui context must be current).
  void Draw();
  // Whether a panel is open now.
  static bool AnyOpen();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

class DebugOverlay;

// Puts the debug tools over the window: F12 opens and closes the panel, and the mouse and keys
// go to a panel while the pointer is over it. Null (with a log line) when this build has no
// Dear ImGui. The overlay must go before the window does.
std::unique_ptr<DebugOverlay> AttachDebugOverlay(platform::DesktopApp& window);

// Draws the open debug panels over what `renderer` holds, offscreen (pictures, benchmarks).
void DrawDebugPanels(SDL_Renderer* renderer);

class DebugOverlay {
 public:
  ~DebugOverlay();

 private:
  friend std::unique_ptr<DebugOverlay> AttachDebugOverlay(platform::DesktopApp& window);
  DebugOverlay();
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace app
