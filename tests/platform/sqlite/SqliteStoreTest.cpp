/*
 * Holds the SQLite store to the behaviour of the in-memory one and to its promise that a finished
 * write is not lost. The usual course is to write, drop the store, open the same folder again and
 * read; the drop matters because a second store on an open folder is refused. Some tests kill a
 * writer at random moments, others spoil the file before opening, and others make the store refuse
 * writes, so that changes wait in memory and are counted by PendingCount. Log lines and notices
 * are checked as well, since they are how player and maintainer learn of trouble.
 */
#include "platform/sqlite/SqliteStore.h"

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/Services.h"
#include "platform/StoreTransaction.h"
#include "support/KillHarness.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are. A file that cannot be opened gives the same empty
// string as an empty one.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteFile(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// 07777 drops the file type but keeps the setuid, setgid and sticky bits, so a comparison with
// 0700 also fails if one of those is set.
unsigned Mode(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  return st.st_mode & 07777;
}

// A set, because a directory is listed in no particular order and two listings must compare equal
// whenever the names do.
std::set<std::string> Listing(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

class SqliteStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/tindlers-store-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    // Named but not created: the first opening has to make the folder itself.
    dir_ = root_ / "save";
    // Files set aside are named after this time, which is where "20261223-081500" in the damage
    // test comes from.
    Services::Clock().SetFixed(DateTime(2026, 12, 23, 8, 15, 0));
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  // For openings that should go smoothly: a notice fails the test as much as an error does. Tests
  // that expect trouble call OpenSaveStore themselves.
  std::shared_ptr<SqliteStore> Open() {
    OpenResult r = OpenSaveStore(dir_.string());
    EXPECT_TRUE(r.store) << r.error;
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.notice, "");
    return r.store;
  }

  // TearDown removes this folder with all it holds, so a test that points dir_ elsewhere has to
  // stay beneath it.
  fs::path root_;
  fs::path dir_;
};

// --- Typed values -------------------------------------------------------------------------------

struct Expect {
  std::string key;
  bool has;
  // The defaults -7, -7.5 and "def" are never stored by the scenario, so getting one back means
  // the key is missing or holds another type.
  std::int32_t i;  // expected GetInt(key, -7)
  float f;         // expected GetFloat(key, -7.5f)
  std::string s;   // expected GetString(key, "def")
};

// Several keys are written twice with different types. The last write decides the type, and
// nothing of the first may show through.
void WriteScenario(IKeyValueStore& s) {
  s.SetInt("int", 42);
  s.SetInt("intThenFloat", 1);
  s.SetFloat("intThenFloat", 2.5f);
  s.SetFloat("floatThenString", 0.2f);
  s.SetString("floatThenString", "text");
  s.SetString("stringThenInt", "12");
  s.SetInt("stringThenInt", 12);
  s.SetInt("deleted", 3);
  s.DeleteKey("deleted");
  // Deleting a key that was never set must neither fail nor leave an entry behind.
  s.DeleteKey("neverThere");
  s.SetString("empty", "");
  // The length is given because the text holds a zero byte at its second place; without it the
  // string would end after "a".
  s.SetString("bytes", std::string("a\0b\xc3\xa9", 5));
  s.SetInt("min", std::numeric_limits<std::int32_t>::min());
  s.SetInt("max", std::numeric_limits<std::int32_t>::max());
  // Text that looks like a number has to remain text, so GetInt and GetFloat give their defaults
  // for it.
  s.SetString("Stage1Money", "1.23456789012346E+15");
}

const std::vector<Expect>& ScenarioExpectations() {
  static const std::vector<Expect> table = {
      {"int", true, 42, -7.5f, "def"},
      {"intThenFloat", true, -7, 2.5f, "def"},
      {"floatThenString", true, -7, -7.5f, "text"},
      {"stringThenInt", true, 12, -7.5f, "def"},
      {"deleted", false, -7, -7.5f, "def"},
      {"neverThere", false, -7, -7.5f, "def"},
      {"empty", true, -7, -7.5f, ""},
      {"bytes", true, -7, -7.5f, std::string("a\0b\xc3\xa9", 5)},
      {"min", true, std::numeric_limits<std::int32_t>::min(), -7.5f, "def"},
      {"max", true, std::numeric_limits<std::int32_t>::max(), -7.5f, "def"},
      {"Stage1Money", true, -7, -7.5f, "1.23456789012346E+15"},
  };
  return table;
}

