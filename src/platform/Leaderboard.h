#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Event.h"

namespace platform {

struct LeaderboardScore {
  std::string userId;
  std::int64_t value = 0;
  std::string formattedValue;
  DateTime date;
};

// The leaderboard service: signs the local player in, takes scores per leaderboard id, gives
// them back and shows its own screens. Every answer arrives later, on the main thread, never
// inside the call that asked.
class ILeaderboardService {
 public:
  virtual ~ILeaderboardService() = default;
  virtual void Authenticate(std::function<void(bool ok)> done) = 0;
  virtual bool IsAuthenticated() const = 0;
  // Empty while nobody is signed in.
  virtual std::string LocalPlayerId() const = 0;
  virtual void ReportScore(const std::string& leaderboardId, std::int64_t score,
                           std::function<void(bool ok)> done) = 0;
  virtual void LoadScores(const std::string& leaderboardId,
                          std::function<void(std::vector<LeaderboardScore>)> done) = 0;
  virtual void ShowLeaderboardUI() = 0;
  virtual void ShowAchievementsUI() = 0;

  // A service without screens of its own asks the game to draw them.
  Event<> OnLeaderboardScreenWanted;
  Event<> OnAchievementScreenWanted;
};

}  // namespace platform
