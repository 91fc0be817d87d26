#pragma once
#include <functional>
#include <string>

#include <SDL.h>

struct ImGuiContext;
struct ImFont;

namespace platform {

// A Dear ImGui layer drawn over a finished frame of an SDL renderer: real text fields, lists
// and buttons for tools that sit over the game (the tester's debug panel). Over a window it
// takes the window's mouse and keyboard through ImGui's SDL2 backend; offscreen (a picture, a
// benchmark) it has no input and draws at the renderer's output size. Each overlay has its own
// ImGui context, made current around every call.
class ImGuiOverlay {
 public:
  // Whether this build has Dear ImGui (the overlay does nothing without it).
  static bool Available();

  ImGuiOverlay(SDL_Window* window, SDL_Renderer* renderer);
  explicit ImGuiOverlay(SDL_Renderer* renderer);
  ~ImGuiOverlay();
  ImGuiOverlay(const ImGuiOverlay&) = delete;
  ImGuiOverlay& operator=(const ImGuiOverlay&) = delete;

  bool ok() const { return context_ != nullptr; }

  // Hands a window event to ImGui. True when ImGui keeps it: a press, wheel or move over one of
  // its windows, or a key while one of its text fields is being typed in.
  bool ProcessEvent(const SDL_Event& event);
  // One ImGui frame: `draw` makes the ImGui calls, which are then drawn into the renderer (or
  // only laid out, with render false: ImGui sizes a new window on its first frame).
  void Frame(float dt, const std::function<void()>& draw, bool render = true);
  // Whether the last frame drew any window (nothing to hit or see otherwise).
  bool HasWindows() const { return hasWindows_; }

 private:
  void Setup(SDL_Renderer* renderer);
  void MakeCurrent() const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  ImGuiContext* context_ = nullptr;
  bool platformBackend_ = false;
  bool hasWindows_ = false;
  // The pointer as the window's own events tell it (in window points). ImGui's backend asks
  // SDL for the pointer's global state and the window it is over instead, which a pointer grab
  // (its drags capture the mouse) or a desktop without a window manager can lose mid-drag.
  float pointerX_ = -1, pointerY_ = -1;
  bool pointerIn_ = false, buttonDown_ = false, pressed_ = false;
  // ImGui keeps a pointer to its settings file name; none is written.
  std::string iniFile_;
};

}  // namespace platform