// Run on both kinds of store with the same table, so any difference between them shows as a
// failure under its label.
void CheckScenario(IKeyValueStore& s, const std::string& label) {
  for (const auto& e : ScenarioExpectations()) {
    SCOPED_TRACE(label + " / " + e.key);
    EXPECT_EQ(s.HasKey(e.key), e.has);
    EXPECT_EQ(s.GetInt(e.key, -7), e.i);
    EXPECT_EQ(s.GetFloat(e.key, -7.5f), e.f);
    EXPECT_EQ(s.GetString(e.key, "def"), e.s);
  }
  std::vector<std::string> keys;
  // All() lists keys in byte order: "Stage1Money" comes first because capitals sort before small
  // letters. Nine keys remain of the eleven in the table, as "deleted" and "neverThere" must not
  // appear.
  for (const auto& entry : s.All()) keys.push_back(entry.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"Stage1Money", "bytes", "empty", "floatThenString", "int", "intThenFloat",
                                            "max", "min", "stringThenInt"}))
      << label;
}

TEST_F(SqliteStoreTest, TypedValuesBehaveLikeTheMemoryStoreAndSurviveReopening) {
  MemoryStore memory;
  WriteScenario(memory);
  CheckScenario(memory, "memory");

  {
    auto store = Open();
    ASSERT_TRUE(store);
    WriteScenario(*store);
    CheckScenario(*store, "sqlite, open");
    // Outside a transaction each write is stored at once, so nothing is left waiting.
    EXPECT_EQ(store->PendingCount(), 0u);
  }
  auto reopened = Open();
  ASSERT_TRUE(reopened);
  CheckScenario(*reopened, "sqlite, reopened");
  ASSERT_FALSE(reopened->All().empty());
  // The first entry is "Stage1Money", which must still be a string after the reopening.
  EXPECT_EQ(KindOf(reopened->All().front().value), StoreKind::String);

  reopened->DeleteAll();
  EXPECT_TRUE(reopened->All().empty());
  // Closed first, since the opening on the next line would be refused while this store holds the
  // folder.
  reopened.reset();
  EXPECT_TRUE(Open()->All().empty());
}

TEST_F(SqliteStoreTest, FloatsComeBackBitForBit) {
  const std::vector<float> values = {
      0.2f,
      -0.0f,
      13.0f,
      std::numeric_limits<float>::infinity(),
      -std::numeric_limits<float>::infinity(),
      std::numeric_limits<float>::denorm_min(),
      std::numeric_limits<float>::max(),
      std::bit_cast<float>(0x7fc01234u),  // a NaN with a payload
  };
  {
    auto store = Open();
    for (std::size_t i = 0; i < values.size(); ++i) store->SetFloat(fmt::format("f{}", i), values[i]);
  }
  auto store = Open();
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Compares bits and not values: -0.0 equals 0.0, and a NaN does not even equal itself. The
    // default 1.0 is not in the list, so a lost key fails too.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat(fmt::format("f{}", i), 1.0f)),
              std::bit_cast<std::uint32_t>(values[i]))
        << i;
  }
}

// --- Files and folder ---------------------------------------------------------------------------

TEST_F(SqliteStoreTest, MissingFoldersAreCreatedPrivateAndTheFilesAreTheOwnersOnly) {
  const mode_t old = ::umask(0);  // a careless umask must not widen anything
  dir_ = root_ / "nested" / "save";
  auto store = Open();
  ::umask(old);
  // Checked only now that the umask is back: a failed ASSERT returns at once and would have left
  // the mask at 0 for the tests after this one.
  ASSERT_TRUE(store);
  // The write, with the store still open, is what puts a -wal file there to look at; SQLite
  // normally removes it at the last close.
  store->SetInt("Stage1Level", 3);
  EXPECT_EQ(Mode(root_ / "nested"), 0700u);
  EXPECT_EQ(Mode(dir_), 0700u);
  for (const char* name : {"save.db", "save.db-wal", "save.lock"}) {
    EXPECT_EQ(Mode(dir_ / name), 0600u) << name;
  }
  // SQLite makes no -shm file when a connection holds the database in exclusive mode, so its
  // absence is no failure.
  if (fs::exists(dir_ / "save.db-shm")) {
    EXPECT_EQ(Mode(dir_ / "save.db-shm"), 0600u);
  }
}

