#include "app/Startup.h"
#include "app/StoreSetup.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "foundation/OrvTool.h"
#include "platform/Audio.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/RemoteSettings.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/sim/JsonRemoteConfig.h"
#include "time/OrvTime.h"
#include "platform/sim/SilentAudio.h"
#include "platform/sim/SimDialogService.h"
#include "platform/sim/SimHaptics.h"
#include "platform/sim/SimNetworkState.h"
#include "platform/MemoryStore.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/sqlite/SqliteStore.h"
#include "state/ConfigTables.h"
#include "ui/GameSounds.h"

namespace app {
namespace fs = std::filesystem;

std::string DefaultDataDir() {
  std::string p = foundation::OrvTool::DataPath();
  if (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

namespace {

std::string ExecutableDir() {
  std::error_code ec;
  auto p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : p.parent_path().string();
}

std::string ResourceRoot(const std::string& given) {
  if (!given.empty()) return given;
  std::error_code ec;
  for (const auto& candidate : {ExecutableDir(), std::string(".")})
    if (fs::is_directory(fs::path(candidate) / "Config", ec)) return candidate;
  return ExecutableDir();
}

}  // namespace

std::string InstallServices(const StartupOptions& options) {
  platform::Services::Reset();
  if (!options.logFile.empty()) platform::Log::SetFile(options.logFile);

  std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
  auto opened = platform::OpenSaveStore(dataDir);
  if (opened.alreadyRunning) return opened.error;
  if (opened.store) {
    platform::Services::SetStore(opened.store);
  } else {
    platform::Log::Error("{} Progress will not be saved in this session.", opened.error);
    platform::Services::SetStore(std::make_shared<platform::MemoryStore>());
  }
  if (!opened.notice.empty()) platform::Log::Warning("{}", opened.notice);

  // Dialogs, haptics and the network as a desktop has them: dialogs are recorded (a window
  // draws them), there is nothing to vibrate, and the network is the machine's own.
  platform::Services::Install<platform::IDialogService>(std::make_shared<platform::SimDialogService>());
  platform::Services::Install<platform::IHaptics>(std::make_shared<platform::SimHaptics>());
  platform::Services::Install<platform::INetworkState>(std::make_shared<platform::SimNetworkState>());
  platform::Services::Install<platform::IHttpClient>(std::make_shared<platform::CurlHttpClient>());
  platform::RemoteSettings::Install(std::make_shared<platform::JsonRemoteConfig>(
      options.remoteConfig.empty() ? dataDir + "/remote-config.json" : options.remoteConfig));
  gametime::OrvTime::SetTimeSourceUrl(options.timeUrl);
  InstallStore(dataDir);
  // Silent until a window with a sound device replaces it.
  platform::Services::Install<platform::IAudio>(std::make_shared<platform::SilentAudio>(ui::GameSounds()));
  platform::Services::Install<platform::IResources>(
      std::make_shared<platform::FolderResources>(ResourceRoot(options.resourceDir)));
  auto problems = state::ConfigTables::ValidateAll();
  if (!problems.empty()) {
    std::string why = "The game's data tables are missing or damaged:";
    for (auto& p : problems) why += "\n  " + p;
    return why;
  }
  return {};
}

}  // namespace app
