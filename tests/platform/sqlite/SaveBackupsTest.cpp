/*
 * Checks the copies taken of the save: which ones are kept, that each is a whole save, and how
 * opening the store falls back on them when save.db is damaged, empty or foreign. Each test gets a
 * fresh folder and a fixed clock, and moves the clock by hand because backups are dated by it.
 * Tests write a value, take a backup, spoil the save and open the folder again; the value read
 * back tells which copy was chosen. Stores are closed before the next opening, since a folder
 * admits one open store at a time.
 */
#include "platform/sqlite/SqliteBackups.h"

#include <unistd.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/sqlite/SqliteLeaderboard.h"
#include "platform/sqlite/SqliteStore.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class SaveBackupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/tindlers-backups-XXXXXX";
    // mkdtemp writes the final name over the X's, so tmpl has to be a writable array and not a
    // pointer to a literal.
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    Services::Clock().SetFixed(DateTime(2026, 3, 14, 12, 0, 0));
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload does not throw, so trouble with the cleanup cannot end the test run.
    fs::remove_all(dir_, ec);
  }
  OpenResult Open() {
    OpenResult r = OpenSaveStore(dir_.string());
    // ASSERT works only in functions returning void, so a failed opening is noted here with its
    // reason and the result is still returned.
    EXPECT_TRUE(r.store) << r.error;
    return r;
  }
  // A backup of a save whose "Level" is `level`, taken at the clock's time.
  void BackupWithLevel(int level) {
    // The store lives only until this helper returns. A test must not hold a store of its own
    // across the call, or this opening would be refused.
    auto r = Open();
    r.store->SetInt("Level", level);
    SqliteBackups b(r.store, dir_.string());
    std::string why;
    // A failed ASSERT leaves only this helper; the calling test runs on, already marked as failed.
    ASSERT_TRUE(b.BackupNow("test", &why)) << why;
  }
  static std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Damage(const fs::path& file) {
    // Replaces the whole content with 4096 letters x, so not even the SQLite header is left.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(4096, 'x');
  }

  fs::path dir_;
};

TEST_F(SaveBackupsTest, KeepsTheNewestFiveEachAWholeSave) {
  // Seven backups an hour apart, from 12:00 to 18:00. The two oldest, 12:00 and 13:00, are
  // dropped, so the list runs from 14:00 to 18:00, oldest first.
  for (int i = 1; i <= 7; ++i) {
    BackupWithLevel(i);
    Services::Clock().SetFixed(Services::Clock().UtcNow() + TimeSpan::FromSeconds(3600));
  }
  auto list = SqliteBackups::ListIn(dir_.string());
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list.front().time, DateTime(2026, 3, 14, 14, 0, 0));
  EXPECT_EQ(list.back().time, DateTime(2026, 3, 14, 18, 0, 0));
  for (const auto& b : list) {
    std::string why;
    EXPECT_TRUE(SqliteBackups::IsGoodSave(b.path, &why)) << b.path << ": " << why;
  }
  // Nothing half-written is left beside them.
  for (const auto& e : fs::directory_iterator(dir_ / SqliteBackups::kFolder))
    EXPECT_EQ(e.path().extension(), ".db") << e.path();
}

TEST_F(SaveBackupsTest, TwoInTheSameSecondBothStayInOrder) {
  // The clock is not moved between the two, so both carry the same second and only the "-2" keeps
  // the later one from replacing the earlier.
  BackupWithLevel(1);
  BackupWithLevel(2);
  auto list = SqliteBackups::ListIn(dir_.string());
  ASSERT_EQ(list.size(), 2u);
  EXPECT_NE(list[0].path, list[1].path);
  EXPECT_TRUE(list[1].path.ends_with("-2.db")) << list[1].path;
}

