#include "platform/desktop/DesktopApp.h"

#include "platform/desktop/LibraryLogs.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <thread>

#include <unistd.h>

#include "platform/AppInfo.h"
#include "platform/HitTest.h"
#include "platform/Log.h"
#include "platform/NavInput.h"
#include "platform/Scene.h"
#include "platform/ServiceLoop.h"
#include "platform/desktop/PictureReader.h"

namespace platform {

namespace {

// Milliseconds since the kernel started this process (to its clock tick, a hundredth of a
// second); -1 where that cannot be read.
double ProcessAgeMs() {
#if defined(__linux__)
  std::FILE* f = std::fopen("/proc/self/stat", "r");
  if (!f) return -1;
  char buf[1024];
  std::size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  buf[n] = 0;
  // The fields after the program's name, which is in parentheses and may hold anything.
  const char* p = std::strrchr(buf, ')');
  if (!p) return -1;
  unsigned long long start = 0;
  if (std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d %llu", &start) !=
      1)
    return -1;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
  return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 -
          static_cast<double>(start) / ticks) *
         1000;
#else
  return -1;
#endif
}

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The name the current GL context's driver gives itself; empty without one.
std::string GlRendererName() {
  if (!SDL_GL_GetCurrentContext()) return {};
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

DesktopApp::DesktopApp(DesktopOptions options) : options_(std::move(options)) {}

DesktopApp::~DesktopApp() {
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (window_) SDL_DestroyWindow(window_);
  for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
  if (padsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool DesktopApp::HasDisplay(std::string* reason, bool probe) {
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
  if (!probe) {
    if (reason) reason->clear();
    return true;
  }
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
  windowShownMs_ = ProcessAgeMs();
  SDL_SetWindowMinimumSize(window_, 180, 320);
  SetIcon();
  if (!OpenRenderer(error)) return false;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sdl_, &info);
  Log::Info("Window {0}x{1} drawn with the {2} renderer", w, h, info.name ? info.name : "unknown");
  renderer_ = std::make_unique<SdlRenderer>(sdl_, options_.artDir);
  renderer_->sprites().SetCache(options_.pictureCacheDir);
  if (info.flags & SDL_RENDERER_SOFTWARE) {
    // The software renderer draws into the window's own surface; the renderer may blend
    // there directly.
    SDL_Window* window = window_;
    renderer_->SetTargetSurface([window] { return SDL_GetWindowSurface(window); });
  }
  return true;
}

void DesktopApp::SetIcon() {
  if (options_.iconFile.empty()) return;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(options_.iconFile, ec)) return;
  // A build without the painted art has no icon; that is no reason to trouble the player.
  SDL_Surface* icon = ReadPng(options_.iconFile);
  if (!icon) return;
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

std::string DesktopApp::FindIcon(const std::string& name, const std::vector<std::string>& dirs) {
  if (name.empty() || name.find('/') != std::string::npos) return {};
  std::error_code ec;
  for (const auto& dir : dirs) {
    const std::filesystem::path base(dir);
    for (const auto& theme : {base / "Icons" / "hicolor", (base / ".." / "icons" / "hicolor").lexically_normal()})
      for (const char* size : {"128x128", "64x64", "256x256", "48x48", "512x512", "32x32"}) {
        const std::filesystem::path file = theme / size / "apps" / (name + ".png");
        if (std::filesystem::is_regular_file(file, ec)) return file.lexically_normal().string();
      }
  }
  return {};
}

std::string DesktopApp::FindIcon(const std::string& name) { return FindIcon(name, AppInfo::ResourceDirs()); }

bool DesktopApp::IsSoftwareRasterizer(const std::string& glRenderer) {
  std::string name = glRenderer;
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* cpu :
       {"llvmpipe", "softpipe", "swrast", "software rasterizer", "basic render driver", "swiftshader"})
    if (name.find(cpu) != std::string::npos) return true;
  return false;
}

bool DesktopApp::MayHaveGpu() {
#if defined(__linux__)
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    std::string name = entry.path().filename().string();
    if ((name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) && access(entry.path().c_str(), R_OK | W_OK) == 0)
      return true;
  }
  for (const char* device : {"/dev/nvidia0", "/dev/dxg"})
    if (access(device, R_OK | W_OK) == 0) return true;
  return false;
#else
  return true;
#endif
}

bool DesktopApp::OpenRenderer(std::string* error) {
  Uint32 flags = options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  bool playerChose = chosen && *chosen;  // SDL_RENDER_DRIVER: the player's word is final
  bool software = options_.softwareRenderer && !playerChose;
  // A GL driver that draws on the processor costs a core's worth of frames and a hundred
  // megabytes of its own; SDL's software renderer draws the same game for a fraction. Where
  // there is no graphics card there is nothing to ask.
  if (!software && !playerChose && !MayHaveGpu()) software = true;
  if (!software) {
    sdl_ = SDL_CreateRenderer(window_, -1, flags | (playerChose ? 0 : SDL_RENDERER_ACCELERATED));
    std::string gl = sdl_ && !playerChose ? GlRendererName() : std::string();
    if (IsSoftwareRasterizer(gl)) {
      Log::Info("The GL driver \"{0}\" draws on the processor; the window uses the software renderer", gl);
      SDL_DestroyRenderer(sdl_);
      sdl_ = nullptr;
    }
  }
  if (!sdl_) {
    // The window's surface in the display server's own memory, rather than a GL texture
    // standing in for it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    sdl_ = SDL_CreateRenderer(window_, -1, flags | SDL_RENDERER_SOFTWARE);
    if (!sdl_) {
      // A display server without such surfaces (Wayland): SDL's texture stands in after all.
      SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
      sdl_ = SDL_CreateRenderer(window_, -1, flags | SDL_RENDERER_SOFTWARE);
    }
  }
  if (!sdl_) {
    if (error) *error = std::string("cannot make a renderer for the window: ") + SDL_GetError();
    return false;
  }
  return true;
}

// Negative values become 0, which Run treats as no cap.
void DesktopApp::SetFrameRateCap(int framesPerSecond) { options_.frameRateCap = std::max(0, framesPerSecond); }

// Converts window points to output pixels, then lets the viewport map those to the scene's screen.
// With a 400x800 window and 800x1600 output, the point (100, 200) becomes pixel (200, 400) before
// the viewport step.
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
  // Since pointerDown_ stays false, the drag and release that follow such a press are ignored too.
  if (!InsideScreen(scene, pos)) return;  // a click on the letterbox bars
  pointerDown_ = true;
  lastPointer_ = pos;
  scene.PointerDown(HitTest(scene, pos), pos);
}

