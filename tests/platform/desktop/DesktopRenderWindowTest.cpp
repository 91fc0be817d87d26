#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasScaler.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/desktop/DesktopApp.h"
#include "support/ScopedEnv.h"
#include "support/SdlDriverLeaks.h"

using namespace platform;

namespace {

std::vector<std::string> g_heard;

class Listener : public Component {
 public:
  void Update() override {
    if (scene().BackKeyDown()) g_heard.push_back("back");
  }
  void OnApplicationPause(bool p) override { g_heard.push_back(p ? "pause" : "resume"); }
  void OnApplicationQuit() override { g_heard.push_back("quit"); }
};

using testsupport::ScopedEnv;

void PushMouse(SDL_Window* w, Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.windowID = SDL_GetWindowID(w);
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.windowID = SDL_GetWindowID(w);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

void PushWindow(SDL_Window* w, Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = SDL_GetWindowID(w);
  e.window.event = what;
  SDL_PushEvent(&e);
}

}  // namespace

// SDL's offscreen video driver gives a real window loop without a display; events are pushed
// as the system would send them.
TEST(DesktopWindow, MouseKeysAndWindowEventsReachTheScene) {
  IGNORE_SDL_DRIVER_ALLOCATIONS;
  ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
  g_heard.clear();
  Scene scene{1};
  auto* hud = scene.CreateObject("HUD");
  hud->AddComponent<Canvas>();
  hud->AddComponent<RectTransform>();
  ApplyCanvasScale(hud, scene.mainCamera().pixelWidth, scene.mainCamera().pixelHeight);
  auto* buttonObj = scene.CreateObject("Play", hud);
  buttonObj->AddComponent<RectTransform>()->sizeDelta = {200, 200};
  buttonObj->transform().SetPosition({540, 1500, 0});
  buttonObj->AddComponent<Image>();
  int clicks = 0;
  buttonObj->AddComponent<Button>()->onClick.Subscribe([&] { ++clicks; });
  scene.CreateObject("Ears")->AddComponent<Listener>();

  DesktopOptions options;
  options.vsync = false;
  DesktopApp app(options);
  std::string error;
  ASSERT_TRUE(app.Open(&error)) << error;
  SDL_Window* w = app.window();
  // A window wider than 9:16: the 1080×1920 screen is drawn at half size with bars of 130
  // points either side, so the button's centre is at window point (400, 210).
  SDL_SetWindowSize(w, 800, 960);
  Vector2 mapped = app.WindowToScreen(scene, 400, 210);
  EXPECT_NEAR(mapped.x, 540, 1);
  EXPECT_NEAR(mapped.y, 1500, 1);

  int frame = 0;
  std::vector<float> dts;
  bool quitHeard = false;
  app.onQuit = [&] { quitHeard = true; };
  PushMouse(w, SDL_MOUSEBUTTONDOWN, 50, 210);  // on the bar beside the screen: nothing
  PushMouse(w, SDL_MOUSEBUTTONUP, 400, 210);
  PushMouse(w, SDL_MOUSEBUTTONDOWN, 400, 210);
  PushMouse(w, SDL_MOUSEBUTTONUP, 420, 230);  // released still on the button: a click
  app.Run([&] { return &scene; },
          [&](float dt) {
            dts.push_back(dt);
            scene.Step(dt);
            switch (++frame) {
              case 1:
                PushMouse(w, SDL_MOUSEBUTTONDOWN, 400, 210);
                PushMouse(w, SDL_MOUSEMOTION, 400, 600);
                PushMouse(w, SDL_MOUSEBUTTONUP, 400, 600);  // dragged off: no click
                break;
              case 2: {
                SDL_Event key{};
                key.type = SDL_KEYDOWN;
                key.key.windowID = SDL_GetWindowID(w);
                key.key.keysym.sym = SDLK_ESCAPE;
                key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
                key.key.state = SDL_PRESSED;
                SDL_PushEvent(&key);
                break;
              }
              case 3:
                PushWindow(w, SDL_WINDOWEVENT_MINIMIZED);
                PushWindow(w, SDL_WINDOWEVENT_RESTORED);
                break;
              case 4: {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
                break;
              }
              default:
                if (frame > 50) app.Quit();  // a safety net: the loop should have ended
            }
          });

  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(quitHeard);
  std::vector<std::string> want{"back", "pause", "resume", "pause", "quit"};
  EXPECT_EQ(g_heard, want);
  EXPECT_EQ(frame, 4);
  for (float dt : dts) {
    EXPECT_GE(dt, 0.0f);
    EXPECT_LE(dt, options.maxFrameSeconds);
  }
}

// F11 fills the display and F11 again gives the window back, each laid out for its new size
// in the next frame: the picture fills the new output, letterboxed to the portrait screen.
TEST(DesktopWindow, FullScreenAndBackLayOutAtOnce) {
  IGNORE_SDL_DRIVER_ALLOCATIONS;
  ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
  Scene scene{1};
  DesktopOptions options;
  options.vsync = false;
  DesktopApp app(options);
  std::string error;
  ASSERT_TRUE(app.Open(&error)) << error;
  SDL_Window* w = app.window();
  SDL_Rect screen;
  ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0) << SDL_GetError();
  int w0 = 0, h0 = 0;
  SDL_GetWindowSize(w, &w0, &h0);

