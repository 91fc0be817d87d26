#include "platform/sqlite/SqliteBackups.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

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
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    Services::Clock().SetFixed(DateTime(2026, 3, 14, 12, 0, 0));
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  OpenResult Open() {
    OpenResult r = OpenSaveStore(dir_.string());
    EXPECT_TRUE(r.store) << r.error;
    return r;
  }
  // A backup of a save whose "Level" is `level`, taken at the clock's time.
  void BackupWithLevel(int level) {
    auto r = Open();
    r.store->SetInt("Level", level);
    SqliteBackups b(r.store, dir_.string());
    std::string why;
    ASSERT_TRUE(b.BackupNow("test", &why)) << why;
  }
  void Damage(const fs::path& file) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(4096, 'x');
  }

  fs::path dir_;
};

TEST_F(SaveBackupsTest, KeepsTheNewestFiveEachAWholeSave) {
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
  BackupWithLevel(1);
  BackupWithLevel(2);
  auto list = SqliteBackups::ListIn(dir_.string());
  ASSERT_EQ(list.size(), 2u);
  EXPECT_NE(list[0].path, list[1].path);
  EXPECT_TRUE(list[1].path.ends_with("-2.db")) << list[1].path;
}

TEST_F(SaveBackupsTest, ADamagedSaveStartsFromTheNewestGoodBackup) {
  BackupWithLevel(3);
  Services::Clock().SetFixed(DateTime(2026, 3, 14, 13, 0, 0));
  BackupWithLevel(4);
  Services::Clock().SetFixed(DateTime(2026, 3, 14, 14, 0, 0));
  BackupWithLevel(5);
  // The newest copy is damaged too: the one before it is taken.
  Damage(SqliteBackups::ListIn(dir_.string()).back().path);
  Damage(dir_ / "save.db");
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
  EXPECT_FALSE(r.store->HasKey("Level"));
  EXPECT_EQ(r.restoredFrom, "");
  EXPECT_NE(r.notice.find("a new game has been started"), std::string::npos) << r.notice;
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
    board.ReportScore("a", 7, nullptr);
    board.ReportScore("b", 3, nullptr);
    Services::Clock().SetFixed(DateTime(2026, 3, 15, 9, 0, 0));
    board.ReportScore("a", 12, nullptr);
  }
  auto r = Open();
  SqliteLeaderboard board(r.store);
  board.Authenticate(nullptr);
  EXPECT_EQ(board.LocalPlayerId(), player);
  auto a = board.Scores("a");
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].value, 12);
  EXPECT_EQ(a[0].date, DateTime(2026, 3, 15, 9, 0, 0));
  EXPECT_EQ(board.Scores("b").at(0).value, 3);
  // The leaderboard's tables travel with the save into its backups.
  SqliteBackups b(r.store, dir_.string());
  std::string why;
  EXPECT_TRUE(b.BackupNow("test", &why)) << why;
}

}  // namespace
}  // namespace platform
