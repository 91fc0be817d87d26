#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/Bootstrap.h"
#include "app/Driver.h"
#include "app/GameScene.h"
#include "app/HouseAdvert.h"
#include "app/SaveTransfer.h"
#include "app/Startup.h"
#include "app/StoreSetup.h"
#include "debug/DebugTools.h"
#include "foundation/AppName.h"
#include "foundation/OrvTool.h"
#include "monetization/VersionUpdate.h"
#include "platform/AppInfo.h"
#include "platform/AppWindow.h"
#include "platform/Audio.h"
#include "platform/DeferredAudio.h"
#include "platform/DialogService.h"
#include "platform/FolderPicker.h"
#include "platform/FrameRate.h"
#include "platform/Log.h"
#include "platform/RemoteSettings.h"
#include "platform/Services.h"
#include "platform/SoundCache.h"
#include "platform/UrlOpener.h"
#include "platform/sim/SilentAudio.h"
#include "platform/sim/SimPurchaseStore.h"
#include "services/FolderSync.h"
#include "services/ServiceTexts.h"
#include "time/OrvTime.h"
#include "ui/kit/GameSounds.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/PopupDialog.h"
#ifdef TINDLERS_HAS_DESKTOP
#include "app/DebugPanelView.h"
#include "platform/desktop/AudioMixer.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/DesktopAppWindow.h"
#include "platform/desktop/PictureReader.h"
#include "platform/desktop/SpriteLibrary.h"
#include "platform/desktop/XdgUrlOpener.h"
#include "platform/desktop/ZenityFolderPicker.h"
#endif
#ifdef TINDLERS_HAS_LIBNOTIFY
#include "platform/dbus/LibnotifyPoster.h"
#endif

namespace {

// The name the program answers to in its messages, whatever path it was started by.
constexpr const char* kProgram = "tindlers";

// Everything between the parentheses is script text given to the driver, so a C++ comment placed
// inside would become part of the script.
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
      std::cerr << kProgram << ": cannot read the script " << script << "\n";
      return 2;
    }
    rc = driver.Run(in, script);
  }
  if (rc == 0 && !screenshot.empty()) {
    std::string why;
    if (!driver.Screenshot(screenshot, &why)) {
      std::cerr << kProgram << ": " << why << " (end the script without 'quit' to keep the scene)\n";
      return 2;
    }
  }
  return rc;
}

#ifdef TINDLERS_HAS_DESKTOP
// What an earlier start left to make this one quicker (the rendered sounds, the list of the
// first pictures): the user's cache folder.
std::string CacheFolder() {
  std::string app(foundation::AppName);
  for (char& c : app) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return platform::SoundCache::UserCacheFolder(app);
}

