#include <fstream>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "app/Driver.h"
#include "app/GameScene.h"
#include "app/Startup.h"
#include "platform/AnalyticsTrackers.h"
#include "platform/Audio.h"
#include "platform/FrameRate.h"
#include "platform/Log.h"
#include "platform/Services.h"
#ifdef TINDLERS_HAS_DESKTOP
#include "platform/desktop/AudioMixer.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/SpriteLibrary.h"
#endif

namespace {

const char* kDefaultSession = R"(# What the game does with no script: a short session of play.
start
seconds 30
tap-spawner
seconds 30
quit
)";

int RunHeadless(const std::string& script, const std::string& screenshot) {
  app::Driver driver(std::cout, std::cerr);
  int rc = 0;
  if (script.empty()) {
    std::istringstream session(kDefaultSession);
    rc = driver.Run(session, "session");
  } else if (script == "-") {
    rc = driver.Run(std::cin, "stdin");
  } else {
    std::ifstream in(script);
    if (!in) {
      std::cerr << "Tindlers: cannot read the script " << script << "\n";
      return 2;
    }
    rc = driver.Run(in, script);
  }
  if (rc == 0 && !screenshot.empty()) {
    std::string why;
    if (!driver.Screenshot(screenshot, &why)) {
      std::cerr << "Tindlers: " << why << " (end the script without 'quit' to keep the scene)\n";
      return 2;
    }
  }
  return rc;
}

#ifdef TINDLERS_HAS_DESKTOP
int RunWindow() {
  if (auto mixer = platform::AudioMixer::Open()) platform::Services::Install<platform::IAudio>(mixer);
  platform::DesktopOptions options;
  options.artDir = platform::SpriteLibrary::DefaultArtDir();
  platform::DesktopApp window(options);
  std::string why;
  if (!window.Open(&why)) {
    std::cerr << "Tindlers cannot open its window: " << why << "\n";
    return 1;
  }
  auto game = app::GameScene::Create();
  bool ended = false;
  window.onQuit = [&] { ended = true; };
  window.Run([&]() -> platform::Scene* { return ended ? nullptr : &game->scene(); },
             [&](float dt) {
               // The frame-rate option may change while playing.
               if (window.FrameRateCap() != platform::FrameRate::Target())
                 window.SetFrameRateCap(platform::FrameRate::Target());
               game->scene().Step(dt);
             });
  game->scene().End();
  // The mixer must go before SDL does.
  platform::Services::Remove<platform::IAudio>();
  return 0;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Tindlers, an idle merge game"};
  app::StartupOptions options;
  bool headless = false;
  std::string script, screenshot;
  cli.add_flag("--headless", headless, "Run without a window");
  cli.add_option("--data-dir", options.dataDir, "Folder of the saved game (default: the user's data folder)");
  cli.add_option("--script", script, "Automation script to run headless ('-' for standard input)");
  cli.add_option("--screenshot", screenshot, "After the script, draw the scene offscreen into this PNG file");
  cli.add_option("--log", options.logFile, "Write the game's log lines to this file instead of standard error");
  cli.add_option("--resources", options.resourceDir, "Folder that holds the Config/ resources");
  cli.add_option("--time-url", options.timeUrl, "Web server whose Date header gives the trusted time");
  cli.add_option("--remote-config", options.remoteConfig, "Remote configuration file");
  cli.add_option("--settings", options.settingsFile, "The player's settings file (default: settings.json in the data folder)");
  cli.add_option("--state-dir", options.stateDir, "Folder for the events file (default: the user's state folder)");
  cli.footer(app::Driver::Help());
  CLI11_PARSE(cli, argc, argv);

  if (!script.empty() || !screenshot.empty()) headless = true;
  std::string refusal = app::InstallServices(options);
  if (!refusal.empty()) {
    std::cerr << "Tindlers cannot start. " << refusal << "\n";
    return 1;
  }
  // Whatever waits for the events file is written before the process ends.
  struct WriteEvents {
    ~WriteEvents() { platform::Services::Remove<platform::IAnalyticsLog>(); }
  } writeEvents;
  if (headless) return RunHeadless(script, screenshot);

#ifdef TINDLERS_HAS_DESKTOP
  std::string why;
  if (platform::DesktopApp::HasDisplay(&why)) return RunWindow();
  std::cout << "Tindlers cannot open its window here: " << why << ".\n"
            << "To play without a window, run a script of moves:\n"
            << "  tindlers --headless --script FILE   (see README: \"Playing from a script\")\n";
#else
  std::cout << "This build of Tindlers has no window. To play without one, run a script of moves:\n"
            << "  tindlers --headless --script FILE   (see README: \"Playing from a script\")\n";
#endif
  return 0;
}
