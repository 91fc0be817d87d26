#include "platform/sqlite/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/sqlite/SqliteBackups.h"

namespace platform {

namespace {

int LoadRows(sqlite3* db, const std::string& path, std::map<std::string, StoreValue>& rows);
bool CreateNewSave(const std::string& dbPath, std::string& why);

constexpr const char* kDbName = "save.db";
constexpr const char* kLockName = "save.lock";
// Long enough to ride out a checkpoint by an outside reader, short enough not to freeze a frame
// for long if something holds the file.
constexpr int kBusyTimeoutMs = 1000;

std::string ErrnoText(int err) { return std::strerror(err); }

bool Exists(const std::string& path) {
  // lstat does not follow links, so a symbolic link pointing nowhere still counts as an existing
  // name.
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// Creates every missing folder on the way, each readable by the player only.
bool EnsureFolder(const std::string& dir, std::string& why) {
  std::filesystem::path prefix;
  for (const auto& part : std::filesystem::path(dir)) {
    prefix /= part;
    const std::string p = prefix.string();
    struct stat st {};
    if (::stat(p.c_str(), &st) == 0) {
      if (!S_ISDIR(st.st_mode)) {
        why = fmt::format("{} is not a folder", p);
        return false;
      }
      continue;
    }
    if (errno != ENOENT) {
      why = fmt::format("{}: {}", p, ErrnoText(errno));
      return false;
    }
    if (::mkdir(p.c_str(), 0700) != 0) {
      if (errno == EEXIST) continue;  // made by someone else meanwhile: theirs, left as it is
      why = fmt::format("cannot create {}: {}", p, ErrnoText(errno));
      return false;
    }
    // Only a folder made here gets its mode set (a umask may have narrowed it), on what was
    // opened, never through a link.
    const int fd = ::open(p.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
      ::fchmod(fd, 0700);
      ::close(fd);
    }
  }
  return true;
}

// The lock file descriptor until the store takes it over.
struct LockFile {
  // -1 means nothing is held. Closing the descriptor also gives up the flock, which is why early
  // returns free the folder by themselves.
  int fd = -1;
  ~LockFile() {
    if (fd >= 0) ::close(fd);
  }
  // Leaves -1 behind, so the destructor no longer closes the descriptor the caller now owns.
  int Release() { return std::exchange(fd, -1); }
};

// The save file and its companions stay private to the player. SQLite gives the -wal and -shm
// files the mode of the database file, so creating that one 0600 covers all three. Only plain
// files in the save folder are touched, through what was opened without following a link: a
// save.db the player linked elsewhere keeps the mode they gave its target. A save.db that is a
// folder or anything else but a file is refused: `why` says so and false is returned.
bool PrepareFileModes(const std::string& dbPath, std::string& why) {
  if (!Exists(dbPath) && !CreateNewSave(dbPath, why)) return false;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::string p = dbPath + suffix;
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) continue;
    if (!S_ISREG(st.st_mode)) {
      why = fmt::format("{} is {}, not a save file; move it out of the way or choose another save folder", p,
                        S_ISDIR(st.st_mode) ? "a folder" : "not a plain file");
      return false;
    }
    const int fd = ::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat opened {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && (opened.st_mode & 07777) != 0600) ::fchmod(fd, 0600);
    ::close(fd);
  }
  return true;
}

// A failure that leaves the save readable though nothing can be written next to it.
bool IsRefusal(int err) { return err == EACCES || err == EPERM || err == EROFS; }

std::string DamagedName(const std::string& dbPath) {
  const DateTime now = Services::Clock().UtcNow();
  const std::string base = fmt::format("{}.damaged-{:04}{:02}{:02}-{:02}{:02}{:02}", dbPath, now.Year(), now.Month(),
                                       now.Day(), now.Hour(), now.Minute(), now.Second());
  std::string name = base;
  for (int n = 2; Exists(name) || Exists(name + "-wal") || Exists(name + "-shm"); ++n) {
    name = fmt::format("{}-{}", base, n);
  }
  return name;
}

// Moves the unreadable save and its journal out of the way, keeping them for the player or
// support to look at. Returns the new name of the database file, or empty with `why` set.
std::string MoveAside(const std::string& dbPath, std::string& why) {
  const std::string name = DamagedName(dbPath);
  // The database goes first: if this rename fails, nothing has moved and the journal still lies
  // beside its file.
  if (::rename(dbPath.c_str(), name.c_str()) != 0) {
    why = fmt::format("cannot move {} aside: {}", dbPath, ErrnoText(errno));
    return {};
  }
  // A journal left beside a fresh database would be replayed into it: it goes with the file.
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::string from = dbPath + suffix;
    if (Exists(from) && ::rename(from.c_str(), (name + suffix).c_str()) != 0) {
      why = fmt::format("cannot move {} aside: {}", from, ErrnoText(errno));
      return {};
    }
  }
  return name;
}

