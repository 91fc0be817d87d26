#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Leaderboard.h"

namespace platform {

class SqliteStore;

// The leaderboards of this machine, kept in the save's own file in a table of their own: per
// board and player id, the best score and when it was reached. The local player is always
// signed in, under an id made up once for this save. There is no screen of the service's own:
// the game draws it, told through the two events of the interface.
class SqliteLeaderboard : public ILeaderboardService {
 public:
  explicit SqliteLeaderboard(std::shared_ptr<SqliteStore> store);

  void Authenticate(std::function<void(bool ok)> done) override;
  bool IsAuthenticated() const override { return authenticated_; }
  std::string LocalPlayerId() const override { return authenticated_ ? playerId_ : std::string(); }
  void ReportScore(const std::string& leaderboardId, std::int64_t score, std::function<void(bool ok)> done) override;
  void LoadScores(const std::string& leaderboardId,
                  std::function<void(std::vector<LeaderboardScore>)> done) override;
  void ShowLeaderboardUI() override;
  void ShowAchievementsUI() override;

  // Best first; the local player's row is the only one on a machine of one player.
  std::vector<LeaderboardScore> Scores(const std::string& leaderboardId) const;

 private:
  bool Prepare(std::string* why);
  std::shared_ptr<SqliteStore> store_;
  bool ready_ = false;
  bool authenticated_ = false;
  std::string playerId_;
};

}  // namespace platform