void DesktopApp::Drag(Scene& scene, Vector2 pos) {
  if (!pointerDown_) return;
  Camera& cam = scene.mainCamera();
  // A drag that leaves the screen sticks to its edge; clamping before the comparison also drops
  // moves that change nothing after clamping.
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
  // Several events can report the same change, such as minimizing and entering the background; the
  // scene is told once.
  if (paused_ == paused) return;
  paused_ = paused;
  if (paused && pointerDown_) {  // a drag cut short by leaving lands nowhere
    pointerDown_ = fingerDown_ = false;
    // The null target, instead of a hit test, keeps the interrupted drag from landing on whatever
    // lies under it. It is sent before the pause notice.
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
  // Pausing first ends a drag in progress and gives the scene its pause notice before the quit. If
  // it is already paused, only the quit is sent.
  SetPaused(scene, true);
  scene.SendApplicationQuit();
  if (onQuit) onQuit();
  running_ = false;
}

namespace {

std::optional<NavButton> NavForKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_LEFT: return NavForKeyName("left");
    case SDLK_RIGHT: return NavForKeyName("right");
    case SDLK_UP: return NavForKeyName("up");
    case SDLK_DOWN: return NavForKeyName("down");
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return NavForKeyName("enter");
    case SDLK_SPACE: return NavForKeyName("space");
    case SDLK_s: return NavForKeyName("s");
    default: return std::nullopt;
  }
}

bool IsDirection(NavButton b) {
  return b == NavButton::Left || b == NavButton::Right || b == NavButton::Up || b == NavButton::Down;
}

std::optional<PadButton> PadButtonOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
    default: return std::nullopt;
  }
}

}  // namespace

