/*
 * Signs the player in to the leaderboard service, then reports the game's counters to it again and
 * again. Login leads through AuthenticationResult to success, which starts the reporting routine,
 * or to failure, which may schedule another try. Each report goes through ReportScore, and its
 * outcome reaches the owner through the optional callbacks. The service is looked up for each
 * call, so one that is absent or replaced is noticed at the next call.
 */
#include "services/SocialController.h"

#include <cmath>
#include <limits>
#include <numeric>

#include "economy/GameInfo.h"
#include "foundation/OrvTool.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "services/analytics/OrvAnalytics.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/MusicManager.h"

namespace services {

using state::PlayerPrefsManager;

// PopupLeaderboard derives each board's name from its position here, so inserting or reordering
// ids shifts the names unless the text ids move along.
const std::vector<const char*>& SocialController::ReportedLeaderboards() {
  static const std::vector<const char*> ids = {
      C_Leaderboard_TapBox,           C_Leaderboard_DogLevel,         C_Leaderboard_MoneyEarn,
      C_Leaderboard_MergedDogs,       C_Leaderboard_BuyDogTimes,      C_Leaderboard_OpenedBoxes,
      C_Leaderboard_SpeedUp2XTimes,   C_Leaderboard_SpeedUp4XTimes,   C_Leaderboard_BackupEarn2XTimes,
      C_Leaderboard_BackupEarn3XTimes, C_Leaderboard_Money2XTimes};
  return ids;
}

// Wraps a callback so that it runs only while this component lives. It holds the token weakly and
// so does not prolong its life; an expired token and a false one both turn the call into nothing.
// The return type is deduced, so this definition has to stand above its uses.
template <typename F>
auto SocialController::Guarded(F f) {
  return [alive = std::weak_ptr<bool>(AliveToken()), f = std::move(f)](auto&&... args) {
    auto a = alive.lock();
    if (a && *a) f(std::forward<decltype(args)>(args)...);
  };
}

platform::ILeaderboardService* SocialController::Service() const {
  return platform::Services::Get<platform::ILeaderboardService>();
}

// A missing service counts as a failed sign-in, so it also leads to the retries.
void SocialController::Login() {
  auto* service = Service();
  if (!service) {
    AuthenticationResult(false);
    return;
  }
  service->Authenticate(Guarded([this](bool ok) { AuthenticationResult(ok); }));
}

void SocialController::AuthenticationResult(bool flag) {
  if (flag)
    AuthenticationSuccess();
  else
    AuthenticationFailed("authenticationFailed");
}

bool SocialController::IsSignedIn() const {
  auto* service = Service();
  return service && service->IsAuthenticated();
}

void SocialController::AuthenticationSuccess() {
  // A repeated success stops here; otherwise it would start another reporting loop beside the
  // first.
  if (alreadyAuthenticated) return;
  alreadyAuthenticated = true;
  if (auto* service = Service()) {
    const std::string id = service->LocalPlayerId();
    // Only an id longer than three characters is taken over: "abc" is ignored and "abcd" is kept.
    if (id.size() > 3 && id != socialID) socialID = id;
  }
  OrvAnalytics::SendLogin();
  if (onAuthenticationSuccess) onAuthenticationSuccess();
  LoadScores();
  // The first wait happens once. The loop goes back to step 1, the report, so the rounds after
  // that are spaced by the second wait alone.
  Run(platform::Routine().Wait(delay5).Then([this] { ReportScores(); }).Wait(delay).LoopFrom(1));
  foundation::OrvTool::ShowDialogDebug("Game Center", "Login Success!", nullptr, "OK");
}

void SocialController::AuthenticationFailed(const std::string& error) {
  if (onAuthenticationFailed) onAuthenticationFailed(error);
  // Lowering the flag lets the next success run through AuthenticationSuccess in full.
  alreadyAuthenticated = false;
  // With a maximum of 3, counts of 0, 1 and 2 still schedule a new login and 3 ends the attempts.
  if (ReloginTimes <= MaxReloginTimes - 1) {
    ++ReloginTimes;
    Run(platform::Routine().Wait(delay5).Then([this] { Login(); }));
  }
}

// Without a service the failure is reported before this returns; otherwise the outcome comes
// through the guarded callback.
void SocialController::ReportScore(const std::string& leaderboardId, std::int64_t score) {
  platform::Log::Info("############ ReportScore {0} = {1}", leaderboardId, score);
  auto* service = Service();
  if (!service) {
    ReportScoreResult(false);
    return;
  }
  service->ReportScore(leaderboardId, score, Guarded([this](bool ok) { ReportScoreResult(ok); }));
}

void SocialController::ReportScoreResult(bool flag) {
  if (flag) {
    if (onSubmitLeaderboardSuccess) onSubmitLeaderboardSuccess();
  } else if (onSubmitLeaderboardFailed) {
    onSubmitLeaderboardFailed("reportScoreFailed");
  }
}

// Each board is sent and answered separately, so one round can call the success or failure
// callback eleven times.
void SocialController::ReportScores() {
  Report_TapBox();
  Report_DogLevel();
  Report_MoneyEarn();
  Report_MergedDogs();
  Report_BuyDogTimes();
  Report_OpenedBoxes();
  Report_SpeedUp2XTimes();
  Report_SpeedUp4XTimes();
  Report_BackupEarn2XTimes();
  Report_BackupEarn3XTimes();
  Report_Money2XTimes();
}

// Converting a double that does not fit into the integer is undefined in C++, so NaN and both
// limits are handled before the cast. The fraction is dropped: 1234.9 gives 1234, while 1e19 gives
// the largest score, which PopupLeaderboard marks with a "+".
std::int64_t SocialController::GoldToScore(double gold) {
  if (std::isnan(gold)) return 0;
  // 2^63 is exactly representable; everything from it up does not fit.
  constexpr double kTop = 9223372036854775808.0;
  if (gold >= kTop) return std::numeric_limits<std::int64_t>::max();
  if (gold <= -kTop) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(gold);
}

void SocialController::Report_TapBox() { ReportScore(C_Leaderboard_TapBox, PlayerPrefsManager::TapBox()); }
void SocialController::Report_DogLevel() { ReportScore(C_Leaderboard_DogLevel, PlayerPrefsManager::MaxLevel()); }
// The running game's balance is preferred; the saved one serves when there is no GameInfo.
void SocialController::Report_MoneyEarn() {
  auto* info = economy::GameInfo::Instance();
  ReportScore(C_Leaderboard_MoneyEarn, GoldToScore(info ? info->Money() : PlayerPrefsManager::Money()));
}
void SocialController::Report_MergedDogs() { ReportScore(C_Leaderboard_MergedDogs, PlayerPrefsManager::FuseTimes()); }
void SocialController::Report_BuyDogTimes() {
  const auto times = PlayerPrefsManager::BuyTimes();
  // The 64-bit zero sets the type of the sum; with a plain 0 it would be added up as an int. Times
  // of 3, 0 and 5 give 8.
  ReportScore(C_Leaderboard_BuyDogTimes, std::accumulate(times.begin(), times.end(), std::int64_t{0}));
}
void SocialController::Report_OpenedBoxes() {
  ReportScore(C_Leaderboard_OpenedBoxes, PlayerPrefsManager::OpenBoxTimes());
}
void SocialController::Report_SpeedUp2XTimes() {
  ReportScore(C_Leaderboard_SpeedUp2XTimes, PlayerPrefsManager::SpeedUpX2Times());
}
void SocialController::Report_SpeedUp4XTimes() {
  ReportScore(C_Leaderboard_SpeedUp4XTimes, PlayerPrefsManager::SpeedUpX4Times());
}
void SocialController::Report_BackupEarn2XTimes() {
  ReportScore(C_Leaderboard_BackupEarn2XTimes, PlayerPrefsManager::BackupEarnX2Times());
}
void SocialController::Report_BackupEarn3XTimes() {
  ReportScore(C_Leaderboard_BackupEarn3XTimes, PlayerPrefsManager::BackupEarnX3Times());
}
void SocialController::Report_Money2XTimes() {
  ReportScore(C_Leaderboard_Money2XTimes, PlayerPrefsManager::Money2XTimes());
}

// The scores asked for here are only written to the log by OnLeaderboardLoad; PopupLeaderboard
// makes its own requests.
void SocialController::LoadScores() {
  auto* service = Service();
  if (!service) return;
  service->LoadScores(C_Leaderboard_MoneyEarn,
                      Guarded([this](const std::vector<platform::LeaderboardScore>& s) { OnLeaderboardLoad(s); }));
}

void SocialController::OnLeaderboardLoad(const std::vector<platform::LeaderboardScore>& scores) {
  platform::Log::Info("*********** Got {0} scores", scores.size());
  std::string text = "Leaderboard:\n";
  for (const auto& s : scores)
    text += "\t" + s.userId + " " + s.formattedValue + " " + s.date.ToIso8601() + "\n";
  platform::Log::Info("{0}", text);
}

// This calls the callback directly and not through AuthenticationFailed, so no new login is
// scheduled.
void SocialController::PlayerLoggedOut() {
  if (onAuthenticationFailed) onAuthenticationFailed("Logged out");
}

void SocialController::ReportAchievementFailed(const std::string& error) {
  if (onReportAchievementFailed) onReportAchievementFailed(error);
}

void SocialController::ReportAchievementSuccess(const std::string&) {
  if (onReportAchievementSuccess) onReportAchievementSuccess();
}

// The click sounds even without a service. No popup is opened here: LeaderboardScreens does that
// when the service raises its event.
void SocialUIShow::OnShowLeaderboard() {
  ui::MusicManager::Play(ui::SoundName::Buttons);
  if (auto* service = platform::Services::Get<platform::ILeaderboardService>()) service->ShowLeaderboardUI();
}

void SocialUIShow::OnShowAchievement() {
  ui::MusicManager::Play(ui::SoundName::Buttons);
  if (auto* service = platform::Services::Get<platform::ILeaderboardService>()) service->ShowAchievementsUI();
}

}  // namespace services