  auto pressF11 = [&] {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = SDL_GetWindowID(w);
    key.key.keysym.sym = SDLK_F11;
    key.key.keysym.scancode = SDL_SCANCODE_F11;
    key.key.state = SDL_PRESSED;
    SDL_PushEvent(&key);
  };
  struct Seen {
    int ww, wh, ow, oh;
    Viewport vp;
  };
  std::vector<Seen> seen;
  int frame = 0;
  pressF11();
  app.Run([&] { return &scene; },
          [&](float dt) {
            scene.Step(dt);
            Seen s{};
            SDL_GetWindowSize(w, &s.ww, &s.wh);
            SDL_GetRendererOutputSize(app.renderer()->sdl(), &s.ow, &s.oh);
            s.vp = app.renderer()->CurrentViewport(scene.mainCamera());
            seen.push_back(s);
            if (++frame == 1) pressF11();
            if (frame == 2) app.Quit();
          });
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].ww == screen.w && seen[0].wh == screen.h) << seen[0].ww << "x" << seen[0].wh;
  EXPECT_TRUE(seen[0].ow == screen.w && seen[0].oh == screen.h) << seen[0].ow << "x" << seen[0].oh;
  // The portrait screen as tall as the display, centred between bars.
  EXPECT_NEAR(seen[0].vp.scale * 1920, static_cast<float>(screen.h), 1);
  EXPECT_NEAR(seen[0].vp.x * 2 + seen[0].vp.scale * 1080, static_cast<float>(screen.w), 1);
  EXPECT_TRUE(seen[1].ww == w0 && seen[1].wh == h0) << seen[1].ww << "x" << seen[1].wh;
  EXPECT_TRUE(seen[1].ow == w0 && seen[1].oh == h0) << seen[1].ow << "x" << seen[1].oh;
  EXPECT_FALSE(app.Fullscreen());
}

TEST(DesktopWindow, HasDisplayExplainsAMissingDisplay) {
  ScopedEnv driver("SDL_VIDEODRIVER", "");
  ScopedEnv x11("DISPLAY", "");
  ScopedEnv wayland("WAYLAND_DISPLAY", "");
  std::string why;
  EXPECT_FALSE(DesktopApp::HasDisplay(&why));
  EXPECT_NE(why.find("DISPLAY"), std::string::npos) << why;

  ScopedEnv offscreen("SDL_VIDEODRIVER", "offscreen");
  EXPECT_TRUE(DesktopApp::HasDisplay(&why)) << why;
}