int RunWindow(const std::string& storeUrl) {
  platform::DesktopOptions options;
  options.artDir = platform::SpriteLibrary::DefaultArtDir();
#ifdef TINDLERS_APP_ID
  options.iconFile = platform::DesktopApp::FindIcon(TINDLERS_APP_ID);
#endif
  // The pictures the last start drew first are read while the sound and the window open.
  std::string cache = CacheFolder();
  if (!cache.empty()) {
    options.pictureListFile = cache + "/first-pictures.txt";
    options.pictureCacheDir = cache + "/pictures";
    platform::PicturePrefetch::Start(options.artDir, platform::PicturePrefetch::ReadList(options.pictureListFile), 2,
                                     options.pictureCacheDir);
  }
  // The sound device opens once the first frame is up, on a worker (opening it can take a
  // tenth of a second), and takes over on the frame after it is open; until then the game
  // plays into the silent service, which keeps time.
  std::shared_ptr<platform::IAudio> silent = platform::Services::GetShared<platform::IAudio>();
  if (!silent) silent = std::make_shared<platform::SilentAudio>(ui::GameSounds());
  auto audio = std::make_shared<platform::DeferredAudio>(silent);
  platform::Services::Install<platform::IAudio>(audio);
  bool soundOpened = false;
  platform::DesktopApp window(options);
  std::string why;
  if (!window.Open(&why)) {
    platform::PicturePrefetch::Finish();
    std::cerr << "Tindlers cannot open its window here: " << why << ".\n"
              << "To play without a window, run a script of moves:\n"
              << "  tindlers --headless --script FILE   (see README: \"Playing from a script\")\n";
    return 1;
  }
  // The desktop's own services where a window has them: dialogs the game draws, links in the
  // player's browser, reminders on the notification server, the window raised by a click.
  platform::Services::Install<platform::IDialogService>(std::make_shared<ui::GameDialogs>());
  platform::Services::Install<platform::IFolderPicker>(std::make_shared<platform::ZenityFolderPicker>());
  auto opener = std::make_shared<platform::XdgUrlOpener>();
  opener->AllowScheme(platform::UrlScheme(storeUrl));
  platform::Services::Install<platform::IUrlOpener>(opener);
  platform::Services::Install<platform::IAppWindow>(std::make_shared<platform::DesktopAppWindow>(window));
  // Adverts the player watches, and closes, on the house-advert overlay.
  platform::Services::Install<platform::IAdViewer>(std::make_shared<app::HouseAdvertViewer>());
#ifdef TINDLERS_HAS_LIBNOTIFY
  app::InstallNotifications(std::make_shared<platform::LibnotifyPoster>());
#endif
  if (!app::StartupNotice().empty())
    foundation::OrvTool::ShowDialog(ui::LocaliztionManager::Text(services::Texts::YourSavedGame), app::StartupNotice(),
                                    nullptr, ui::LocaliztionManager::Text(services::Texts::Ok));
  // A player sits at the window: the store's sheet waits for Buy or Cancel.
  if (auto* store = app::SimStore()) store->settings().waitForPlayer = true;
  // A tester's run: the debug panel over the window, opened and closed with F12.
  auto debugOverlay = debug::DebugTools::Enabled() ? app::AttachDebugOverlay(window) : nullptr;
  auto game = app::LaunchGame();
  if (!game) return 1;
  bool ended = false;
  window.onQuit = [&] { ended = true; };
  window.Run([&]() -> platform::Scene* { return ended || !game ? nullptr : &game->scene(); },
             [&](float dt) {
               // The frame-rate option may change while playing.
               if (window.FrameRateCap() != platform::FrameRate::Target())
                 window.SetFrameRateCap(platform::FrameRate::Target());
               if (!soundOpened && window.FramesShown() > 0) {
                 soundOpened = true;
                 std::string sounds = cache.empty() ? cache : cache + "/sounds";
                 audio->OpenInBackground([sounds] { return platform::AudioMixer::Open(ui::GameSounds(), sounds); });
               }
               audio->Poll();
               game->scene().Step(dt);
               // Progress taken from the sync folder: the game starts again on it.
               if (app::RelaunchIfAsked(game) && !game) window.Quit();
             });
  if (game) game->scene().End();
  // Nothing outlives the game: no reminder stays scheduled or shown after it quits.
  platform::Services::Remove<platform::INotificationCenter>();
  platform::Services::Remove<platform::ILocalNotifications>();
  platform::Services::Remove<platform::IAppWindow>();
  platform::Services::Remove<platform::IAdViewer>();
  platform::Services::Remove<platform::IDialogService>();
  // The mixer must go before SDL does.
  platform::Services::Remove<platform::IAudio>();
  return 0;
}
#endif

#ifndef TINDLERS_COPYRIGHT
#define TINDLERS_COPYRIGHT "Orrindale"
#endif
#ifndef TINDLERS_LICENSE
#define TINDLERS_LICENSE "proprietary, all rights reserved"
#endif

// What --help and --version print must reach standard output: a write that fails (a full disk,
// /dev/full) is an error the exit status shows.
int Printed(const std::string& text) {
  std::cout << text << std::flush;
  if (std::cout) return 0;
  std::cerr << kProgram << ": write error: " << std::strerror(errno) << "\n";
  return 1;
}