TEST_F(SqliteStoreTest, AFolderThatCannotBeMadeIsReportedWithoutAStore) {
  WriteFile(root_ / "plain-file", "x");
  // The parent is a plain file, so no folder can be made below it.
  dir_ = root_ / "plain-file" / "save";
  OpenResult r = OpenSaveStore(dir_.string());
  EXPECT_FALSE(r.store);
  EXPECT_NE(r.error.find("is not a folder"), std::string::npos) << r.error;
  EXPECT_EQ(r.notice, "");
}

// --- One copy at a time -------------------------------------------------------------------------

TEST_F(SqliteStoreTest, ASecondCopyIsRefusedAndWritesNothing) {
  auto first = Open();
  ASSERT_TRUE(first);
  first->SetString("Stage1Money", "150");
  // Names and contents are taken before the second attempt, so anything it creates or changes
  // shows up afterwards.
  const auto files = Listing(dir_);
  const std::string db = ReadFile(dir_ / "save.db");
  const std::string wal = ReadFile(dir_ / "save.db-wal");

  OpenResult second = OpenSaveStore(dir_.string());
  EXPECT_FALSE(second.store);
  EXPECT_NE(second.error.find("already running"), std::string::npos) << second.error;
  EXPECT_NE(second.error.find(dir_.string()), std::string::npos) << second.error;
  EXPECT_EQ(Listing(dir_), files);
  EXPECT_EQ(ReadFile(dir_ / "save.db"), db);
  EXPECT_EQ(ReadFile(dir_ / "save.db-wal"), wal);

  // The refused attempt must not have disturbed the first store, which writes on; once it is
  // closed, the folder opens again.
  first->SetString("Stage1Money", "151");
  first.reset();
  auto later = Open();
  ASSERT_TRUE(later);
  EXPECT_EQ(later->GetString("Stage1Money", ""), "151");
}

// --- Killed in the middle of saving -------------------------------------------------------------

void WriteUntilKilled(const std::string& dir, const support::Reported& reported) {
  OpenResult r = OpenSaveStore(dir);
  if (!r.store) ::_exit(2);
  // Runs until the process is killed. Key k5 gets the value 5, so each write can be checked by
  // itself later, while Stage1Money is overwritten every time.
  for (std::int32_t i = 0;; ++i) {
    r.store->SetInt(fmt::format("k{}", i), i);
    r.store->SetString("Stage1Money", std::to_string(i));
    // Called only after both writes have returned, so n reports vouch for the keys k0 to k(n-1).
    reported();
  }
}

TEST_F(SqliteStoreTest, EveryReportedWriteSurvivesAKillAtARandomMoment) {
  // A fixed seed gives the same delays in every run, though where in a write the kill lands still
  // varies.
  std::mt19937 rng(20261223);
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    dir_ = root_ / fmt::format("crash{}", round);
    const int killAfter = std::uniform_int_distribution<int>(1, 1500)(rng);
    const auto kill = support::RunUntilKilled(
        [&](const support::Reported& reported) { WriteUntilKilled(dir_.string(), reported); }, killAfter);
    ASSERT_TRUE(kill.killed) << "the writer stopped by itself with " << kill.status;
    // Five reports, for example, vouch for the writes 0 to 4, so last is 4.
    const std::int32_t last = kill.reported - 1;
    ASSERT_GE(last, 0);

    // Open also insists on an empty notice: a killed writer must not leave a save that is taken
    // for damaged.
    auto store = Open();
    ASSERT_TRUE(store);
    for (std::int32_t i = 0; i <= last; ++i) ASSERT_EQ(store->GetInt(fmt::format("k{}", i), -1), i);
    // At least last, not equal to it, because a further write may have been stored before it could
    // be reported.
    EXPECT_GE(std::stoi(store->GetString("Stage1Money", "-1")), last);
  }
}

