#include "services/PopupLeaderboard.h"

#include <map>

#include <fmt/format.h>

#include "foundation/SystemTools.h"
#include "platform/Leaderboard.h"
#include "platform/Services.h"
#include "services/SocialController.h"
#include "ui/PopupManager.h"

namespace services {

std::string PopupLeaderboard::BoardName(const std::string& id) {
  using S = SocialController;
  static const std::map<std::string, std::string> names = {
      {S::C_Leaderboard_TapBox, "Taps on the box"},       {S::C_Leaderboard_DogLevel, "Highest pet"},
      {S::C_Leaderboard_MoneyEarn, "Gold"},               {S::C_Leaderboard_MergedDogs, "Merges"},
      {S::C_Leaderboard_BuyDogTimes, "Pets bought"},      {S::C_Leaderboard_OpenedBoxes, "Boxes opened"},
      {S::C_Leaderboard_SpeedUp2XTimes, "Speed-ups"},     {S::C_Leaderboard_SpeedUp4XTimes, "4x speed-ups"},
      {S::C_Leaderboard_BackupEarn2XTimes, "Offline x2"}, {S::C_Leaderboard_BackupEarn3XTimes, "Offline x3"},
      {S::C_Leaderboard_Money2XTimes, "Double money"}};
  auto it = names.find(id);
  return it == names.end() ? id : it->second;
}

void PopupLeaderboard::Show() {
  Refresh();
  Popup::Show();
}

void PopupLeaderboard::Refresh() {
  auto* service = platform::Services::Get<platform::ILeaderboardService>();
  if (PlayerText) {
    PlayerText->text = service && service->IsAuthenticated() ? "Your best on this computer" : "Not signed in";
  }
  for (auto& row : Rows) {
    if (row.Name) row.Name->text = BoardName(row.leaderboardId);
    if (row.Score) row.Score->text = "-";
    if (row.Date) row.Date->text = "";
  }
  if (!service) return;
  const std::string player = service->LocalPlayerId();
  for (std::size_t i = 0; i < Rows.size(); ++i) {
    const bool gold = Rows[i].leaderboardId == SocialController::C_Leaderboard_MoneyEarn;
    service->LoadScores(Rows[i].leaderboardId, [this, i, player, gold, alive = std::weak_ptr<bool>(AliveToken())](
                                                    std::vector<platform::LeaderboardScore> scores) {
      auto a = alive.lock();
      if (!a || !*a || i >= Rows.size()) return;
      for (const auto& s : scores) {
        if (!player.empty() && s.userId != player) continue;
        auto& row = Rows[i];
        if (row.Score)
          row.Score->text = gold ? foundation::SystemTools::ToUnitString(static_cast<double>(s.value))
                                 : std::to_string(s.value);
        if (row.Date) row.Date->text = fmt::format("{:04}-{:02}-{:02}", s.date.Year(), s.date.Month(), s.date.Day());
        break;
      }
    });
  }
}

void LeaderboardScreens::Start() {
  service_ = platform::Services::Get<platform::ILeaderboardService>();
  if (!service_) return;
  leaderboard_ = service_->OnLeaderboardScreenWanted.Subscribe([] {
    if (auto* popups = ui::PopupManager::Instance()) popups->ShowPopupLeaderboard();
  });
  achievements_ = service_->OnAchievementScreenWanted.Subscribe([] {
    if (auto* popups = ui::PopupManager::Instance()) popups->ShowPopupAchievement();
  });
}

void LeaderboardScreens::OnDestroy() {
  // The service may have been replaced since: only the one subscribed to is told.
  if (service_ && service_ == platform::Services::Get<platform::ILeaderboardService>()) {
    service_->OnLeaderboardScreenWanted.Unsubscribe(leaderboard_);
    service_->OnAchievementScreenWanted.Unsubscribe(achievements_);
  }
  service_ = nullptr;
}

}  // namespace services
