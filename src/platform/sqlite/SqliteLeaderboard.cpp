/*
 * Keeps leaderboards in two tables of the save's own database: the best score for each board and
 * player, and the id of the local player. The constructor prepares both, and Authenticate reports
 * whether that worked. It has to be called before ReportScore, which answers false until then.
 * Database work is done during the call itself, while the callbacks are posted to ServiceLoop and
 * may be empty.
 */
#include "platform/sqlite/SqliteLeaderboard.h"

#include <sqlite3.h>

#include <random>

#include <fmt/format.h>

#include "platform/Log.h"
#include "platform/ServiceLoop.h"
#include "platform/Services.h"
#include "platform/sqlite/SqliteStore.h"

namespace platform {
namespace {

// Owns a prepared statement for one scope. A failed prepare leaves `st` null, so callers test the
// object before binding; finalizing null does nothing.
struct Statement {
  sqlite3_stmt* st = nullptr;
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &st, nullptr); }
  ~Statement() { sqlite3_finalize(st); }
  explicit operator bool() const { return st != nullptr; }
};

std::string Text(sqlite3_stmt* st, int col) {
  const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
  // The byte count is asked for after the text, since it then describes that same text form. A
  // NULL column reads as an empty string.
  return t ? std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(st, col))) : std::string();
}

}  // namespace

SqliteLeaderboard::SqliteLeaderboard(std::shared_ptr<SqliteStore> store) : store_(std::move(store)) {
  std::string why;
  ready_ = Prepare(&why);
  if (!ready_) Log::Warning("The leaderboards cannot be kept in the save ({0}); sign-in will fail.", why);
}

bool SqliteLeaderboard::Prepare(std::string* why) {
  sqlite3* db = store_ ? store_->Connection() : nullptr;
  if (!db) {
    *why = "the save is not open";
    return false;
  }
  // IF NOT EXISTS lets this run on every start. The primary key on board and id is what the ON
  // CONFLICT clause in ReportScore relies on.
  const char* schema =
      "CREATE TABLE IF NOT EXISTS leaderboard(board TEXT NOT NULL, id TEXT NOT NULL, score INTEGER NOT NULL,"
      " date TEXT NOT NULL, PRIMARY KEY(board, id)) WITHOUT ROWID;"
      "CREATE TABLE IF NOT EXISTS leaderboard_player(id TEXT NOT NULL);";
  if (sqlite3_exec(db, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
    *why = sqlite3_errmsg(db);
    return false;
  }
  {
    Statement q(db, "SELECT id FROM leaderboard_player LIMIT 1");
    if (q && sqlite3_step(q.st) == SQLITE_ROW) playerId_ = Text(q.st, 0);
  }
  if (playerId_.empty()) {
    std::random_device rd;
    // Twelve hex digits: eight from one draw and four from the low 16 bits of another, padded with
    // zeros. The id is stored in the save, so later starts find the same player.
    playerId_ = fmt::format("local-{:08x}{:04x}", rd(), rd() & 0xffff);
    Statement ins(db, "INSERT INTO leaderboard_player(id) VALUES(?1)");
    if (!ins) {
      *why = sqlite3_errmsg(db);
      return false;
    }
    sqlite3_bind_text(ins.st, 1, playerId_.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(ins.st) != SQLITE_DONE) {
      *why = sqlite3_errmsg(db);
      return false;
    }
  }
  return true;
}

void SqliteLeaderboard::Authenticate(std::function<void(bool ok)> done) {
  authenticated_ = ready_;
  ServiceLoop::Post([done = std::move(done), ok = ready_] {
    if (done) done(ok);
  });
}

void SqliteLeaderboard::ReportScore(const std::string& leaderboardId, std::int64_t score,
                                    std::function<void(bool ok)> done) {
  bool ok = false;
  // authenticated_ implies that Prepare succeeded and so that store_ is set; the connection is
  // asked for again because it may have closed since.
  if (authenticated_ && store_->Connection()) {
    sqlite3* db = store_->Connection();
    // With 500 stored, a report of 400 or 500 leaves score and date alone, while 700 replaces
    // both.
    Statement up(db,
                 "INSERT INTO leaderboard(board, id, score, date) VALUES(?1, ?2, ?3, ?4)"
                 " ON CONFLICT(board, id) DO UPDATE SET score = excluded.score, date = excluded.date"
                 " WHERE excluded.score > leaderboard.score");
    if (up) {
      const std::string date = Services::Clock().UtcNow().ToIso8601();
      sqlite3_bind_text(up.st, 1, leaderboardId.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(up.st, 2, playerId_.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int64(up.st, 3, score);
      sqlite3_bind_text(up.st, 4, date.c_str(), -1, SQLITE_TRANSIENT);
      // A score that does not beat the stored one also ends in SQLITE_DONE, so it is reported as a
      // success.
      ok = sqlite3_step(up.st) == SQLITE_DONE;
    }
  }
  ServiceLoop::Post([done = std::move(done), ok] {
    if (done) done(ok);
  });
}

std::vector<LeaderboardScore> SqliteLeaderboard::Scores(const std::string& leaderboardId) const {
  std::vector<LeaderboardScore> out;
  sqlite3* db = store_ ? store_->Connection() : nullptr;
  if (!ready_ || !db) return out;
  // Equal scores put the earlier date first, with dates compared as text.
  Statement q(db, "SELECT id, score, date FROM leaderboard WHERE board = ?1 ORDER BY score DESC, date ASC");
  if (!q) return out;
  sqlite3_bind_text(q.st, 1, leaderboardId.c_str(), -1, SQLITE_TRANSIENT);
  while (sqlite3_step(q.st) == SQLITE_ROW) {
    LeaderboardScore s;
    s.userId = Text(q.st, 0);
    s.value = sqlite3_column_int64(q.st, 1);
    s.formattedValue = std::to_string(s.value);
    // An unreadable date becomes the minimum date, so the score still appears in the list.
    s.date = DateTime::ParseIso8601(Text(q.st, 2)).value_or(DateTime::MinValue());
    out.push_back(std::move(s));
  }
  return out;
}

void SqliteLeaderboard::LoadScores(const std::string& leaderboardId,
                                   std::function<void(std::vector<LeaderboardScore>)> done) {
  // The list is read now, not when the callback runs, so scores reported in between are missing
  // from it.
  ServiceLoop::Post([done = std::move(done), list = Scores(leaderboardId)] {
    if (done) done(list);
  });
}

// Nothing is drawn here: a listener to the event has to show the screen.
void SqliteLeaderboard::ShowLeaderboardUI() { OnLeaderboardScreenWanted.Invoke(); }

void SqliteLeaderboard::ShowAchievementsUI() { OnAchievementScreenWanted.Invoke(); }

}  // namespace platform
