/*
 * Copies the open save into a folder of dated files and picks one of them when a save has to be
 * restored. BackupNow fills a temporary file, renames it and then prunes the old copies. ListIn
 * takes order and time from the file names, not from the file system, and both pruning and
 * RestoreNewest depend on that order. KeepAside stores other bytes in the same folder; a name that
 * does not fit the copy pattern is neither listed nor pruned.
 */
#include "platform/sqlite/SqliteBackups.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <regex>
#include <sstream>

#include <fmt/format.h>

#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/sqlite/SqliteStore.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

std::string FolderOf(const std::string& dataDir) { return (fs::path(dataDir) / SqliteBackups::kFolder).string(); }

// The Z is true only because BackupNow passes UTC. ParseName reads this same layout, so the two
// have to change together.
std::string Stamp(DateTime t) {
  return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                     t.Second());
}

// save-20260314T120000Z.db, or save-20260314T120000Z-2.db for a second copy in that second.
struct Parsed {
  bool ok = false;
  DateTime time;
  // A name without a suffix counts as 1, which sorts the first copy of a second before its "-2".
  int n = 1;
};

Parsed ParseName(const std::string& name) {
  static const std::regex re(R"(save-(\d{4})(\d{2})(\d{2})T(\d{2})(\d{2})(\d{2})Z(?:-(\d{1,4}))?\.db)");
  std::smatch m;
  Parsed p;
  // The whole name has to match, so temporary files and names with a number in front are not taken
  // for copies.
  if (!std::regex_match(name, m, re)) return p;
  auto num = [&](int i) { return std::stoi(m[i].str()); };
  // The pattern promises digits, not sensible values: month 13 or hour 24 gets this far and is
  // refused before a DateTime is built.
  if (num(2) < 1 || num(2) > 12 || num(3) < 1 || num(3) > 31 || num(4) > 23 || num(5) > 59 || num(6) > 59) return p;
  p.time = DateTime(num(1), num(2), num(3), num(4), num(5), num(6));
  p.n = m[7].matched ? num(7) : 1;
  p.ok = true;
  return p;
}

// The flags let the same function sync a file or, with O_DIRECTORY, a folder.
bool SyncPath(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

namespace {

// The progress a copy holds: the value of each key in turn (an absent one reads 0), or
// nothing when the copy cannot be read.
std::optional<std::vector<std::int64_t>> ProgressOf(const std::string& path, const std::vector<std::string>& keys) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite normally hands back a handle even when opening fails, and it still has to be closed.
    sqlite3_close_v2(db);
    return std::nullopt;
  }
  std::vector<std::int64_t> progress;
  sqlite3_stmt* st = nullptr;
  // Only rows of kind 0 are read, so a key stored as another kind counts as absent.
  bool ok = sqlite3_prepare_v2(db, "SELECT ival FROM kv WHERE key = ?1 AND kind = 0", -1, &st, nullptr) == SQLITE_OK;
  for (const auto& key : keys) {
    if (!ok) break;
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(st);
    // On an error this adds a 0 too, but ok turns false and the whole list is thrown away below.
    progress.push_back(rc == SQLITE_ROW ? sqlite3_column_int64(st, 0) : 0);
    ok = rc == SQLITE_ROW || rc == SQLITE_DONE;
    // The statement is reused for the next key, and SQLite refuses a new binding until it has been
    // reset.
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_close_v2(db);
  if (!ok) return std::nullopt;
  return progress;
}

}  // namespace

SqliteBackups::SqliteBackups(std::shared_ptr<SqliteStore> store, std::string dataDir,
                             std::vector<std::string> progressKeys)
    : store_(std::move(store)), dataDir_(std::move(dataDir)), progressKeys_(std::move(progressKeys)) {}