// Puts the newest good backup where the damaged save was; says to the player what happened.
std::string RestoreFromBackup(const std::string& dir, const std::string& dbPath, const std::string& kept,
                              std::string& restoredFrom) {
  std::string notes;
  const SaveBackup b = SqliteBackups::RestoreNewest(dir, dbPath, &notes);
  if (!notes.empty()) Log::Warning("{}", notes);
  Log::Warning("The damaged save was kept as {}.", kept);
  // The player reads the name; the log above has the whole path.
  const std::string keptName = std::filesystem::path(kept).filename().string();
  if (b.path.empty()) {
    return fmt::format(
        "Your saved game could not be read, so a new game has been started. The damaged save was "
        "kept beside it as {}.",
        keptName);
  }
  restoredFrom = b.path;
  return fmt::format(
      "Your saved game could not be read, so the backup of {:04}-{:02}-{:02} {:02}:{:02} UTC was "
      "restored. The damaged save was kept beside it as {}.",
      b.time.Year(), b.time.Month(), b.time.Day(), b.time.Hour(), b.time.Minute(), keptName);
}

bool IsDamage(int rc) {
  // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
  // 0xff is 11, SQLITE_CORRUPT.
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Damaged leads to the file being moved aside and replaced; Failed leaves it in place and ends in
// an error, since a full disk or a busy file says nothing about its contents.
enum class OpenOutcome { Ok, Damaged, Failed };

struct DbOpen {
  OpenOutcome outcome = OpenOutcome::Failed;
  // A plain handle without a destructor: OpenDatabase() closes it on its failing paths, and
  // otherwise the store takes it over.
  sqlite3* db = nullptr;
  std::string why;
};

// Runs a statement that returns at most one interesting text (a pragma's answer).
int QueryText(sqlite3* db, const char* sql, std::string& out) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (rc != SQLITE_OK) return rc;
  out.clear();
  // Stepped to the end even after the answer is found, so that an error on a later row is still
  // returned.
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    if (out.empty() && sqlite3_column_type(st, 0) != SQLITE_NULL) {
      out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    }
  }
  sqlite3_finalize(st);
  // SQLITE_DONE is turned into SQLITE_OK, so callers test for one success code.
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void CloseUntouched(sqlite3* db) {
  if (!db) return;
  // A damaged file is kept as it is: no checkpoint into it on the way out.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close_v2(db);
}

constexpr const char* kCreateKv =
    "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ival INTEGER, fval REAL, sval TEXT)"
    " WITHOUT ROWID";