std::string VersionText() {
  return fmt::format("{} {}\nbuild {} ({})\nCopyright (C) {}\nLicence: {}\n", kProgram,
                     platform::AppInfo::VersionName(), platform::AppInfo::VersionCode(),
                     monetization::VersionUpdate::LocalVersion(), TINDLERS_COPYRIGHT, TINDLERS_LICENSE);
}

// The end of --help (the help adds the last line's end).
std::string BugsText() {
  std::string text;
#ifdef TINDLERS_BUG_ADDRESS
  text += "\nReport bugs to: " TINDLERS_BUG_ADDRESS;
#endif
#ifdef TINDLERS_HOMEPAGE
  text += "\nTindlers home page: <" TINDLERS_HOMEPAGE ">";
#endif
  return text;
}

// An address the game fetches: http or https only; `emptyMeansNone` lets "" switch it off.
CLI::Validator WebAddress(bool emptyMeansNone) {
  return CLI::Validator(
      [emptyMeansNone](std::string& url) -> std::string {
        if (url.empty() && emptyMeansNone) return {};
        const std::string scheme = platform::UrlScheme(url);
        if ((scheme == "http" || scheme == "https") && url.size() > scheme.size() + 3) return {};
        return "'" + url + "' is not an http:// or https:// address";
      },
      "");
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Tindlers, an idle merge game: merge pets on a board of stands and earn gold.", kProgram};
  app::StartupOptions options;
  bool headless = false;
  std::string script, screenshot;
  cli.add_flag("--headless", headless, "Run without a window");
  bool debugTools = false;
  cli.add_flag("--debug", debugTools, "The tester's debug tools: F12 opens the debug panel; scripts may use 'debug'");
  cli.add_option("--data-dir", options.dataDir, "Folder of the saved game (default: the user's data folder)")
      ->type_name("DIR");
  cli.add_option("--script", script, "Automation script to run headless ('-' for standard input)")->type_name("FILE");
  cli.add_option("--screenshot", screenshot, "After the script, draw the scene offscreen into this PNG file")
      ->type_name("FILE");
  cli.add_option("--log", options.logFile, "Write the game's log lines to this file instead of standard error")
      ->type_name("FILE");
  cli.add_option("--resources", options.resourceDir, "Folder that holds the Config/ resources")->type_name("DIR");
  std::string timeUrl;
  auto* timeOpt = cli.add_option("--time-url", timeUrl,
                                 "Web server whose Date header gives the daily reward's trusted time (default: " +
                                     std::string(gametime::OrvTime::DefaultTimeSourceUrl) + "; empty: ask none)")
                      ->check(WebAddress(true))
                      ->type_name("URL");
  cli.add_option("--remote-config", options.remoteConfig,
                 "Remote configuration file on this machine (its values win over fetched ones)")
      ->type_name("FILE");
  cli.add_option("--remote-config-url", options.remoteConfigUrl,
                 "Fetch the remote configuration from this http(s) address at start and on resume (default: none)")
      ->check(WebAddress(false))
      ->type_name("URL");
  cli.add_option("--ads-config", options.adsConfig, "Advert settings file: the networks' ids and keys, the simulation")
      ->type_name("FILE");
  cli.add_option("--store-url", options.storeUrl, "The page that \"Update\" opens (default: the App Store page)")
      ->type_name("URL");
  bool version = false, force = false;
  std::string exportFile, importFile;
  cli.add_flag("--version", version, "Print the version and exit");
  auto* exportOpt =
      cli.add_option("--export-save", exportFile, "Write the saved progress to FILE (to carry to another machine)")
          ->type_name("FILE");
  auto* importOpt =
      cli.add_option("--import-save", importFile, "Replace the saved progress with the one in FILE")->type_name("FILE");
  cli.add_flag("--force", force, "With --import-save: replace even a save with more progress");
  cli.add_option("--settings", options.settingsFile,
                 "The player's settings file (default: settings.json in the data folder)")
      ->type_name("FILE");
  cli.add_option("--state-dir", options.stateDir, "Folder for the events file (default: the user's state folder)")
      ->type_name("DIR");
  std::string syncFolder;
  cli.add_option("--sync-folder", syncFolder,
                 "Sync the progress through FOLDER (one your own sync tool keeps between computers); 'off' stops it")
      ->type_name("FOLDER");
  cli.footer(app::Driver::Help() + BugsText());
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return Printed(cli.help());
  } catch (const CLI::ParseError& e) {
    std::cerr << kProgram << ": " << e.what() << "\nTry '" << kProgram << " --help' for more information.\n";
    return 2;
  }
  if (timeOpt->count() > 0) options.timeUrl = timeUrl;

  if (version) return Printed(VersionText());
  // Checked here rather than by the parser, whose "Excludes:" would push the two options' help
  // onto lines of their own.
  if (exportOpt->count() > 0 && importOpt->count() > 0) {
    std::cerr << kProgram << ": --export-save excludes --import-save\nTry '" << kProgram
              << " --help' for more information.\n";
    return 2;
  }
  if (force && importFile.empty()) {
    std::cerr << kProgram << ": --force goes with --import-save FILE\nTry '" << kProgram
              << " --help' for more information.\n";
    return 2;
  }
  if (!script.empty() || !screenshot.empty()) headless = true;
  debug::DebugTools::SetEnabled(debugTools);
  // The save's last write, and whatever it has to say about it, happen while the log still
  // works: the services close before the process's own statics are torn down.
  struct ServicesDown {
    ~ServicesDown() { platform::Services::Shutdown(); }
  } servicesDown;
  // A file-size limit must not kill the game in the middle of a write: beyond it, writes fail
  // and are handled as a disk that refuses them.
  std::signal(SIGXFSZ, SIG_IGN);
  // An export or an import says its one result line; the game's own start-up lines stay out of
  // it (warnings and errors still show) unless a log file was asked for.
  if ((!exportFile.empty() || !importFile.empty()) && options.logFile.empty())
    platform::Log::SetMinimumPrinted(platform::LogLevel::Warning);
  std::string refusal = app::InstallServices(options);
  if (!refusal.empty()) {
    std::cerr << "Tindlers cannot start. " << refusal << "\n";
    return 1;
  }
  if (!syncFolder.empty()) {
    std::error_code ec;
    if (syncFolder != "off" && !std::filesystem::is_directory(syncFolder, ec)) {
      std::cerr << kProgram << ": --sync-folder " << syncFolder << " is not a folder.\n";
      return 2;
    }
    services::FolderSync::SetFolder(
        syncFolder == "off" ? std::string() : std::filesystem::absolute(syncFolder).lexically_normal().string());
  }
  if (!exportFile.empty()) return app::ExportSave(exportFile, std::cout, std::cerr);
  if (!importFile.empty()) return app::ImportSave(importFile, force, std::cout, std::cerr);
  // The operators' values, fetched while the game starts; the answer is taken on a later pass.
  platform::RemoteSettings::Refresh();
  if (headless) return RunHeadless(script, screenshot);

#ifdef TINDLERS_HAS_DESKTOP
  std::string why;
  if (platform::DesktopApp::HasDisplay(&why, /*probe=*/false)) return RunWindow(options.storeUrl);
  // Not a game played: said on standard error, and the exit status says so to a script too.
  std::cerr << "Tindlers cannot open its window here: " << why << ".\n"
            << "To play without a window, run a script of moves:\n"
            << "  tindlers --headless --script FILE   (see README: \"Playing from a script\")\n";
#else
  std::cerr << "This build of Tindlers has no window. To play without one, run a script of moves:\n"
            << "  tindlers --headless --script FILE   (see README: \"Playing from a script\")\n";
#endif
  return 1;
}