TEST(DesktopWindow, TheIconIsFoundInABuildTreeAndInAnInstalledCopy) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("tindlers-icon-" + std::to_string(getpid()));
  fs::remove_all(root);
  auto put = [](const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "png";
  };
  // A build tree: the program's folder holds Icons/; only the large and small sizes there.
  const fs::path build = root / "build";
  put(build / "Icons/hicolor/16x16/apps/game.png");
  put(build / "Icons/hicolor/256x256/apps/game.png");
  EXPECT_EQ(DesktopApp::FindIcon("game", {build.string()}), (build / "Icons/hicolor/256x256/apps/game.png").string());
  // An installed copy: <prefix>/share/tindlers is a resource folder, the theme is share/icons.
  put(root / "usr/share/icons/hicolor/128x128/apps/game.png");
  EXPECT_EQ(DesktopApp::FindIcon("game", {(root / "usr/bin").string(), (root / "usr/share/tindlers").string()}),
            (root / "usr/share/icons/hicolor/128x128/apps/game.png").string());
  // Nothing painted, or a name that would leave the theme: no icon.
  EXPECT_EQ(DesktopApp::FindIcon("other", {build.string()}), "");
  EXPECT_EQ(DesktopApp::FindIcon("../16x16/apps/game", {build.string()}), "");

  // A missing or unreadable icon leaves the window as it was.
  IGNORE_SDL_DRIVER_ALLOCATIONS;
  ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
  for (const std::string& icon :
       {(root / "none.png").string(), (build / "Icons/hicolor/16x16/apps/game.png").string()}) {
    DesktopOptions options;
    options.vsync = false;
    options.iconFile = icon;
    DesktopApp app(options);
    std::string error;
    EXPECT_TRUE(app.Open(&error)) << icon << ": " << error;
  }
  fs::remove_all(root);
}

namespace {

// Every press the scene hears, frame by frame, in the driver's names.
class NavListener : public Component {
 public:
  std::vector<std::string>* heard = nullptr;
  void Update() override {
    static const char* kNames[] = {"left", "right", "up", "down", "confirm", "spawner", "shop", "boosts"};
    for (auto b : scene().NavPresses()) heard->push_back(kNames[static_cast<int>(b)]);
    if (scene().BackKeyDown()) heard->push_back("back");
  }
};

}  // namespace

// A controller where none is plugged in: SDL's virtual joystick, seen by the window as any
// game controller is. Its buttons, its d-pad and its stick, and the keyboard's keys, reach the
// scene as the game's presses; a held stick is one step until it comes back.
TEST(DesktopWindow, AVirtualControllerAndTheKeysBecomeTheScenesPresses) {
  IGNORE_SDL_DRIVER_ALLOCATIONS;
  ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
  Scene scene{1};
  std::vector<std::string> heard;
  scene.CreateObject("Listener")->AddComponent<NavListener>()->heard = &heard;
  // An offscreen window never has the focus, and SDL keeps a controller's presses from a
  // program without it.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  DesktopOptions options;
  options.vsync = false;
  DesktopApp app(options);
  std::string error;
  ASSERT_TRUE(app.Open(&error)) << error;
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Virtual pad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* pad = SDL_JoystickOpen(index);
  ASSERT_NE(pad, nullptr) << SDL_GetError();
  ASSERT_TRUE(SDL_IsGameController(index));

  auto key = [&](SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(app.window());
    e.key.keysym.sym = sym;
    e.key.state = SDL_PRESSED;
    SDL_PushEvent(&e);
  };
  auto press = [&](int button) {
    SDL_JoystickSetVirtualButton(pad, button, 1);
    SDL_JoystickUpdate();
    SDL_JoystickSetVirtualButton(pad, button, 0);
  };
  // One thing a frame, so each frame's presses are those of one step.
  std::vector<std::function<void()>> steps = {
      [] {},  // the controller is opened as it arrives
      [&] { press(SDL_CONTROLLER_BUTTON_A); },
      [&] { press(SDL_CONTROLLER_BUTTON_B); },
      [&] { press(SDL_CONTROLLER_BUTTON_X); },
      [&] { press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER); },
      [&] { press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER); },
      [&] { press(SDL_CONTROLLER_BUTTON_DPAD_LEFT); },
      [&] { SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 30000); },
      [&] { SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 31000); },  // still held: no step
      [&] { SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0); },
      [&] { SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -30000); },
      [&] {
        key(SDLK_DOWN);
        key(SDLK_RETURN);
        key(SDLK_SPACE);
        key(SDLK_s);
        key(SDLK_ESCAPE);
      },
      [] {},
  };
  std::size_t frame = 0;
  app.Run([&] { return &scene; },
          [&](float dt) {
            scene.Step(dt);
            if (frame < steps.size())
              steps[frame++]();
            else
              app.Quit();
          });
  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(index);
  SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
  EXPECT_EQ(heard, (std::vector<std::string>{"confirm", "back", "spawner", "shop", "boosts", "left", "right", "up",
                                             "down", "confirm", "confirm", "spawner", "back"}));
}