std::vector<SaveBackup> SqliteBackups::ListIn(const std::string& dataDir) {
  std::vector<std::pair<Parsed, std::string>> found;
  std::error_code ec;
  // With an error code, a missing folder gives an empty list instead of an exception.
  for (const auto& entry : fs::directory_iterator(FolderOf(dataDir), ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const Parsed p = ParseName(entry.path().filename().string());
    if (p.ok) found.emplace_back(p, entry.path().string());
  }
  // The suffix is compared as a number, so "-10" comes after "-2", which sorting the names as text
  // would reverse.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.first.time != b.first.time ? a.first.time < b.first.time : a.first.n < b.first.n;
  });
  std::vector<SaveBackup> out;
  for (auto& [p, path] : found) out.push_back({path, p.time});
  return out;
}

std::vector<SaveBackup> SqliteBackups::List() const { return ListIn(dataDir_); }

bool SqliteBackups::KeepAside(const std::string& name, const std::string& bytes, std::string* path, std::string* why) {
  // A name of our own making, never a path: nothing outside the folder can be reached by it.
  if (name.empty() || name.find('/') != std::string::npos || name[0] == '.') {
    *why = "not a file name: " + name;
    return false;
  }
  const std::string folder = FolderOf(dataDir_);
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    *why = fmt::format("cannot create {}: {}", folder, std::strerror(errno));
    return false;
  }
  std::string target = (fs::path(folder) / name).string();
  // The number goes in front and leaves the ending alone: a second "notes.txt" becomes
  // "2-notes.txt".
  for (int n = 2; fs::exists(target); ++n) target = (fs::path(folder) / fmt::format("{}-{}", n, name)).string();
  if (!WriteFileAtomically(target, bytes, why)) return false;
  if (path) *path = target;
  return true;
}