TEST_F(SaveBackupsTest, ADamagedSaveStartsFromTheNewestGoodBackup) {
  // Level 3 is backed up at 12:00, 4 at 13:00 and 5 at 14:00; with the last one spoiled, 4 is the
  // value to expect.
  BackupWithLevel(3);
  Services::Clock().SetFixed(DateTime(2026, 3, 14, 13, 0, 0));
  BackupWithLevel(4);
  Services::Clock().SetFixed(DateTime(2026, 3, 14, 14, 0, 0));
  BackupWithLevel(5);
  // The newest copy is damaged too: the one before it is taken.
  Damage(SqliteBackups::ListIn(dir_.string()).back().path);
  Damage(dir_ / "save.db");
  // A journal left beside the file could supply good pages in place of the damaged ones; without
  // it the damage is all there is to read.
  for (const char* s : {"-wal", "-shm"}) fs::remove(dir_ / (std::string("save.db") + s));

  OpenResult r = OpenSaveStore(dir_.string());
  ASSERT_TRUE(r.store) << r.error;
  EXPECT_EQ(r.store->GetInt("Level", 0), 4);
  EXPECT_NE(r.restoredFrom, "");
  EXPECT_NE(r.notice.find("the backup of 2026-03-14 13:00 UTC was restored"), std::string::npos) << r.notice;
  EXPECT_NE(r.notice.find("save.db.damaged-"), std::string::npos) << r.notice;
}

TEST_F(SaveBackupsTest, ADamagedSaveWithoutBackupsStartsANewGame) {
  { Open().store->SetInt("Level", 9); }
  Damage(dir_ / "save.db");
  OpenResult r = OpenSaveStore(dir_.string());
  ASSERT_TRUE(r.store) << r.error;
  // The key is absent altogether, which shows an empty new save and not a value read back as its
  // default.
  EXPECT_FALSE(r.store->HasKey("Level"));
  EXPECT_EQ(r.restoredFrom, "");
  EXPECT_NE(r.notice.find("a new game has been started"), std::string::npos) << r.notice;
}

// What another program could leave as save.db: each is kept aside untouched, nothing of the
// game is written into it, and the newest good backup is played instead, with a word to the
// player. (A new game here would be backed up hourly over every good copy.)
TEST_F(SaveBackupsTest, AnEmptyOrForeignSaveIsKeptAsideAndTheNewestGoodBackupIsPlayed) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    // Words looked for in the logged warning, which show that the file was turned away for the
    // intended cause.
    const char* reason;
  };
  // Makes a function that builds a database from the given SQL. It keeps only the pointer, so the
  // text must outlive the case table, as the literals below do.
  auto sql = [](const char* statements) {
    return [statements](const fs::path& file) {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
      sqlite3_close(db);
    };
  };
  // Each case is wrong in one way of its own: no bytes, no kv table, a foreign application id, a
  // kv table with other columns, and a proper kv table with a strange one beside it.
  const Case cases[] = {
      {"cut to nothing", [](const fs::path& f) { std::ofstream(f, std::ios::trunc); }, "it is empty"},
      {"another program's tables", sql("CREATE TABLE notes(id INTEGER, text TEXT); INSERT INTO notes VALUES(1, 'x');"),
       "not a save of this game"},
      {"another program's mark", sql("PRAGMA application_id=1234; CREATE TABLE kv(key, kind, ival, fval, sval);"),
       "another program's database"},
      {"a table of another shape", sql("CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT);"),
       "not in the game's shape"},
      {"ours beside a stranger's",
       sql("CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
           "ival INTEGER, fval REAL, sval TEXT); CREATE TABLE mail(x);"),
       "tables of another program"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Backups and kept files of the case before would otherwise be found in this one.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    BackupWithLevel(12);
    // With the real save and its journals gone, level 12 exists only in the backup, so reading 12
    // later proves that the backup was used.
    for (const char* f : {"save.db", "save.db-wal", "save.db-shm"}) fs::remove(dir_ / f);
    c.make(dir_ / "save.db");
    // Taken before the opening, to compare with the file that is set aside.
    const std::string before = Bytes(dir_ / "save.db");

    Log::StartCapture();
    OpenResult r = OpenSaveStore(dir_.string());
    ASSERT_TRUE(r.store) << r.error;
    EXPECT_EQ(r.store->GetInt("Level", 0), 12);
    EXPECT_NE(r.notice.find("the backup of 2026-03-14 12:00 UTC was restored"), std::string::npos) << r.notice;
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, c.reason));
    // Kept aside exactly as it was.
    std::string kept;
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().starts_with("save.db.damaged-")) kept = e.path().string();
    ASSERT_NE(kept, "") << "the foreign file was not kept";
    EXPECT_EQ(Bytes(kept), before);
    r = OpenResult{};
  }
}