// A kill cannot lose a commit in any journal mode, so the kill tests cannot tell the modes apart.
// What a power cut leaves is set by two settings of the store's own connection: write-ahead
// logging, and syncing at least at checkpoints (NORMAL). Without syncing (OFF) a power cut in a
// checkpoint can leave a damaged file; with NORMAL it may only lose the last commits.
TEST_F(SqliteStoreTest, TheSaveIsWriteAheadLoggedAndSyncedAtCheckpointsOnEveryOpen) {
  // Asks through the store's own connection, since synchronous belongs to a connection and another
  // one would report its own setting.
  auto pragma = [](sqlite3* db, const char* name) {
    std::string value;
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, fmt::format("PRAGMA {}", name).c_str(), -1, &st, nullptr), SQLITE_OK);
    // Copied into value before the statement is finalized, because the column's text is freed with
    // it.
    if (st && sqlite3_step(st) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    return value;
  };
  // The journal mode is stored in the file, but synchronous is not, so the store has to set it
  // again each time; hence the second round on the same save.
  for (const char* open : {"a new save", "the same save reopened"}) {
    SCOPED_TRACE(open);
    auto store = Open();
    ASSERT_TRUE(store);
    store->SetInt("Stage1Level", 3);
    EXPECT_EQ(pragma(store->Connection(), "journal_mode"), "wal");
    // 0 OFF, 1 NORMAL, 2 FULL, 3 EXTRA.
    EXPECT_GE(std::stoi(pragma(store->Connection(), "synchronous")), 1);
  }
}

// A commit is safe from a kill at once, but from a power cut only once it is out of the journal
// and synced: what MakeDurable promises. The save file alone, without its journal, holds it.
TEST_F(SqliteStoreTest, MakeDurablePutsEveryCommitInTheSaveFileItself) {
  auto store = Open();
  ASSERT_TRUE(store);
  store->SetInt("Stage1Diamond", 180);
  store->SetString("GrantedPurchases", R"({"Ids":["a"]})");
  ASSERT_TRUE(store->MakeDurable());
  // The copy is made while the store is open, because closing can itself move the journal into the
  // file and would hide a MakeDurable that did nothing.
  const fs::path copy = root_ / "alone";
  fs::create_directories(copy);
  fs::copy_file(dir_ / "save.db", copy / "save.db");  // no -wal: what the file itself holds
  store.reset();
  dir_ = copy;
  auto alone = Open();
  ASSERT_TRUE(alone);
  EXPECT_EQ(alone->GetInt("Stage1Diamond", 0), 180);
  EXPECT_EQ(alone->GetString("GrantedPurchases", ""), R"({"Ids":["a"]})");
}

// --- Transactions -------------------------------------------------------------------------------

TEST_F(SqliteStoreTest, ATransactionIsReadAtOnceAndStoredWholeWhenItsOutermostScopeEnds) {
  auto store = Open();
  ASSERT_TRUE(store);
  store->SetInt("Stage1FuseTimes", 4);
  {
    StoreTransaction outer(*store);
    store->SetInt("Stage1FuseTimes", 5);
    {
      StoreTransaction inner(*store);
      store->SetString("Stage1StandState", "{\"StandStateList\":[]}");
      store->DeleteKey("Stage1TapBox");
    }
    // The inner end joined the outer one: nothing is on disk yet, but the game reads it all.
    EXPECT_TRUE(store->InTransaction());
    // Two and not three: the new Stage1FuseTimes and Stage1StandState wait, while deleting
    // Stage1TapBox, which was never set, adds nothing.
    EXPECT_EQ(store->PendingCount(), 2u);
    // Flush must not store half a transaction, so it answers false while a scope is open.
    EXPECT_FALSE(store->Flush());
    EXPECT_EQ(store->GetInt("Stage1FuseTimes", 0), 5);
    // The wipe belongs to the transaction and cancels what was set before it, so only Stage1Level,
    // set after it, is found on reopening.
    store->DeleteAll();
    store->SetInt("Stage1Level", 2);
  }
  EXPECT_FALSE(store->InTransaction());
  EXPECT_EQ(store->PendingCount(), 0u);
  store.reset();
  auto reopened = Open();
  std::vector<std::string> keys;
  for (const auto& e : reopened->All()) keys.push_back(e.key);
  EXPECT_EQ(keys, std::vector<std::string>{"Stage1Level"});
}