// Returns false, with `why` set, for failures up to and including the rename. After that the copy
// exists, so trouble with syncing the folder or deleting old copies does not change the result.
bool SqliteBackups::BackupNow(const std::string& reason, std::string* why) {
  sqlite3* src = store_ ? store_->Connection() : nullptr;
  if (!src) {
    *why = "the save is not open";
    return false;
  }
  const std::string folder = FolderOf(dataDir_);
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    *why = fmt::format("cannot create {}: {}", folder, std::strerror(errno));
    return false;
  }
  const std::string stamp = Stamp(Services::Clock().UtcNow());
  std::string finalPath = (fs::path(folder) / fmt::format("save-{}.db", stamp)).string();
  for (int n = 2; fs::exists(finalPath); ++n)
    finalPath = (fs::path(folder) / fmt::format("save-{}-{}.db", stamp, n)).string();
  std::random_device rd;
  // The leading dot keeps an unfinished copy out of ListIn, and using the same folder keeps the
  // rename within one file system.
  const std::string tmp = fmt::format("{}/.partial-{:08x}.db", folder, rd());

  // Made the player's alone before a byte of the save is in it (SQLite gives its journal the
  // same mode).
  const int made = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (made < 0) {
    *why = fmt::format("cannot create the copy {}: {}", tmp, std::strerror(errno));
    return false;
  }
  ::close(made);
  sqlite3* dest = nullptr;
  // Opened without the create flag, so SQLite has to use the private file made above.
  int rc = sqlite3_open_v2(tmp.c_str(), &dest, SQLITE_OPEN_READWRITE, nullptr);
  // The message belongs to the connection, so it is read before the connection is closed.
  auto fail = [&](const std::string& what) {
    *why = fmt::format("{}: {}", what, dest ? sqlite3_errmsg(dest) : sqlite3_errstr(rc));
    if (dest) sqlite3_close_v2(dest);
    ::unlink(tmp.c_str());
    return false;
  };
  if (rc != SQLITE_OK) return fail("cannot create the copy");
  sqlite3_backup* b = sqlite3_backup_init(dest, "main", src, "main");
  if (!b) return fail("cannot start the copy");
  // -1 copies all pages in one step, which ends in SQLITE_DONE. The finish call has to follow even
  // a failed step to release the backup, so both results are checked afterwards.
  rc = sqlite3_backup_step(b, -1);
  const int finish = sqlite3_backup_finish(b);
  if (rc != SQLITE_DONE || finish != SQLITE_OK) return fail("cannot copy the save");
  // A copy that stands alone: no journal beside it, so it opens read-only anywhere.
  if (sqlite3_exec(dest, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK)
    return fail("cannot finish the copy");
  // Unlike sqlite3_close_v2, this reports an error if something still uses the connection, instead
  // of putting the close off.
  if (sqlite3_close(dest) != SQLITE_OK) return fail("cannot close the copy");
  // From here on `fail` must neither question nor close the old handle.
  dest = nullptr;
  if (!SyncPath(tmp, O_RDONLY)) return fail("cannot sync the copy");
  if (::rename(tmp.c_str(), finalPath.c_str()) != 0) {
    *why = fmt::format("cannot name the copy {}: {}", finalPath, std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  // Makes the new name itself last through a power loss.
  SyncPath(folder, O_RDONLY | O_DIRECTORY);

  auto all = List();
  // The newest copy of the most progress, which no newer copy may push out.
  std::size_t keep = all.size();
  // Reading progress opens every copy, so it is done only when something has to be deleted.
  if (!progressKeys_.empty() && all.size() > static_cast<std::size_t>(kKept)) {
    std::optional<std::vector<std::int64_t>> best;
    for (std::size_t i = 0; i < all.size(); ++i) {
      auto progress = ProgressOf(all[i].path, progressKeys_);
      // Vectors compare by their first difference: {5, 10} beats {4, 99}. With >=, a later copy of
      // equal progress takes over, and an unreadable copy is never chosen.
      if (progress && (!best || *progress >= *best)) {
        best = std::move(progress);
        keep = i;
      }
    }
  }
  // With seven copies extra is 2. If the copy to keep is the oldest, index 0, then 1 and 2 are
  // deleted in its place and five remain.
  std::size_t extra = all.size() > static_cast<std::size_t>(kKept) ? all.size() - kKept : 0;
  for (std::size_t i = 0; i < all.size() && extra > 0; ++i) {
    if (i == keep) continue;
    ::unlink(all[i].path.c_str());
    --extra;
  }
  Log::Info("Save backed up ({0}) to {1}.", reason, finalPath);
  return true;
}

bool SqliteBackups::IsGoodSave(const std::string& path, std::string* why) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  auto fail = [&](const std::string& what) {
    *why = fmt::format("{}: {}", what, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    if (db) sqlite3_close_v2(db);
    return false;
  };
  if (rc != SQLITE_OK) return fail("cannot open");
  std::string answer;
  sqlite3_stmt* st = nullptr;
  // The argument 1 stops the check at the first problem; a sound file gives the single row "ok".
  // If no row comes, the answer stays empty and counts as damage.
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &st, nullptr) != SQLITE_OK) return fail("cannot check");
  if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
    answer = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  sqlite3_finalize(st);
  if (answer != "ok") return fail("damaged");
  // The shape check brings its own explanation, so this path closes the handle itself instead of
  // using `fail`.
  if (std::string shape = SaveShapeProblem(db); !shape.empty()) {
    *why = shape;
    sqlite3_close_v2(db);
    return false;
  }
  // The count is not used; getting a row shows that the kv table can be read.
  if (sqlite3_prepare_v2(db, "SELECT count(*) FROM kv", -1, &st, nullptr) != SQLITE_OK) return fail("not a save");
  rc = sqlite3_step(st);
  sqlite3_finalize(st);
  if (rc != SQLITE_ROW) return fail("not a save");
  sqlite3_close_v2(db);
  return true;
}

// Text is appended to `notes`, which is not cleared first. A copy that fails any step is noted and
// the next older one is tried.
SaveBackup SqliteBackups::RestoreNewest(const std::string& dataDir, const std::string& dbPath, std::string* notes) {
  auto all = ListIn(dataDir);
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    std::string why;
    if (!IsGoodSave(it->path, &why)) {
      *notes += fmt::format("{} is not usable ({}). ", it->path, why);
      continue;
    }
    std::ifstream in(it->path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    if (!in.good() && !in.eof()) {
      *notes += fmt::format("{} cannot be read. ", it->path);
      continue;
    }
    if (!WriteFileAtomically(dbPath, bytes.str(), &why)) {
      *notes += fmt::format("{} could not be put in place ({}). ", it->path, why);
      continue;
    }
    return *it;
  }
  return {};
}

}  // namespace platform