TEST_F(SaveBackupsTest, ANewSaveIsWholeBeforeItIsInPlace) {
  { auto r = Open(); }
  std::string why;
  EXPECT_TRUE(SqliteBackups::IsGoodSave((dir_ / "save.db").string(), &why)) << why;
  // The working name must be gone once the save stands under its final one.
  EXPECT_FALSE(fs::exists(dir_ / "save.db.new"));
}

// An hour at a time, a game started over would have pushed every copy of the real one out of
// the five; the newest copy of the most progress stays whatever comes after it.
TEST_F(SaveBackupsTest, BackupsOfLessProgressNeverPushOutTheBestOne) {
  // The values of these keys tell how far a save has come; in the first two backups Level ties at
  // 20 and MaxLevel decides, 31 over 30.
  const std::vector<std::string> progress{"Level", "MaxLevel"};
  auto backup = [&](int level, int maxLevel) {
    auto r = Open();
    r.store->SetInt("Level", level);
    r.store->SetInt("MaxLevel", maxLevel);
    SqliteBackups b(r.store, dir_.string(), progress);
    std::string why;
    ASSERT_TRUE(b.BackupNow("test", &why)) << why;
    Services::Clock().SetFixed(Services::Clock().UtcNow() + TimeSpan::FromSeconds(3600));
  };
  backup(20, 30);
  backup(20, 31);  // 13:00, the best
  // Eight weak saves from 14:00 to 21:00. The 13:00 copy holds one of the five places, so only the
  // newest four of these stay, 18:00 to 21:00.
  for (int i = 0; i < 8; ++i) backup(1, 1 + i % 2);
  auto list = SqliteBackups::ListIn(dir_.string());
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list.front().time, DateTime(2026, 3, 14, 13, 0, 0)) << "the best copy was pushed out";
  EXPECT_EQ(list[1].time, DateTime(2026, 3, 14, 18, 0, 0));
  EXPECT_EQ(list.back().time, DateTime(2026, 3, 14, 21, 0, 0));
  // A better game later takes its place as the one that stays.
  backup(21, 31);
  // Four weaker saves follow the 22:00 one, from 23:00 to 02:00. Together they fill the five
  // places, so the 13:00 copy, no longer the best, has to be gone.
  backup(1, 1);
  backup(1, 1);
  backup(1, 1);
  backup(1, 1);
  list = SqliteBackups::ListIn(dir_.string());
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list.front().time, DateTime(2026, 3, 14, 22, 0, 0));
}

TEST_F(SaveBackupsTest, LeaderboardKeepsTheBestScorePerBoardAndItsPlayer) {
  std::string player;
  {
    auto r = Open();
    SqliteLeaderboard board(r.store);
    board.Authenticate(nullptr);
    player = board.LocalPlayerId();
    EXPECT_TRUE(player.starts_with("local-")) << player;
    board.ReportScore("a", 10, nullptr);
    // 7 is below the 10 already there and must not replace it; the 12 reported a day later does,
    // and brings its own date.
    board.ReportScore("a", 7, nullptr);
    board.ReportScore("b", 3, nullptr);
    Services::Clock().SetFixed(DateTime(2026, 3, 15, 9, 0, 0));
    board.ReportScore("a", 12, nullptr);
  }
  auto r = Open();
  SqliteLeaderboard board(r.store);
  board.Authenticate(nullptr);
  // The id is made once and kept in the save, so a new leaderboard object finds the same player.
  EXPECT_EQ(board.LocalPlayerId(), player);
  auto a = board.Scores("a");
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].value, 12);
  EXPECT_EQ(a[0].date, DateTime(2026, 3, 15, 9, 0, 0));
  EXPECT_EQ(board.Scores("b").at(0).value, 3);
  // The leaderboard's tables travel with the save into its backups.
  SqliteBackups b(r.store, dir_.string());
  std::string why;
  // An unknown table beside kv marks a file as foreign, but the leaderboard's own tables must not
  // make the backup fail.
  EXPECT_TRUE(b.BackupNow("test", &why)) << why;
}

}  // namespace
}  // namespace platform
