#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/Leaderboard.h"

namespace platform {

// A leaderboard service for tests: sign-in answers come from a script (by default every
// attempt succeeds), scores are kept per board, and each answer is posted to the service loop,
// so it arrives on a later pass as a real service's would.
class SimLeaderboard : public ILeaderboardService {
 public:
  void Authenticate(std::function<void(bool ok)> done) override;
  bool IsAuthenticated() const override { return authenticated_; }
  std::string LocalPlayerId() const override { return authenticated_ ? playerId : std::string(); }
  void ReportScore(const std::string& leaderboardId, std::int64_t score, std::function<void(bool ok)> done) override;
  void LoadScores(const std::string& leaderboardId,
                  std::function<void(std::vector<LeaderboardScore>)> done) override;
  // Like a service without screens, it asks the game for them.
  void ShowLeaderboardUI() override {
    ++leaderboardShown;
    OnLeaderboardScreenWanted.Invoke();
  }
  void ShowAchievementsUI() override {
    ++achievementsShown;
    OnAchievementScreenWanted.Invoke();
  }

  // The answers of the next sign-in attempts, in order; once used up, `defaultAnswer`.
  std::deque<bool> signInAnswers;
  bool defaultAnswer = true;
  bool reportsSucceed = true;
  std::string playerId = "G:1234567";
  int signInAttempts = 0;
  int leaderboardShown = 0;
  int achievementsShown = 0;

  struct Report {
    std::string board;
    std::int64_t score;
  };
  std::vector<Report> reports;
  std::map<std::string, std::vector<LeaderboardScore>> scores;

 private:
  bool authenticated_ = false;
};

}  // namespace platform