TEST_F(SqliteStoreTest, ATransactionTheDiskRefusedIsStoredWholeByALaterWrite) {
  auto store = Open();
  ASSERT_TRUE(store);
  // Refused before the scope begins, so it is the commit at the scope's end that fails.
  store->RefuseWritesForTest(true);
  {
    StoreTransaction t(*store);
    store->SetInt("a", 1);
    store->SetInt("b", 1);
  }
  // Both values are still held in memory; neither may reach the disk without the other.
  EXPECT_EQ(store->PendingCount(), 2u);
  store->RefuseWritesForTest(false);
  // This write takes the waiting a and b along with it, so nothing is pending afterwards.
  store->SetInt("c", 1);
  EXPECT_EQ(store->PendingCount(), 0u);
  store.reset();
  auto reopened = Open();
  // Each stored value adds 1 and a missing one adds 0, so 3 means that all three arrived.
  EXPECT_EQ(reopened->GetInt("a", 0) + reopened->GetInt("b", 0) + reopened->GetInt("c", 0), 3);
}

void TransactUntilKilled(const std::string& dir, const support::Reported& reported) {
  OpenResult r = OpenSaveStore(dir);
  if (!r.store) ::_exit(2);
  // Each transaction spans several pages, so a kill often lands inside its commit.
  const std::string filler(3000, 'x');
  for (std::int32_t i = 0;; ++i) {
    {
      StoreTransaction t(*r.store);
      // Written before the filler, with "last" after it, both with the same number: if the two
      // differ on reading, a transaction was torn.
      r.store->SetInt("first", i);
      // Three keys take turns, so i = 7 overwrites fill1. The save stays small while each commit
      // still rewrites several pages.
      r.store->SetString(fmt::format("fill{}", i % 3), filler + std::to_string(i));
      r.store->SetInt("last", i);
    }
    // Outside the scope, so a transaction is reported only once its commit is done.
    reported();
  }
}

TEST_F(SqliteStoreTest, AKillNeverKeepsHalfATransaction) {
  std::mt19937 rng(20261224);
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    dir_ = root_ / fmt::format("tx{}", round);
    const int killAfter = std::uniform_int_distribution<int>(1, 400)(rng);
    const auto kill = support::RunUntilKilled(
        [&](const support::Reported& reported) { TransactUntilKilled(dir_.string(), reported); }, killAfter);
    ASSERT_TRUE(kill.killed) << "the writer stopped by itself with " << kill.status;
    const std::int32_t last = kill.reported - 1;

    auto store = Open();
    ASSERT_TRUE(store);
    const std::int32_t first = store->GetInt("first", -1);
    EXPECT_EQ(store->GetInt("last", -2), first);
    // A transaction can be committed and then cut off before its report, so first may be ahead of
    // last but never behind it.
    EXPECT_GE(first, last);
    if (first >= 0) {
      // With first = 7, fill1 must be the 3000 letters followed by "7"; an older number there
      // would mean the filler had missed its transaction.
      EXPECT_EQ(store->GetString(fmt::format("fill{}", first % 3), ""), std::string(3000, 'x') + std::to_string(first));
    }
  }
}

// --- Damaged files ------------------------------------------------------------------------------

struct Damage {
  const char* name;
  // Gets the path of save.db in a folder that already exists, and leaves the file behind in its
  // damaged state.
  std::function<void(const fs::path& db)> make;
  const char* reason;  // what the warning says went wrong
};

void FillWithRealSave(const fs::path& dir) {
  OpenResult r = OpenSaveStore(dir.string());
  ASSERT_TRUE(r.store) << r.error;
  // 300 values of 100 bytes come to some 30,000 bytes, enough to fill several pages, so cutting
  // the file in half takes real data away.
  for (int i = 0; i < 300; ++i) r.store->SetString(fmt::format("k{}", i), std::string(100, 'x'));
}

// The same seed gives the same bytes each time. The journal uses another seed than the database,
// so a mix-up of the two kept files would be noticed.
std::string Garbage(unsigned seed = 7) {
  std::string junk(5000, '\0');
  std::mt19937 rng(seed);
  for (char& c : junk) c = static_cast<char>(rng());
  return junk;
}

