#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/Math.h"
#include "platform/desktop/SdlRenderer.h"

namespace platform {

class Scene;

struct DesktopOptions {
  std::string title = "Tindlers";
  // The window's first size in screen points; it is resizable, and the scene's screen (its
  // camera's pixel size, portrait 9:16) is letterboxed into it.
  int windowWidth = 540;
  int windowHeight = 960;
  bool vsync = true;
  // Frames per second at most (0: as fast as vsync allows). The game's frame-rate option.
  int frameRateCap = 0;
  // Draw with SDL's software renderer even where a GPU one is available. Without this, the
  // GPU is used where there is one, and the software renderer where the only GL driver draws
  // on the processor (it is much cheaper than such a driver).
  bool softwareRenderer = false;
  // Folder of the sprites' PNG files (empty: fallback tiles only).
  std::string artDir;
  // A frame longer than this (a stall, a debugger stop) advances the game by this much only.
  float maxFrameSeconds = 0.1f;
  // Where the pictures of the first frames are listed for the next start to read ahead
  // (PicturePrefetch); empty: nowhere. Once they are drawn, the read-ahead is finished.
  std::string pictureListFile;
  // The picture cache's folder (a PictureCache): what the first seconds describe and copy is
  // kept there for the next start. Empty: none.
  std::string pictureCacheDir;
  // The PNG the window shows as its icon (title bar, task switcher); empty, missing or
  // unreadable: the desktop's own default, without a word.
  std::string iconFile;
};

// The game's window: turns the mouse, touches and keys into the scene's input, steps the
// scene with the real frame time and draws it. Game code never sees SDL.
//
//   DesktopApp app(options);
//   std::string why;
//   if (!DesktopApp::HasDisplay(&why)) { print why; run headless instead; }
//   app.Run([&] { return currentScene; });
class DesktopApp {
 public:
  explicit DesktopApp(DesktopOptions options = {});
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  // Whether a window can be opened here; when not, `reason` says why in words a player can
  // act on (no DISPLAY / WAYLAND_DISPLAY, or the video driver's own error). Without `probe`
  // only the environment is looked at, and Open says the rest: the video system is slow to
  // start, and is then started once.
  static bool HasDisplay(std::string* reason = nullptr, bool probe = true);

  // Opens the window and its renderer (Run does it when needed). False with `error` set when
  // that fails.
  bool Open(std::string* error);

  // Runs until the window is closed or Quit is called. Each frame: pending events become
  // input on currentScene() (pointer press, drag and release on the object under the
  // pointer; Escape and a controller's B are the back key; arrows, Enter, Space and S, and a
  // controller's d-pad, left stick, A, X and shoulder buttons are navigation presses); the service loop (also while
  // minimised, when no frame runs); then `step(dt)` with the real frame time in seconds (default: the scene's Step);
  // then the current scene is drawn. Minimising the window pauses the app (the scene hears OnApplicationPause(true),
  // and frames stop) and restoring it resumes. Closing the window pauses (as a phone does when leaving an app), then
  // sends OnApplicationQuit, then `onQuit`. A null scene ends the loop.
  void Run(std::function<Scene*()> currentScene, std::function<void(float dt)> step = {});
  void Quit() { running_ = false; }
  // Closes the game as the player closing the window would (pause, quit, onQuit), at the next
  // pass of the loop.
  void RequestClose() { closeRequested_ = true; }
  // Brings the window back from the taskbar and to the front; sends it to the taskbar.
  void Raise();
  void Minimize();
  // Full screen and back (F11). The window itself is made borderless and as large as its
  // display, and put back where it was: the picture is laid out for the new size in the very
  // next frame, with or without a window manager to honour a full-screen request.
  void ToggleFullscreen();
  bool Fullscreen() const { return fullscreen_; }

  void SetFrameRateCap(int framesPerSecond);
  int FrameRateCap() const { return options_.frameRateCap; }
  bool Paused() const { return paused_; }
  // Frames presented since the window opened.
  int FramesShown() const { return framesShown_; }
  // Milliseconds from the program's start to its first frame on screen (-1 before it, or
  // where the system does not say when the program started).
  double FirstFrameMs() const { return firstFrameMs_; }

  // Told after the scene heard the pause or resume.
  std::function<void(bool paused)> onPause;
  // Told after the scene heard OnApplicationQuit, when the window closes.
  std::function<void()> onQuit;
  // Sees every SDL event first; returning true keeps it from the scene.
  std::function<bool(const SDL_Event&)> onEvent;
  // Draws over the finished frame (a debug overlay), in output pixels; true when it drew
  // something (the frame is then shown whole).
  std::function<bool(SDL_Renderer*)> onOverlay;

  // Whether a GL driver's name for itself (its GL_RENDERER string) is one that draws on the
  // processor rather than on a graphics card.
  static bool IsSoftwareRasterizer(const std::string& glRenderer);
  // Whether this machine may have a graphics card driver: a DRM render node or card, or a
  // vendor's device. Without one every GL driver draws on the processor.
  static bool MayHaveGpu();

  // The application icon named `name` (no extension) in icon-theme folders, a size that
  // looks sharp in a title bar first: in a build tree `<dir>/Icons/hicolor/<N>x<N>/apps/`,
  // installed `<dir>/../icons/hicolor/…` beside the game's own share folder. `dirs` are the
  // resource folders (AppInfo::ResourceDirs by default); empty when there is none.
  static std::string FindIcon(const std::string& name, const std::vector<std::string>& dirs);
  static std::string FindIcon(const std::string& name);

  // Window points (y down) to the scene's screen pixels (y up), through the letterbox.
  Vector2 WindowToScreen(Scene& scene, float windowX, float windowY) const;

  SDL_Window* window() const { return window_; }
  SdlRenderer* renderer() const { return renderer_.get(); }

 private:
  void HandleEvent(const SDL_Event& e, Scene& scene);
  void Press(Scene& scene, Vector2 pos);
  void Drag(Scene& scene, Vector2 pos);
  void Release(Scene& scene, Vector2 pos);
  void SetPaused(Scene& scene, bool paused);
  void StickMoved(Scene& scene, Uint8 axis, Sint16 value);
  void CloseRequested(Scene& scene);
  bool OpenRenderer(std::string* error);
  void SetIcon();
  // Sleeps until the next frame is due at the frame-rate option.
  void PaceFrame();
  // Shows the frame just drawn: only its damage where the renderer tracks it.
  void Present(bool overlaid);
  bool InsideScreen(Scene& scene, Vector2 pos) const;

  DesktopOptions options_;
  bool sdlStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  bool running_ = false;
  bool closeRequested_ = false;
  bool paused_ = false;
  bool pointerDown_ = false;
  SDL_FingerID finger_ = 0;
  bool fullscreen_ = false;
  SDL_Rect windowed_{0, 0, 0, 0};  // where the window was before full screen
  bool fingerDown_ = false;
  Vector2 lastPointer_{};
  // The game controllers plugged in (any of them plays), and where the left stick was pushed
  // (-1, 0 or 1 on each axis).
  bool padsStarted_ = false;
  std::vector<SDL_GameController*> pads_;
  int stickX_ = 0, stickY_ = 0;
  // When the next frame is due, in seconds of the steady clock (0: no beat yet).
  double nextFrame_ = 0;
  int framesShown_ = 0;
  double windowShownMs_ = -1, firstFrameMs_ = -1;
};

}  // namespace platform