// Makes a new save whole under another name and only then puts it in place, so that a save.db
// that is there always holds the game's table: an empty or foreign file by that name is never
// one of ours half made.
bool CreateNewSave(const std::string& dbPath, std::string& why) {
  const std::string tmp = dbPath + ".new";
  ::unlink(tmp.c_str());  // left by a start killed here: never more than an empty table
  ::unlink((tmp + "-journal").c_str());
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    why = fmt::format("cannot create {}: {}", tmp, ErrnoText(errno));
    return false;
  }
  ::close(fd);
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(tmp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  const std::string setUp =
      fmt::format("PRAGMA page_size=1024; PRAGMA application_id={}; {}", kSaveApplicationId, kCreateKv);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, setUp.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) why = fmt::format("cannot set up a new save: {}", db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  if (sqlite3_close(db) != SQLITE_OK && rc == SQLITE_OK) {
    rc = SQLITE_ERROR;
    why = "cannot close the new save";
  }
  const int sync = ::open(tmp.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  const bool synced = sync >= 0 && ::fsync(sync) == 0;
  if (sync >= 0) ::close(sync);
  if (rc == SQLITE_OK && !synced) why = fmt::format("cannot sync {}: {}", tmp, ErrnoText(errno));
  // link() never replaces: a save.db that appeared meanwhile stays as it is.
  if (rc == SQLITE_OK && synced && ::link(tmp.c_str(), dbPath.c_str()) != 0)
    why = fmt::format("cannot put the new save in place: {}", ErrnoText(errno));
  ::unlink(tmp.c_str());
  if (!why.empty()) return false;
  const std::string dir = std::filesystem::path(dbPath).parent_path().string();
  const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace

std::string SaveShapeProblem(sqlite3* db) {
  std::string answer;
  if (QueryText(db, "PRAGMA application_id", answer) != SQLITE_OK) return "its header cannot be read";
  const long long appId = answer.empty() ? 0 : std::stoll(answer);
  if (appId != 0 && appId != kSaveApplicationId) return "it is another program's database";
  std::set<std::string> tables;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_schema WHERE type = 'table'", -1, &st, nullptr) != SQLITE_OK)
    return "its tables cannot be read";
  while (sqlite3_step(st) == SQLITE_ROW) tables.insert(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  sqlite3_finalize(st);
  if (tables.empty()) return "it is empty";
  if (!tables.count("kv")) return "it is not a save of this game";
  std::vector<std::string> columns;
  if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('kv') ORDER BY cid", -1, &st, nullptr) != SQLITE_OK)
    return "its saved values cannot be read";
  while (sqlite3_step(st) == SQLITE_ROW)
    columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  sqlite3_finalize(st);
  if (columns != std::vector<std::string>{"key", "kind", "ival", "fval", "sval"})
    return "its saved values are not in the game's shape";
  // A save made before the game marked its files carries only the game's own tables; one it
  // marked may hold tables of a later version.
  if (appId == 0)
    for (const auto& t : tables)
      if (t != "kv" && t != "leaderboard" && t != "leaderboard_player" && !t.starts_with("sqlite_"))
        return "it holds tables of another program";
  return {};
}

namespace {

// Opens the database and checks it before anything is written into it.
DbOpen OpenDatabase(const std::string& path) {
  DbOpen r;
  auto fail = [&](int rc, std::string what) {
    r.outcome = IsDamage(rc) ? OpenOutcome::Damaged : OpenOutcome::Failed;
    r.why = fmt::format("{}: {}", what, r.db ? sqlite3_errmsg(r.db) : sqlite3_errstr(rc));
    CloseUntouched(r.db);
    r.db = nullptr;
    return r;
  };
  int rc =
      sqlite3_open_v2(path.c_str(), &r.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "cannot open the save file");
  sqlite3_extended_result_codes(r.db, 1);
  sqlite3_busy_timeout(r.db, kBusyTimeoutMs);

  std::string answer;
  // The folder lock already keeps every other copy out, so the file lock is taken once and held:
  // that saves a handful of lock calls on every write, and the journal index lives in memory
  // instead of a shared -shm file.
  rc = QueryText(r.db, "PRAGMA locking_mode=EXCLUSIVE", answer);
  if (rc != SQLITE_OK) return fail(rc, "cannot lock the save file");
  rc = QueryText(r.db, "PRAGMA integrity_check(1)", answer);
  if (rc != SQLITE_OK) return fail(rc, "cannot read the save file");
  if (answer != "ok") {
    r.outcome = OpenOutcome::Damaged;
    r.why = fmt::format("integrity check failed: {}", answer);
    CloseUntouched(r.db);
    r.db = nullptr;
    return r;
  }
  // An empty file, another program's database or a table of another shape is no save: the
  // game writes nothing into it, and keeps it aside like a damaged one.
  if (std::string shape = SaveShapeProblem(r.db); !shape.empty()) {
    r.outcome = OpenOutcome::Damaged;
    r.why = shape;
    CloseUntouched(r.db);
    r.db = nullptr;
    return r;
  }
  // Small pages for a small file: each write appends one page to the journal. Only a new file
  // takes it; an existing one keeps its page size.
  rc = sqlite3_exec(r.db, "PRAGMA page_size=1024", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "cannot set the save file's page size");
  rc = QueryText(r.db, "PRAGMA journal_mode=WAL", answer);
  if (rc != SQLITE_OK) return fail(rc, "cannot switch the save file to write-ahead logging");
  if (answer != "wal") {
    r.why = fmt::format("the save file refused write-ahead logging (mode {})", answer);
    CloseUntouched(r.db);
    r.db = nullptr;
    return r;
  }
  rc = sqlite3_exec(r.db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "cannot set the save file's sync mode");
  // Saves made before the game marked its files are marked now, when the disk lets it (an
  // unmarked save of the game's own shape is still read as one).
  if (QueryText(r.db, "PRAGMA application_id", answer) == SQLITE_OK && answer == "0")
    sqlite3_exec(r.db, fmt::format("PRAGMA application_id={}", kSaveApplicationId).c_str(), nullptr, nullptr, nullptr);
  r.outcome = OpenOutcome::Ok;
  return r;
}

// These numbers are stored in the kind column, so renumbering StoreKind would make existing saves
// load wrongly.
constexpr int kKindInt = static_cast<int>(StoreKind::Int);
constexpr int kKindFloat = static_cast<int>(StoreKind::Float);
constexpr int kKindString = static_cast<int>(StoreKind::String);

std::string FileUri(const std::string& path, const char* query) {
  std::string uri = "file:";
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~')
      uri += static_cast<char>(c);
    else
      uri += fmt::format("%{:02X}", c);
  }
  return uri + query;
}

bool HasJournal(const std::string& dbPath) {
  struct stat st {};
  return ::stat((dbPath + "-wal").c_str(), &st) == 0 && st.st_size > 0;
}

// Reads every saved value of a save that cannot be written to. Without a journal the file is
// read as it stands, opened as unchangeable. A journal beside it holds the latest writes and
// only SQLite can replay it, which needs writing: the file and its journal are then read from a
// private copy in the temporary folder.
bool LoadReadOnly(const std::string& dbPath, std::map<std::string, StoreValue>& rows, std::string& why) {
  std::string source = dbPath;
  std::filesystem::path copy;
  std::error_code ec;
  if (HasJournal(dbPath)) {
    std::string tmpl = (std::filesystem::temp_directory_path(ec) / "tindlers-save-XXXXXX").string();
    if (ec || !::mkdtemp(tmpl.data())) {
      why = "no private copy of its journal could be made";
      return false;
    }
    copy = tmpl;
    source = (copy / kDbName).string();
    std::filesystem::copy_file(dbPath, source, ec);
    if (!ec) std::filesystem::copy_file(dbPath + "-wal", source + "-wal", ec);
    if (ec) {
      why = fmt::format("no private copy could be made ({})", ec.message());
      std::filesystem::remove_all(copy, ec);
      return false;
    }
  }
  sqlite3* db = nullptr;
  const int flags = copy.empty() ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE;
  const std::string name = copy.empty() ? FileUri(source, "?immutable=1") : source;
  int rc = sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  std::string answer;
  if (rc == SQLITE_OK) rc = QueryText(db, "PRAGMA integrity_check(1)", answer);
  if (rc == SQLITE_OK && answer != "ok") {
    why = fmt::format("integrity check failed: {}", answer);
    rc = SQLITE_CORRUPT;
  } else if (rc == SQLITE_OK) {
    rows.clear();
    rc = LoadRows(db, dbPath, rows);
    if (rc != SQLITE_OK) why = sqlite3_errmsg(db);
  } else {
    why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  }
  CloseUntouched(db);
  if (!copy.empty()) std::filesystem::remove_all(copy, ec);
  return rc == SQLITE_OK;
}

}  // namespace

OpenResult OpenSaveStore(const std::string& dataDir) {
  OpenResult result;
  try {
    if (dataDir.empty()) {
      result.error = "No save folder was given.";
      return result;
    }
    std::string why;
    if (!EnsureFolder(dataDir, why)) {
      result.error = fmt::format("The save folder cannot be used ({}).", why);
      return result;
    }
    const std::string dir = std::filesystem::path(dataDir).lexically_normal().string();
    const std::string lockPath = (std::filesystem::path(dir) / kLockName).string();
    const std::string dbPath = (std::filesystem::path(dir) / kDbName).string();
    // Nothing can be written in the folder: the game is played from what was saved, and says so.
    auto readOnly = [&](const std::string& reason) {
      std::map<std::string, StoreValue> rows;
      std::string loadWhy;
      if (!LoadReadOnly(dbPath, rows, loadWhy)) {
        result.error = fmt::format("The save file {} cannot be used ({}; {}).", dbPath, reason, loadWhy);
        return result;
      }
      auto memory = std::make_shared<MemoryStore>();
      for (auto& [key, value] : rows) {
        if (auto* i = std::get_if<std::int32_t>(&value))
          memory->SetInt(key, *i);
        else if (auto* f = std::get_if<float>(&value))
          memory->SetFloat(key, *f);
        else
          memory->SetString(key, std::get<std::string>(value));
      }
      Log::Info("Save read: {} values from {}, which cannot be written.", rows.size(), dbPath);
      result.readOnly = std::move(memory);
      result.error = fmt::format(
          "The save folder {} cannot be written ({}). Your game is loaded as it was last saved, but "
          "progress will not be saved in this session.",
          dir, reason);
      return result;
    };
    LockFile lock;
    lock.fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock.fd < 0) {
      const int err = errno;
      if (IsRefusal(err) && Exists(dbPath)) return readOnly(fmt::format("{}: {}", lockPath, ErrnoText(err)));
      result.error = fmt::format("The save folder cannot be used ({}: {}).", lockPath, ErrnoText(err));
      return result;
    }
    if (::flock(lock.fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) {
        result.alreadyRunning = true;
        result.error = fmt::format(
            "The game is already running with the save in {}. Close the other copy and start "
            "again.",
            dir);
      } else {
        result.error = fmt::format("The save folder cannot be locked ({}: {}).", lockPath, ErrnoText(errno));
      }
      return result;
    }

    if (!PrepareFileModes(dbPath, why)) {
      result.error = fmt::format("The save file cannot be used: {}.", why);
      return result;
    }
    DbOpen db = OpenDatabase(dbPath);
    std::map<std::string, StoreValue> rows;
    std::unique_ptr<SqliteStore> store;
    auto build = [&]() -> bool {
      store.reset(new SqliteStore(db.db, -1, dbPath));
      db.db = nullptr;
      if (!store->Prepare()) {
        db.outcome = OpenOutcome::Failed;
        db.why = fmt::format("cannot prepare the save statements: {}", sqlite3_errmsg(store->db_));
        return false;
      }
      rows.clear();
      const int rc = store->Load(rows);
      if (rc != SQLITE_OK) {
        // A table that cannot be read back as ours is as unusable as a broken file.
        db.outcome = (IsDamage(rc) || (rc & 0xff) == SQLITE_ERROR) ? OpenOutcome::Damaged : OpenOutcome::Failed;
        db.why = fmt::format("cannot read the saved values: {}", sqlite3_errmsg(store->db_));
        return false;
      }
      return true;
    };
    auto discard = [&]() {
      if (!store) return;
      sqlite3* raw = std::exchange(store->db_, nullptr);
      store.reset();
      CloseUntouched(raw);
    };

    if (db.outcome == OpenOutcome::Ok && !build()) discard();
    if (db.outcome == OpenOutcome::Damaged) {
      Log::Warning("The save file {} is damaged ({}).", dbPath, db.why);
      std::string moveWhy;
      const std::string kept = MoveAside(dbPath, moveWhy);
      if (kept.empty()) {
        result.error = fmt::format("The save file is damaged and {}.", moveWhy);
        return result;
      }
      result.notice = RestoreFromBackup(dir, dbPath, kept, result.restoredFrom);
      if (!PrepareFileModes(dbPath, why)) {
        result.error = fmt::format("The save file cannot be used: {}.", why);
        result.notice.clear();
        return result;
      }
      db = OpenDatabase(dbPath);
      if (db.outcome == OpenOutcome::Ok && !build()) discard();
    }
    if (db.outcome == OpenOutcome::Failed && result.notice.empty() && Exists(dbPath) &&
        ::access(dir.c_str(), W_OK) != 0)
      return readOnly(ErrnoText(errno));
    if (db.outcome != OpenOutcome::Ok) {
      result.error = fmt::format("The save file {} cannot be used ({}).", dbPath, db.why);
      result.notice.clear();
      return result;
    }
    Log::Info("Save opened: {} values from {}.", rows.size(), dbPath);
    store->mirror_ = std::move(rows);
    store->lockFd_ = lock.Release();
    result.store = std::shared_ptr<SqliteStore>(store.release());
  } catch (const std::exception& e) {
    result = OpenResult{};
    result.error = fmt::format("The save could not be opened ({}).", e.what());
  } catch (...) {
    result = OpenResult{};
    result.error = "The save could not be opened.";
  }
  return result;
}

SqliteStore::SqliteStore(sqlite3* db, int lockFd, std::string path)
    : db_(db), lockFd_(lockFd), path_(std::move(path)) {}

SqliteStore::~SqliteStore() {
  if (db_) {
    try {
      if (!Flush()) {
        std::string names;
        if (wipePending_) names = "the wipe of the whole save";
        for (const auto& key : pending_) names += (names.empty() ? "" : ", ") + key;
        Log::Error("{} saved values could not be written to {} before closing: {}.", PendingCount(), path_, names);
      }
    } catch (...) {}
  }
  sqlite3_finalize(upsert_);
  sqlite3_finalize(delete_);
  sqlite3_finalize(deleteAll_);
  if (db_) sqlite3_close_v2(db_);
  // Released only after the database is closed, so a new copy never sees it half-open.
  if (lockFd_ >= 0) ::close(lockFd_);
}

bool SqliteStore::Prepare() {
  return sqlite3_prepare_v3(db_,
                            "INSERT INTO kv(key, kind, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5)"
                            " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, ival = excluded.ival,"
                            " fval = excluded.fval, sval = excluded.sval",
                            -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v3(db_, "DELETE FROM kv WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &delete_, nullptr) ==
             SQLITE_OK &&
         sqlite3_prepare_v3(db_, "DELETE FROM kv", -1, SQLITE_PREPARE_PERSISTENT, &deleteAll_, nullptr) == SQLITE_OK;
}

int SqliteStore::Load(std::map<std::string, StoreValue>& rows) { return LoadRows(db_, path_, rows); }

namespace {

int LoadRows(sqlite3* db, const std::string& path, std::map<std::string, StoreValue>& rows) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, kind, ival, fval, sval FROM kv", -1, &st, nullptr);
  if (rc != SQLITE_OK) return rc;
  int skipped = 0;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                    static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
    const int kind = sqlite3_column_int(st, 1);
    if (kind == kKindInt && sqlite3_column_type(st, 2) == SQLITE_INTEGER) {
      rows[std::move(key)] = static_cast<std::int32_t>(sqlite3_column_int64(st, 2));
    } else if (kind == kKindFloat && sqlite3_column_type(st, 2) == SQLITE_INTEGER) {
      rows[std::move(key)] = std::bit_cast<float>(static_cast<std::uint32_t>(sqlite3_column_int64(st, 2)));
    } else if (kind == kKindString && sqlite3_column_type(st, 4) != SQLITE_NULL) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 4));
      rows[std::move(key)] = std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(st, 4)));
    } else {
      ++skipped;
    }
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return rc;
  if (skipped > 0) Log::Warning("{} saved values in {} had an unknown form and were ignored.", skipped, path);
  return SQLITE_OK;
}

}  // namespace

