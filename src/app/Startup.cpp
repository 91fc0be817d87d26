#include "app/Startup.h"
#include "app/StoreSetup.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/OrvTool.h"
#include "monetization/AdsSettings.h"
#include "platform/AppInfo.h"
#include "platform/Audio.h"
#include "platform/BoundedFile.h"
#include "platform/FetchedRemoteConfig.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/NotificationScheduler.h"
#include "platform/RemoteSettings.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/EventsFile.h"
#include "platform/sim/SilentAudio.h"
#include "platform/sim/SimAdNetworks.h"
#include "platform/sim/SimDialogService.h"
#include "platform/sim/SimFolderPicker.h"
#include "platform/sim/SimHaptics.h"
#include "platform/sim/SimNetworkState.h"
#include "platform/sim/SimNotificationPoster.h"
#include "platform/sim/SimTrackers.h"
#include "platform/sim/SimUrlOpener.h"
#include "platform/sqlite/SqliteBackups.h"
#include "platform/sqlite/SqliteLeaderboard.h"
#include "platform/sqlite/SqliteStore.h"
#include "state/ConfigTables.h"
#include "state/PlayerPrefsManager.h"
#include "time/OrvTime.h"
#include "ui/kit/GameSounds.h"

namespace app {
namespace fs = std::filesystem;

void InstallNotifications(std::shared_ptr<platform::INotificationPoster> poster) {
  auto scheduler = std::make_shared<platform::NotificationScheduler>(std::move(poster));
  platform::Services::Install<platform::INotificationCenter>(scheduler);
  platform::Services::Install<platform::ILocalNotifications>(scheduler);
}

std::string DefaultDataDir() {
  std::string p = foundation::OrvTool::DataPath();
  // Drops one trailing slash, so "/a/b/" becomes "/a/b" and a file name can be appended with its
  // own slash. The size check keeps a bare "/" intact.
  if (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

namespace {

std::string XdgDir(const char* variable, const char* fallbackUnderHome) {
  const char* v = std::getenv(variable);
  if (v && *v == '/') return std::string(v) + "/tindlers";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/" + fallbackUnderHome + "/tindlers";
}

}  // namespace

std::string DefaultStateDir() { return XdgDir("XDG_STATE_HOME", ".local/state"); }
std::string DefaultSettingsFile() { return XdgDir("XDG_CONFIG_HOME", ".config") + "/settings.json"; }

namespace {

std::string& Notice() {
  static std::string notice;
  return notice;
}

// The folder given, else the first that holds Config/: beside the program, the installed data
// folder, the working folder. An installed game never reads a Config/ that happens to be in
// the folder it was started from while its own is there.
std::vector<std::string> ResourceCandidates(const std::string& given) {
  if (!given.empty()) return {given};
  auto candidates = platform::AppInfo::ResourceDirs();
  candidates.push_back(".");
  return candidates;
}

std::string ResourceRoot(const std::string& given) {
  const auto candidates = ResourceCandidates(given);
  std::error_code ec;
  for (const auto& candidate : candidates)
    if (fs::is_directory(fs::path(candidate) / "Config", ec)) return candidate;
  return candidates.front();
}

}  // namespace

const std::string& StartupNotice() { return Notice(); }

std::string InstallServices(const StartupOptions& options) {
  platform::Services::Reset();
  if (!options.logFile.empty()) platform::Log::SetFile(options.logFile);

  std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
  // A game started on a folder of its own (a test, a second player) keeps everything there.
  std::string settingsFile = !options.settingsFile.empty() ? options.settingsFile
                             : !options.dataDir.empty()    ? dataDir + "/settings.json"
                                                           : DefaultSettingsFile();
  std::string stateDir = !options.stateDir.empty()  ? options.stateDir
                         : !options.dataDir.empty() ? dataDir
                                                    : DefaultStateDir();
  platform::Settings::Clear();
  std::string settingsError;
  if (!platform::Settings::LoadFile(settingsFile, &settingsError))
    platform::Log::Error("{0}; the game starts with its own defaults.", settingsError);
  auto opened = platform::OpenSaveStore(dataDir);
  if (opened.alreadyRunning) return opened.error;
  if (opened.store) {
    platform::Services::SetStore(opened.store);
    platform::Services::Install<platform::ISaveBackups>(
        std::make_shared<platform::SqliteBackups>(opened.store, dataDir));
    platform::Services::Install<platform::ILeaderboardService>(
        std::make_shared<platform::SqliteLeaderboard>(opened.store));
  } else if (opened.readOnly) {
    platform::Log::Error("{}", opened.error);
    platform::Services::SetStore(opened.readOnly);
  } else {
    platform::Log::Error("{} Progress will not be saved in this session.", opened.error);
    platform::Services::SetStore(std::make_shared<platform::MemoryStore>());
  }
  // The player is told in the window too when the game cannot keep what they do.
  Notice() = opened.readOnly && opened.notice.empty() ? opened.error : opened.notice;
  if (!opened.notice.empty()) platform::Log::Warning("{}", opened.notice);

  // Dialogs, haptics and the network as a desktop has them: dialogs are recorded (a window
  // draws them), there is nothing to vibrate, and the network is the machine's own.
  platform::Services::Install<platform::IDialogService>(std::make_shared<platform::SimDialogService>());
  platform::Services::Install<platform::IFolderPicker>(std::make_shared<platform::SimFolderPicker>());
  platform::Services::Install<platform::IHaptics>(std::make_shared<platform::SimHaptics>());
  platform::Services::Install<platform::INetworkState>(std::make_shared<platform::SimNetworkState>());
  platform::Services::Install<platform::IHttpClient>(std::make_shared<platform::CurlHttpClient>());
  platform::FetchedRemoteConfigOptions remote;
  remote.url = options.remoteConfigUrl;
  remote.localFile = options.remoteConfig.empty() ? dataDir + "/remote-config.json" : options.remoteConfig;
  remote.cacheFile = dataDir + "/remote-config.cache.json";
  platform::RemoteSettings::Install(std::make_shared<platform::FetchedRemoteConfig>(remote));
  // Without a window nothing is opened and nothing pops up on the desktop: both are recorded
  // and logged (the window installs the desktop's own).
  platform::AppInfo::SetStorePage(options.storeUrl);
  auto opener = std::make_shared<platform::SimUrlOpener>();
  opener->AllowScheme(platform::UrlScheme(options.storeUrl));
  platform::Services::Install<platform::IUrlOpener>(opener);
  InstallNotifications(std::make_shared<platform::SimNotificationPoster>());
  InstallAdNetworks(options.adsConfig.empty() ? dataDir + "/ads-config.json" : options.adsConfig);
  gametime::OrvTime::SetTimeSourceUrl(options.timeUrl.value_or(gametime::OrvTime::DefaultTimeSourceUrl));
  // The trackers of the phone's analytics services remember what they are told; what the
  // game reports is also written to the events file, and sent on only to a collector the
  // player set up.
  platform::Services::Install<platform::IAttributionTracker>(std::make_shared<platform::SimAttributionTracker>());
  platform::Services::Install<platform::ITapjoyTracker>(std::make_shared<platform::SimTapjoyTracker>());
  platform::Services::Install<platform::IAppLovinTracker>(std::make_shared<platform::SimAppLovinTracker>());
  platform::EventsFileOptions events;
  events.folder = stateDir;
  events.collectorUrl = platform::Settings::Get("AnalyticsCollectorUrl");
  platform::Services::Install<platform::IAnalyticsLog>(std::make_shared<platform::EventsFile>(events));
  InstallStore(dataDir);
  // Silent until a window with a sound device replaces it.
  platform::Services::Install<platform::IAudio>(std::make_shared<platform::SilentAudio>(ui::GameSounds()));
  const std::string resourceRoot = ResourceRoot(options.resourceDir);
  platform::Services::Install<platform::IResources>(std::make_shared<platform::FolderResources>(resourceRoot));
  auto problems = state::ConfigTables::ValidateForStart();
  if (!problems.empty()) {
    std::string why = "The game's data tables are missing or damaged:";
    for (auto& p : problems) why += "\n  " + p;
    // Where they were looked for, so a broken install or a wrong --resources is plain to see.
    std::string looked;
    for (const auto& dir : ResourceCandidates(options.resourceDir))
      looked += (looked.empty() ? "" : ", ") + (fs::path(dir) / "Config").lexically_normal().string();
    why += "\n(looked in " + looked + "; --resources names the folder that holds Config/)";
    return why;
  }
  return {};
}

void InstallAdNetworks(const std::string& settingsFile) {
  auto networks = platform::SimAdNetworks::Install();
  auto settings = std::make_shared<monetization::AdsSettings>();
  platform::Services::Install(settings);
  if (settingsFile.empty()) return;
  std::string text, why;
  const platform::FileRead read = platform::ReadBoundedFile(settingsFile, 1024 * 1024, text, why);
  if (read == platform::FileRead::Missing) return;
  if (read == platform::FileRead::Ok) {
    if (auto file = platform::ParseBoundedJson(text, why); file && settings->Parse(*file, &why)) {
      if (!file->contains("simulation") || networks->Configure((*file)["simulation"], &why)) return;
    }
  }
  // All or nothing: half a file is not what anybody wrote.
  platform::Log::Error("The ads settings file {0} is not used ({1}); every advert setting keeps its default",
                       settingsFile, why);
  platform::SimAdNetworks::Install();
  platform::Services::Install(std::make_shared<monetization::AdsSettings>());
}

}  // namespace app