void DesktopApp::StickMoved(Scene& scene, Uint8 axis, Sint16 value) {
  // A push past half-way is one step; the stick must come back near the middle before the
  // next, so a stick held over does not race the highlight across the board.
  constexpr int kPush = 16000, kRest = 8000;
  int* held = axis == SDL_CONTROLLER_AXIS_LEFTX ? &stickX_ : axis == SDL_CONTROLLER_AXIS_LEFTY ? &stickY_ : nullptr;
  if (!held) return;
  const int v = value;
  if (*held == 0 && (v > kPush || v < -kPush)) {
    *held = v > 0 ? 1 : -1;
    const bool x = held == &stickX_;
    // SDL's y axis grows downwards.
    scene.PressNav(x ? (*held > 0 ? NavButton::Right : NavButton::Left)
                     : (*held > 0 ? NavButton::Down : NavButton::Up));
  } else if (*held != 0 && v < kRest && v > -kRest) {
    *held = 0;
  }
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
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // The display may have lost the window's pixels: the next frame is drawn whole.
          if (renderer_) renderer_->Invalidate();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (pointerDown_ && !fingerDown_) Release(scene, lastPointer_);
          break;
        default: break;
      }
      break;
    case SDL_KEYDOWN:
      // Held arrows repeat, as a highlight walking over the stands should; nothing else does.
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
        if (!e.key.repeat) scene.PressBackKey();
      } else if (e.key.keysym.sym == SDLK_F11) {
        if (!e.key.repeat) ToggleFullscreen();
      } else if (auto nav = NavForKey(e.key.keysym.sym); nav && (!e.key.repeat || IsDirection(*nav))) {
        scene.PressNav(*nav);
      }
      break;
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
        pads_.push_back(pad);
        Log::Info("Game controller \"{0}\" connected", SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "");
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      for (auto it = pads_.begin(); it != pads_.end(); ++it)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == e.cdevice.which) {
          SDL_GameControllerClose(*it);
          pads_.erase(it);
          break;
        }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      if (auto button = PadButtonOf(e.cbutton.button)) {
        if (PadIsBack(*button))
          scene.PressBackKey();
        else if (auto nav = NavForPad(*button))
          scene.PressNav(*nav);
      }
      break;
    case SDL_CONTROLLERAXISMOTION: StickMoved(scene, e.caxis.axis, e.caxis.value); break;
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
  nextFrame_ = 0;
  while (running_) {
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
      nextFrame_ = 0;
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
    if (step)
      step(dt);
    else
      scene->Step(dt);
    scene = currentScene();
    if (!scene) break;
    renderer_->Draw(*scene);
    Present(onOverlay && onOverlay(sdl_));
    if (++framesShown_ == 1) {
      firstFrameMs_ = ProcessAgeMs();
      // The moment on the wall clock too: the process's start is known to a hundredth of a
      // second only, a launcher's own clock to the microsecond.
      const double epoch = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
      Log::Info("First frame drawn {0:.0f} ms after the program started (window shown at {1:.0f} ms; at {2:.6f} s)",
                firstFrameMs_, windowShownMs_, epoch);
    }
    if (framesShown_ == 1 && !padsStarted_) {
      // Controllers are a convenience, looked for once the first frame is up (the devices
      // found announce themselves as connected): without them the game plays on with mouse
      // and keys.
      padsStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
      if (!padsStarted_) Log::Warning("Game controllers cannot be used: {0}", SDL_GetError());
    }
    if (framesShown_ == 3) {
      // The start's pictures are all in: remember them for the next start, and let the
      // read-ahead go.
      if (!options_.pictureListFile.empty())
        PicturePrefetch::WriteList(options_.pictureListFile, renderer_->sprites().FirstPictures());
      PicturePrefetch::Finish();
    }
    PaceFrame();
  }
  running_ = false;
}

void DesktopApp::Present(bool overlaid) {
  if (overlaid || !renderer_->DamageTracking()) {
    SDL_RenderPresent(sdl_);
    // The overlay drew over the frame: the next one is drawn whole.
    if (overlaid) renderer_->Invalidate();
    return;
  }
  // Only what changed goes to the screen, and nothing when nothing did.
  const auto& damage = renderer_->Damage();
  if (damage.empty()) return;
  SDL_RenderFlush(sdl_);
  if (SDL_UpdateWindowSurfaceRects(window_, damage.data(), static_cast<int>(damage.size())) != 0) {
    SDL_RenderPresent(sdl_);
    renderer_->Invalidate();
  }
}

void DesktopApp::PaceFrame() {
  // Frames fall on a steady beat of the frame-rate option. Where vsync holds and the screen
  // is no faster than the option, the beat is always already due and nothing sleeps; where it
  // does not (no vsync, a virtual display, a software renderer), the loop sleeps to the beat
  // rather than drawing frames nobody sees. A frame that runs late moves the beat instead of
  // hurrying the frames after it.
  if (options_.frameRateCap <= 0) return;
  const double period = 1.0 / options_.frameRateCap;
  double now = SteadySeconds();
  nextFrame_ = nextFrame_ > 0 ? nextFrame_ + period : now + period;
  if (nextFrame_ < now - period) nextFrame_ = now;
  if (nextFrame_ <= now) return;
  std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame_ - now));
}

}  // namespace platform
