#include "app/SaveTransfer.h"

#include <ostream>

#include <fmt/format.h>

#include "foundation/SystemTools.h"
#include "platform/AtomicFile.h"
#include "platform/BoundedFile.h"
#include "platform/SaveBackups.h"
#include "platform/Services.h"
#include "platform/StoreTransaction.h"
#include "state/CloudDataJson.h"
#include "state/PlayerPrefsManager.h"

namespace app {
namespace {

using state::PlayerPrefsManager;

std::string Summary(int level, int maxLevel, int diamonds, double gold) {
  return fmt::format("level {}, highest pet {}, {} diamonds, {} gold", level, maxLevel, diamonds,
                     foundation::SystemTools::ToUnitString(gold));
}

// Export reads whatever save there is (also one in a folder the game may not write to); import
// needs the save on disk.
bool SaveOpen(bool forWriting, std::ostream& err) {
  auto& store = platform::Services::Store();
  if (store.OnDisk()) return true;
  if (!forWriting && !store.All().empty()) return true;
  err << "Tindlers: the saved game in the data folder could not be opened for " << (forWriting ? "writing" : "reading")
      << " (see the log above); nothing was done.\n";
  return false;
}

}  // namespace

int ExportSave(const std::string& file, std::ostream& out, std::ostream& err) {
  if (!SaveOpen(false, err)) return 1;
  const state::CloudData snap = PlayerPrefsManager::ToCloudData();
  std::string why;
  if (!platform::WriteFileAtomically(file, state::CloudDataJson::ExportText(snap), &why)) {
    err << "Tindlers: the progress could not be exported: " << why << ".\n";
    return 1;
  }
  out << "Progress exported to " << file << " (" << Summary(snap.Level, snap.MaxLevel, snap.Diamond, snap.Money)
      << ").\n";
  return 0;
}

int ImportSave(const std::string& file, bool force, std::ostream& out, std::ostream& err) {
  if (!SaveOpen(true, err)) return 1;
  // An export is a few kilobytes; this leaves room for every stand and row the game has.
  constexpr std::size_t kMaxImportBytes = 1024 * 1024;
  std::string text, why;
  switch (platform::ReadBoundedFile(file, kMaxImportBytes, text, why)) {
    case platform::FileRead::Missing: why = "there is no such file"; [[fallthrough]];
    case platform::FileRead::Refused:
      err << "Tindlers: " << file << " cannot be imported (" << why << "); nothing was changed.\n";
      return 1;
    case platform::FileRead::Ok: break;
  }
  auto snap = state::CloudDataJson::ParseExport(text, &why);
  if (!snap) {
    err << "Tindlers: " << file << " was not imported: " << why << ". Nothing was changed.\n";
    return 1;
  }
  const std::string here = Summary(PlayerPrefsManager::Level(), PlayerPrefsManager::MaxLevel(),
                                   PlayerPrefsManager::Diamond(), PlayerPrefsManager::Money());
  const std::string there = Summary(snap->Level, snap->MaxLevel, snap->Diamond, snap->Money);
  // A save that has never been played (a new machine) holds nothing an import could lose.
  const bool neverPlayed = PlayerPrefsManager::IsFirstTimeRun();
  if (!force && !neverPlayed && !PlayerPrefsManager::IsNewer(*snap)) {
    err << "Tindlers: " << file << " holds less progress than the save on this computer (here: " << here
        << "; in the file: " << there
        << "). Nothing was changed; add --force to replace this computer's save anyway.\n";
    return 1;
  }
  auto* backups = platform::Services::Get<platform::ISaveBackups>();
  if (!backups || !backups->BackupNow("before an import", &why)) {
    err << "Tindlers: the save on this computer could not be backed up first (" << (backups ? why : "no backups")
        << "); nothing was changed.\n";
    return 1;
  }
  {
    // All of it or nothing: a crash halfway leaves the save as it was.
    platform::StoreTransaction transaction;
    PlayerPrefsManager::FromCloudData(*snap);
  }
  out << "Progress imported from " << file << " (" << there << "). The save it replaced (" << here
      << ") was kept as a backup in " << backups->List().back().path << ".\n";
  return 0;
}

}  // namespace app