// A database that reads back fine but whose index no longer matches its rows.
void BreakAnIndex(const fs::path& db) {
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
  // The index is filled from ival, then its stored definition is changed to say kind, without
  // rebuilding it. The rows still read well; only a comparison of index and rows, as the integrity
  // check makes, finds the mismatch.
  ASSERT_EQ(sqlite3_exec(raw,
                         "CREATE INDEX extra ON kv(ival);"
                         "PRAGMA writable_schema=ON;"
                         "UPDATE sqlite_schema SET sql='CREATE INDEX extra ON kv(kind)' WHERE name='extra';",
                         nullptr, nullptr, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(raw);
  sqlite3_close(raw);
}

// The parameter is a place in the table returned by Damages().
class DamagedSaveTest : public SqliteStoreTest, public ::testing::WithParamInterface<int> {};

const std::vector<Damage>& Damages() {
  static const std::vector<Damage> table = {
      {"garbage bytes", [](const fs::path& db) { WriteFile(db, Garbage()); }, "not a database"},
      {"truncated database",
       [](const fs::path& db) {
         FillWithRealSave(db.parent_path());
         // The header at the front survives, so the file still looks like a database but lacks
         // pages it refers to.
         fs::resize_file(db, fs::file_size(db) / 2);
       },
       "malformed"},
      {"failing integrity check",
       [](const fs::path& db) {
         FillWithRealSave(db.parent_path());
         BreakAnIndex(db);
       },
       "integrity check failed"},
      // The journal beside a damaged file belongs to it and is kept with it.
      {"garbage beside a leftover journal",
       [](const fs::path& db) {
         WriteFile(db, Garbage());
         WriteFile(fs::path(db.string() + "-wal"), Garbage(8));
       },
       "not a database"},
  };
  return table;
}

TEST_P(DamagedSaveTest, IsKeptUnderADatedNameAndANewSaveStarts) {
  const Damage& damage = Damages()[static_cast<std::size_t>(GetParam())];
  SCOPED_TRACE(damage.name);
  fs::create_directories(dir_);
  damage.make(dir_ / "save.db");
  // Read after the damage and before the opening, to prove later that the kept file was not
  // altered.
  const std::string damagedBytes = ReadFile(dir_ / "save.db");
  const std::string damagedWal = fs::exists(dir_ / "save.db-wal") ? ReadFile(dir_ / "save.db-wal") : "";

  OpenResult r = OpenSaveStore(dir_.string());
  ASSERT_TRUE(r.store) << r.error;
  const fs::path kept = dir_ / "save.db.damaged-20261223-081500";
  EXPECT_NE(r.notice.find("could not be read"), std::string::npos) << r.notice;
  EXPECT_NE(r.notice.find(kept.filename().string()), std::string::npos) << r.notice;
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "is damaged"));
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, damage.reason));
  // EXPECT_TRUE on the comparison keeps thousands of unprintable bytes out of a failure message,
  // which EXPECT_EQ would print.
  EXPECT_TRUE(ReadFile(kept) == damagedBytes);
  // Applies where the damage left a journal too; it must be kept under the same dated name with
  // "-wal" added.
  if (!damagedWal.empty()) {
    EXPECT_TRUE(ReadFile(kept.string() + "-wal") == damagedWal);
  }
  EXPECT_TRUE(r.store->All().empty());
  r.store->SetInt("Stage1Level", 2);
  r.store.reset();

  // The notice is for this one start; the new save carries on.
  auto again = Open();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetInt("Stage1Level", 0), 2);
  again.reset();

  // Damaged again within the same second: the first kept file is not overwritten.
  WriteFile(dir_ / "save.db", "not a database, again, and long enough to be looked at by sqlite");
  OpenResult second = OpenSaveStore(dir_.string());
  ASSERT_TRUE(second.store) << second.error;
  // The clock has not moved, so the dated name is taken already and the second file gets "-2"
  // after it.
  EXPECT_NE(second.notice.find(kept.filename().string() + "-2"), std::string::npos) << second.notice;
  EXPECT_TRUE(ReadFile(kept) == damagedBytes);
}

// Range leaves out its end, so this runs 0 to 3, one for each row of Damages(). A fifth row needs
// a 5 here, or it is never run.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedSaveTest, ::testing::Range(0, 4));