std::int32_t SqliteStore::GetInt(const std::string& key, std::int32_t def) {
  auto it = mirror_.find(key);
  if (it == mirror_.end()) return def;
  // A value of another type is treated like a missing one: no conversion and no message. The other
  // getters do the same.
  if (auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
  return def;
}

float SqliteStore::GetFloat(const std::string& key, float def) {
  auto it = mirror_.find(key);
  if (it == mirror_.end()) return def;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return def;
}

std::string SqliteStore::GetString(const std::string& key, const std::string& def) {
  auto it = mirror_.find(key);
  if (it == mirror_.end()) return def;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return def;
}

bool SqliteStore::HasKey(const std::string& key) { return mirror_.count(key) != 0; }

std::vector<IKeyValueStore::Entry> SqliteStore::All() {
  std::vector<Entry> out;
  out.reserve(mirror_.size());
  // Copies in key order, since the mirror is a sorted map; it includes values that have not
  // reached the disk yet.
  for (auto& [k, v] : mirror_) out.push_back({k, v});
  return out;
}

void SqliteStore::SetInt(const std::string& key, std::int32_t value) { Put(key, value); }
void SqliteStore::SetFloat(const std::string& key, float value) { Put(key, value); }
void SqliteStore::SetString(const std::string& key, const std::string& value) { Put(key, value); }

void SqliteStore::Put(const std::string& key, StoreValue value) {
  try {
    auto it = mirror_.find(key);
    if (it == mirror_.end()) {
      mirror_.emplace(key, std::move(value));
    } else {
      it->second = std::move(value);
    }
    Write(key);
  } catch (const std::exception& e) {
    Log::Error("Saving {} failed: {}", key, e.what());
  }
}

void SqliteStore::DeleteKey(const std::string& key) {
  try {
    if (mirror_.erase(key) == 0 && pending_.count(key) == 0) return;
    Write(key);
  } catch (const std::exception& e) {
    Log::Error("Deleting saved {} failed: {}", key, e.what());
  }
}

void SqliteStore::DeleteAll() {
  try {
    mirror_.clear();
    pending_.clear();
    wipePending_ = true;
    if (!InTransaction()) Flush();
  } catch (const std::exception& e) {
    Log::Error("Deleting the saved game failed: {}", e.what());
  }
}

// Stores the mirror's view of one key now, or with the rest of the transaction it belongs to.
// A single key on its own is one statement in SQLite's own transaction.
void SqliteStore::Write(const std::string& key) {
  if (InTransaction()) {
    pending_.insert(key);
    return;
  }
  if (pending_.empty() && !wipePending_) {
    const int rc = WriteKey(key);
    if (rc == SQLITE_DONE) return;
    pending_.insert(key);
    WriteFailed();
    return;
  }
  pending_.insert(key);
  Flush();
}

void SqliteStore::Commit() {
  try {
    Flush();
  } catch (const std::exception& e) {
    Log::Error("Saving to {} failed: {}", path_, e.what());
  }
}

// Writes the mirror's view of one key: its value, or its absence.
int SqliteStore::WriteKey(const std::string& key) {
  auto it = mirror_.find(key);
  sqlite3_stmt* st = nullptr;
  if (it == mirror_.end()) {
    st = delete_;
    // SQLITE_STATIC makes no copy, so the text must stay alive until the bindings are cleared
    // below.
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  } else {
    st = upsert_;
    const StoreValue& v = it->second;
    sqlite3_bind_text(st, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_STATIC);
    sqlite3_bind_int(st, 2, static_cast<int>(KindOf(v)));
    // All value columns start as null, so a key that changes from a text to an integer does not
    // keep its old text.
    sqlite3_bind_null(st, 3);
    sqlite3_bind_null(st, 4);
    sqlite3_bind_null(st, 5);
    if (auto* i = std::get_if<std::int32_t>(&v)) {
      sqlite3_bind_int64(st, 3, *i);
    } else if (auto* f = std::get_if<float>(&v)) {
      // The bits are the value (a REAL loses the sign of zero and every NaN); the REAL column
      // is there for whoever opens the file by hand.
      sqlite3_bind_int64(st, 3, std::bit_cast<std::uint32_t>(*f));
      sqlite3_bind_double(st, 4, static_cast<double>(*f));
    } else {
      const auto& s = std::get<std::string>(v);
      sqlite3_bind_text(st, 5, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
  }
  const int rc = sqlite3_step(st);
  // Reset ends the statement's run and lets it be bound again; rc was taken first, so the caller
  // sees the step's own result, SQLITE_DONE on success.
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  return rc;
}

bool SqliteStore::Flush() {
  if (pending_.empty() && !wipePending_) return true;
  // Half an action is never stored: what is pending goes with the action's commit.
  if (!db_ || InTransaction()) return false;
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK && wipePending_) {
    rc = sqlite3_step(deleteAll_);
    sqlite3_reset(deleteAll_);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  for (auto it = pending_.begin(); rc == SQLITE_OK && it != pending_.end(); ++it) {
    rc = WriteKey(*it);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    WriteFailed();
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  const std::size_t written = PendingCount();
  pending_.clear();
  wipePending_ = false;
  WriteSucceeded(written);
  return true;
}

bool SqliteStore::MakeDurable() {
  if (!db_ || InTransaction() || !Flush()) return false;
  // Commits are synced at checkpoints (synchronous=NORMAL): this is one, of everything.
  int logFrames = 0, copied = 0;
  const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copied);
  return rc == SQLITE_OK && copied == logFrames;
}

// One line per outage, not one per write: gold alone is written five times a second.
void SqliteStore::WriteFailed() {
  if (failing_) return;
  failing_ = true;
  Log::Error(
      "Saving to {} failed ({}). The game keeps running; unsaved values will be written when the "
      "disk accepts them again.",
      path_, sqlite3_errmsg(db_));
}

void SqliteStore::WriteSucceeded(std::size_t written) {
  // Quiet unless an outage was reported. A failed write leaves a backlog, so recovery comes
  // through Flush() and not through the direct write in Put().
  if (!failing_) return;
  failing_ = false;
  Log::Info("Saving to {} works again; {} held-back values are on disk.", path_, written);
}

void SqliteStore::RefuseWritesForTest(bool refuse) {
  // query_only makes statements that would change the database fail, which imitates an outage.
  // Switching it off writes nothing by itself; the backlog waits for the next change or Flush().
  sqlite3_exec(db_, refuse ? "PRAGMA query_only=ON" : "PRAGMA query_only=OFF", nullptr, nullptr, nullptr);
}

}  // namespace platform
