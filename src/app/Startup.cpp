#include "app/Startup.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/sqlite/SqliteStore.h"
#include "state/ConfigTables.h"

namespace app {
namespace fs = std::filesystem;

std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tindlers";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tindlers";
  return "tindlers-data";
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
