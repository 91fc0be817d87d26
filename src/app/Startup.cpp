#include "app/Startup.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "foundation/OrvTool.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/sim/SilentAudio.h"
#include "platform/MemoryStore.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/sqlite/SqliteStore.h"
#include "state/ConfigTables.h"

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

  // Silent until a window with a sound device replaces it.
  platform::Services::Install<platform::IAudio>(std::make_shared<platform::SilentAudio>());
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
