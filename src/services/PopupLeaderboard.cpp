/*
 * Fills the leaderboard rows from the leaderboard service and opens the game's own screens when
 * that service asks for them. Refresh first puts every row back to its placeholder and then asks
 * for each board separately; each answer fills its own row. LeaderboardScreens is independent of
 * the popup's contents: it turns two service events into popups for as long as it is subscribed.
 */
#include "services/PopupLeaderboard.h"

#include <limits>

#include <fmt/format.h>

#include "foundation/SystemTools.h"
#include "platform/Leaderboard.h"
#include "platform/Services.h"
#include "services/ServiceTexts.h"
#include "services/SocialController.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/Screens.h"

namespace services {

// A board's place in the reported list is its offset from FirstBoard: the third id has index 2 and
// gives 1800111 + 2 = 1800113. The order of that list and of the texts must therefore stay the
// same.
std::uint32_t PopupLeaderboard::BoardName(const std::string& id) {
  const auto& ids = SocialController::ReportedLeaderboards();
  for (std::size_t i = 0; i < ids.size(); ++i)
    if (id == ids[i]) return Texts::FirstBoard + static_cast<std::uint32_t>(i);
  return 0;
}

// The limit is tested on the integer, because as a double the scores just below the largest one
// round to the same value.
std::string PopupLeaderboard::GoldScoreText(std::int64_t score) {
  std::string text = foundation::SystemTools::ToUnitString(static_cast<double>(score));
  // A balance beyond what a score can hold is reported as the largest score: it reads as "at
  // least", not as the player's gold.
  if (score == std::numeric_limits<std::int64_t>::max()) text += "+";
  return text;
}

void PopupLeaderboard::Show() {
  Refresh();
  Popup::Show();
}

void PopupLeaderboard::Refresh() {
  auto* service = platform::Services::Get<platform::ILeaderboardService>();
  if (PlayerText) {
    PlayerText->text = ui::LocaliztionManager::Text(service && service->IsAuthenticated() ? Texts::YourBestHere
                                                                                          : Texts::NotSignedIn);
  }
  // Clearing first means that a board with no score for this player shows "-" and not an earlier
  // result.
  for (auto& row : Rows) {
    if (row.Score) row.Score->text = "-";
    if (row.Date) row.Date->text = "";
  }
  if (!service) return;
  const std::string player = service->LocalPlayerId();
  for (std::size_t i = 0; i < Rows.size(); ++i) {
    const bool gold = Rows[i].leaderboardId == SocialController::C_Leaderboard_MoneyEarn;
    // The callback keeps the row's index, not a reference, since Rows may have changed by the time
    // the answer comes. The weak token tells whether the popup still exists and is checked before
    // Rows is read.
    service->LoadScores(Rows[i].leaderboardId, [this, i, player, gold, alive = std::weak_ptr<bool>(AliveToken())](
                                                    std::vector<platform::LeaderboardScore> scores) {
      auto a = alive.lock();
      if (!a || !*a || i >= Rows.size()) return;
      for (const auto& s : scores) {
        // The first score of this player is taken in the order given, with no comparison of
        // values. With an empty player id the first score of the list is used.
        if (!player.empty() && s.userId != player) continue;
        auto& row = Rows[i];
        if (row.Score) row.Score->text = gold ? GoldScoreText(s.value) : std::to_string(s.value);
        if (row.Date) row.Date->text = fmt::format("{:04}-{:02}-{:02}", s.date.Year(), s.date.Month(), s.date.Day());
        break;
      }
    });
  }
}

// The handlers capture nothing and look up the popups when the event comes, so a change of screen
// in between does no harm.
void LeaderboardScreens::Start() {
  service_ = platform::Services::Get<platform::ILeaderboardService>();
  if (!service_) return;
  leaderboard_ = service_->OnLeaderboardScreenWanted.Subscribe([] {
    if (auto* popups = ui::Screens::Popups()) popups->Show(ui::PopupName::Leaderboard);
  });
  achievements_ = service_->OnAchievementScreenWanted.Subscribe([] {
    if (auto* popups = ui::Screens::Popups()) popups->Show(ui::PopupName::Achievement);
  });
}

void LeaderboardScreens::OnDestroy() {
  // The service may have been replaced since: only the one subscribed to is told.
  if (service_ && service_ == platform::Services::Get<platform::ILeaderboardService>()) {
    service_->OnLeaderboardScreenWanted.Unsubscribe(leaderboard_);
    service_->OnAchievementScreenWanted.Unsubscribe(achievements_);
  }
  // Clearing the pointer makes a second OnDestroy do nothing.
  service_ = nullptr;
}

}  // namespace services
