/*
 * Works out each answer during the call and posts only the callback to ServiceLoop, so
 * IsAuthenticated() has already changed when `done` runs.
 */
#include "platform/sim/SimLeaderboard.h"

#include "platform/ServiceLoop.h"
#include "platform/Services.h"

namespace platform {

void SimLeaderboard::Authenticate(std::function<void(bool ok)> done) {
  ++signInAttempts;
  bool ok = defaultAnswer;
  if (!signInAnswers.empty()) {
    ok = signInAnswers.front();
    signInAnswers.pop_front();
  }
  authenticated_ = ok;
  ServiceLoop::Post([done = std::move(done), ok] {
    if (done) done(ok);
  });
}

void SimLeaderboard::ReportScore(const std::string& leaderboardId, std::int64_t score,
                                 std::function<void(bool ok)> done) {
  reports.push_back({leaderboardId, score});
  // A refused score still appears in `reports`, but only an accepted one reaches `scores`.
  const bool ok = reportsSucceed && authenticated_;
  if (ok) scores[leaderboardId].push_back({playerId, score, std::to_string(score), Services::Clock().UtcNow()});
  ServiceLoop::Post([done = std::move(done), ok] {
    if (done) done(ok);
  });
}

void SimLeaderboard::LoadScores(const std::string& leaderboardId,
                                std::function<void(std::vector<LeaderboardScore>)> done) {
  // Copied now, so scores added before the callback runs are not in its list.
  auto list = scores[leaderboardId];
  ServiceLoop::Post([done = std::move(done), list = std::move(list)] {
    if (done) done(list);
  });
}

}  // namespace platform
