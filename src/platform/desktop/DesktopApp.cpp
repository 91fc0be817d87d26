#include "platform/desktop/DesktopApp.h"

#include "platform/desktop/LibraryLogs.h"

#include <algorithm>
#include <cstdlib>

#include "platform/HitTest.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ServiceLoop.h"

namespace platform {

DesktopApp::DesktopApp(DesktopOptions options) : options_(std::move(options)) {}

DesktopApp::~DesktopApp() {
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool DesktopApp::HasDisplay(std::string* reason) {
  auto say = [&](std::string why) {
    if (reason) *reason = std::move(why);
    return false;
  };
#if defined(__linux__)
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  bool noDriverChosen = !driver || !*driver;
  if (noDriverChosen && (!x11 || !*x11) && (!wayland || !*wayland))
    return say(
        "no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set (start the game from a "
        "desktop session, or under Xvfb)");
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return say(std::string("cannot open the display: ") + SDL_GetError());
  int displays = SDL_GetNumVideoDisplays();
  std::string error = displays < 1 ? std::string(SDL_GetError()) : std::string();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (displays < 1) return say("the video driver reports no screen: " + error);
  if (reason) reason->clear();
  return true;
}

bool DesktopApp::Open(std::string* error) {
  if (window_) return true;
  RouteLibraryLogs();
  auto fail = [&](const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
    return false;
  };
  if (!sdlStarted_) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("cannot start the video system");
    sdlStarted_ = true;
  }
  int w = std::max(90, options_.windowWidth), h = std::max(160, options_.windowHeight);
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && h > usable.h * 9 / 10) {
    // Keep the portrait shape on a screen shorter than the window.
    float k = static_cast<float>(usable.h) * 0.9f / static_cast<float>(h);
    w = static_cast<int>(static_cast<float>(w) * k);
    h = static_cast<int>(static_cast<float>(h) * k);
  }
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) return fail("cannot open the window");
  SDL_SetWindowMinimumSize(window_, 180, 320);
  Uint32 flags = options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  if (!options_.softwareRenderer) sdl_ = SDL_CreateRenderer(window_, -1, flags | SDL_RENDERER_ACCELERATED);
  if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, flags | SDL_RENDERER_SOFTWARE);
  if (!sdl_) return fail("cannot make a renderer for the window");
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sdl_, &info);
  Log::Info("Window {0}x{1} drawn with the {2} renderer", w, h, info.name ? info.name : "unknown");
  renderer_ = std::make_unique<SdlRenderer>(sdl_, options_.artDir);
  return true;
}

void DesktopApp::SetFrameRateCap(int framesPerSecond) { options_.frameRateCap = std::max(0, framesPerSecond); }

Vector2 DesktopApp::WindowToScreen(Scene& scene, float windowX, float windowY) const {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  if (sdl_) SDL_GetRendererOutputSize(sdl_, &ow, &oh);
  // On a high-density screen the output has more pixels than the window has points.
  float rx = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1;
  float ry = wh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1;
  Camera& cam = scene.mainCamera();
  Viewport vp = Viewport::Fit(cam.pixelWidth, cam.pixelHeight, ow, oh);
  return vp.ToScreen(windowX * rx, windowY * ry);
}

bool DesktopApp::InsideScreen(Scene& scene, Vector2 p) const {
  Camera& cam = scene.mainCamera();
  return p.x >= 0 && p.y >= 0 && p.x <= cam.pixelWidth && p.y <= cam.pixelHeight;
}

void DesktopApp::Press(Scene& scene, Vector2 pos) {
  if (!InsideScreen(scene, pos)) return;  // a click on the letterbox bars
  pointerDown_ = true;
  lastPointer_ = pos;
  scene.PointerDown(HitTest(scene, pos), pos);
}

void DesktopApp::Drag(Scene& scene, Vector2 pos) {
  if (!pointerDown_) return;
  Camera& cam = scene.mainCamera();
  pos = {std::clamp(pos.x, 0.0f, cam.pixelWidth), std::clamp(pos.y, 0.0f, cam.pixelHeight)};
  if (pos == lastPointer_) return;
  lastPointer_ = pos;
  scene.PointerDrag(pos);
}

void DesktopApp::Release(Scene& scene, Vector2 pos) {
  if (!pointerDown_) return;
  pointerDown_ = false;
  Camera& cam = scene.mainCamera();
  pos = {std::clamp(pos.x, 0.0f, cam.pixelWidth), std::clamp(pos.y, 0.0f, cam.pixelHeight)};
  scene.PointerUp(pos, HitTest(scene, pos));
}

void DesktopApp::SetPaused(Scene& scene, bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  if (paused && pointerDown_) {  // a drag cut short by leaving lands nowhere
    pointerDown_ = fingerDown_ = false;
    scene.PointerUp(lastPointer_, nullptr);
  }
  scene.SendApplicationPause(paused);
  if (onPause) onPause(paused);
}

