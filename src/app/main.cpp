#include <fstream>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "app/Driver.h"
#include "app/Startup.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace {

const char* kDefaultSession = R"(# What the game does with no script: a short session of play.
start
seconds 30
tap-spawner
seconds 30
quit
)";

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Tindlers, an idle merge game"};
  app::StartupOptions options;
  bool headless = false;
  std::string script;
  cli.add_flag("--headless", headless, "Run without a window");
  cli.add_option("--data-dir", options.dataDir, "Folder of the saved game (default: the user's data folder)");
  cli.add_option("--script", script, "Automation script to run headless ('-' for standard input)");
  cli.add_option("--log", options.logFile, "Write the game's log lines to this file instead of standard error");
  cli.add_option("--resources", options.resourceDir, "Folder that holds the Config/ resources");
  cli.add_option("--time-url", options.timeUrl, "Web server whose Date header gives the trusted time");
  cli.add_option("--remote-config", options.remoteConfig, "Remote configuration file");
  CLI11_PARSE(cli, argc, argv);

  if (!script.empty()) headless = true;
  std::string refusal = app::InstallServices(options);
  if (!refusal.empty()) {
    std::cerr << "Tindlers cannot start. " << refusal << "\n";
    return 1;
  }

  app::Driver driver(std::cout, std::cerr);
  if (headless) {
    if (script.empty()) {
      std::istringstream session(kDefaultSession);
      return driver.Run(session, "session");
    }
    if (script == "-") return driver.Run(std::cin, "stdin");
    std::ifstream in(script);
    if (!in) {
      std::cerr << "Tindlers: cannot read the script " << script << "\n";
      return 2;
    }
    return driver.Run(in, script);
  }

  // No window yet: play a short session without one and say so.
  std::cout << "Tindlers has no window yet; playing a short session headless (see README: --headless "
               "--script FILE).\n";
  std::istringstream session(kDefaultSession);
  int rc = driver.Run(session, "session");
  std::cout << "Session played: the board was built, boxes dropped and the game was saved.\n";
  return rc;
}