// --- A disk that refuses writes -----------------------------------------------------------------

TEST_F(SqliteStoreTest, RefusedWritesKeepTheGameGoingLogOnceAndAreWrittenLater) {
  auto store = Open();
  ASSERT_TRUE(store);
  store->SetInt("Stage1Level", 1);
  store->SetInt("Stage1TapBox", 9);

  store->RefuseWritesForTest(true);
  // Twenty-five writes to one key leave one waiting change, the last: 100 + 24 = 124.
  for (int i = 0; i < 25; ++i) store->SetString("Stage1Money", fmt::format("{}", 100 + i));
  store->SetInt("Stage1Level", 4);
  store->SetFloat("Stage1PreferCameraSize", 11.5f);
  store->DeleteKey("Stage1TapBox");
  EXPECT_FALSE(store->Flush());

  // The game reads what it wrote; the outage is said once.
  EXPECT_EQ(store->GetString("Stage1Money", ""), "124");
  EXPECT_EQ(store->GetInt("Stage1Level", 0), 4);
  EXPECT_FALSE(store->HasKey("Stage1TapBox"));
  // Stage1Money, Stage1Level and Stage1PreferCameraSize wait with their new values, and
  // Stage1TapBox waits as a deletion.
  EXPECT_EQ(store->PendingCount(), 4u);
  // 28 changes were refused, yet the log has one line, so a long outage cannot flood it.
  EXPECT_EQ(Log::Count(LogLevel::Error, "failed"), 1);

  // The next write once the disk takes it again carries everything held back.
  store->RefuseWritesForTest(false);
  store->SetInt("Stage1Exp", 5);
  EXPECT_EQ(store->PendingCount(), 0u);
  EXPECT_TRUE(Log::Contains(LogLevel::Log, "works again"));

  // A new outage is a new line.
  store->RefuseWritesForTest(true);
  // The outage before has ended, so this refusal is reported anew and the count goes from 1 to 2.
  store->SetInt("Stage1Exp", 6);
  EXPECT_EQ(Log::Count(LogLevel::Error, "failed"), 2);
  store->RefuseWritesForTest(false);
  EXPECT_TRUE(store->Flush());
  store.reset();

  auto reopened = Open();
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->GetString("Stage1Money", ""), "124");
  EXPECT_EQ(reopened->GetInt("Stage1Level", 0), 4);
  EXPECT_EQ(reopened->GetFloat("Stage1PreferCameraSize", 0), 11.5f);
  EXPECT_EQ(reopened->GetInt("Stage1Exp", 0), 6);
  // A deletion made during the outage must reach the disk like any other change, or the key would
  // return at the next start.
  EXPECT_FALSE(reopened->HasKey("Stage1TapBox"));
}

TEST_F(SqliteStoreTest, AWipeThatCouldNotBeWrittenIsReplayedBeforeLaterWrites) {
  auto store = Open();
  ASSERT_TRUE(store);
  store->SetInt("old", 1);
  store->RefuseWritesForTest(true);
  // The wipe is refused and has to be remembered in its place. Forgotten, it would leave "old" on
  // disk; replayed after the later write, it would take "new" away.
  store->DeleteAll();
  store->SetInt("new", 2);
  store->RefuseWritesForTest(false);
  EXPECT_TRUE(store->Flush());
  store.reset();

  auto reopened = Open();
  std::vector<std::string> keys;
  for (const auto& e : reopened->All()) keys.push_back(e.key);
  EXPECT_EQ(keys, std::vector<std::string>{"new"});
}

TEST_F(SqliteStoreTest, ClosingWithWritesStillRefusedSaysHowManyAreLost) {
  auto store = Open();
  ASSERT_TRUE(store);
  store->RefuseWritesForTest(true);
  store->SetInt("a", 1);
  store->SetInt("b", 2);
  // Closing is the last chance to store what waits. Writes are still refused, so the store reports
  // the number of lost values.
  store.reset();
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "2 saved values could not be written"));
  // The keys are named too, in one line, so the log tells which values are gone.
  EXPECT_EQ(Log::Count(LogLevel::Error, "before closing: a, b."), 1);
}

}  // namespace
}  // namespace platform