void DesktopApp::Raise() {
  if (!window_) return;
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
  SDL_RaiseWindow(window_);
}

void DesktopApp::ToggleFullscreen() {
  if (!window_) return;
  if (!fullscreen_) {
    SDL_Rect screen;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    if (SDL_GetDisplayBounds(display, &screen) != 0) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, screen.x, screen.y);
    SDL_SetWindowSize(window_, screen.w, screen.h);
  } else {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  }
  fullscreen_ = !fullscreen_;
}

void DesktopApp::Minimize() {
  if (window_) SDL_MinimizeWindow(window_);
}

void DesktopApp::CloseRequested(Scene& scene) {
  SetPaused(scene, true);
  scene.SendApplicationQuit();
  if (onQuit) onQuit();
  running_ = false;
}

void DesktopApp::HandleEvent(const SDL_Event& e, Scene& scene) {
  if (onEvent && onEvent(e)) return;
  auto touchToWindow = [&](float nx, float ny) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    return WindowToScreen(scene, nx * static_cast<float>(ww), ny * static_cast<float>(wh));
  };
  switch (e.type) {
    case SDL_QUIT: CloseRequested(scene); break;
    case SDL_APP_WILLENTERBACKGROUND: SetPaused(scene, true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetPaused(scene, false); break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(scene, true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: SetPaused(scene, false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (pointerDown_ && !fingerDown_) Release(scene, lastPointer_);
          break;
        default: break;
      }
      break;
    case SDL_KEYDOWN:
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
        scene.PressBackKey();
      } else if (e.key.keysym.sym == SDLK_F11) {
        ToggleFullscreen();
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || fingerDown_) break;
      Press(scene, WindowToScreen(scene, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) break;
      Drag(scene, WindowToScreen(scene, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || fingerDown_) break;
      Release(scene, WindowToScreen(scene, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    // One finger at a time, as the game expects: later fingers are ignored until it lifts.
    case SDL_FINGERDOWN:
      if (pointerDown_) break;
      Press(scene, touchToWindow(e.tfinger.x, e.tfinger.y));
      if (pointerDown_) {
        fingerDown_ = true;
        finger_ = e.tfinger.fingerId;
      }
      break;
    case SDL_FINGERMOTION:
      if (fingerDown_ && e.tfinger.fingerId == finger_) Drag(scene, touchToWindow(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (fingerDown_ && e.tfinger.fingerId == finger_) {
        fingerDown_ = false;
        Release(scene, touchToWindow(e.tfinger.x, e.tfinger.y));
      }
      break;
    default: break;
  }
}

void DesktopApp::Run(std::function<Scene*()> currentScene, std::function<void(float dt)> step) {
  std::string error;
  if (!Open(&error)) {
    Log::Error("The game window cannot open: {0}", error);
    return;
  }
  running_ = true;
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  bool wasPaused = false;
  while (running_) {
    Uint64 frameStart = SDL_GetPerformanceCounter();
    Scene* scene = currentScene ? currentScene() : nullptr;
    if (!scene) break;
    SDL_Event e;
    if (paused_) {
      // Nothing moves in the background; sleep until the window comes back.
      if (SDL_WaitEventTimeout(&e, 250)) HandleEvent(e, *scene);
    }
    while (running_ && SDL_PollEvent(&e)) HandleEvent(e, *scene);
    if (running_ && closeRequested_) {
      closeRequested_ = false;
      CloseRequested(*scene);
    }
    if (!running_) break;
    // Answers of the outside services and due notifications, also while nothing else runs.
    ServiceLoop::RunOnce();
    if (!running_) break;
    if (paused_) {
      wasPaused = true;
      continue;
    }
    Uint64 now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(static_cast<double>(now - last) / freq);
    last = now;
    if (wasPaused) {  // the time away is the game's to apply through its resume, not a frame
      dt = 0;
      wasPaused = false;
    }
    dt = std::clamp(dt, 0.0f, options_.maxFrameSeconds);
    if (step) step(dt);
    else scene->Step(dt);
    scene = currentScene();
    if (!scene) break;
    renderer_->Draw(*scene);
    if (onOverlay) onOverlay(sdl_);
    SDL_RenderPresent(sdl_);
    if (options_.frameRateCap > 0) {
      double target = 1.0 / options_.frameRateCap;
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / freq;
      if (spent < target) {
        double wait = target - spent;
        if (wait > 0.002) SDL_Delay(static_cast<Uint32>((wait - 0.001) * 1000));
        while (static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / freq < target) SDL_Delay(0);
      }
    }
  }
  running_ = false;
}

}  // namespace platform
