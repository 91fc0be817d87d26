#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Leaderboard.h"
#include "platform/Text.h"
#include "ui/kit/Popup.h"

namespace services {

// The leaderboards of the local service, drawn by the game: one row per board with the best
// score and the day it was reached. The rows fill in as the service answers.
class PopupLeaderboard : public ui::Popup {
 public:
  struct Row {
    std::string leaderboardId;
    platform::Text* Name = nullptr;
    platform::Text* Score = nullptr;
    platform::Text* Date = nullptr;
  };
  std::vector<Row> Rows;
  platform::Text* PlayerText = nullptr;

  // The text id of the name a player reads for each of the eleven boards (0 for another id).
  static std::uint32_t BoardName(const std::string& leaderboardId);
  // The gold board's score as the player reads it, in the chosen notation.
  static std::string GoldScoreText(std::int64_t score);

  void Show() override;
  void Refresh();
};

// Opens the game's own leaderboard and achievement screens when the leaderboard service asks
// for its screens (a local service has none).
class LeaderboardScreens : public platform::Component {
 public:
  void Start() override;
  void OnDestroy() override;

 private:
  platform::ILeaderboardService* service_ = nullptr;
  platform::Event<>::Token leaderboard_ = 0;
  platform::Event<>::Token achievements_ = 0;
};

}  // namespace services
