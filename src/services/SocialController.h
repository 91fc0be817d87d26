#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/SingletonMono.h"
#include "platform/Leaderboard.h"
#include "platform/Timers.h"

namespace services {

// Signs the player in to the leaderboard service when the game starts, retries a failed
// sign-in a few times, and from then on submits eleven scores from the saved statistics every
// minute. Without a leaderboard service every sign-in fails (and is retried the same way).
class SocialController : public foundation::SingletonMono<SocialController> {
 public:
  static constexpr const char* C_LeaderboardID = "com.Orrindale.PelloHaven.Leaderboard";
  static constexpr const char* C_Leaderboard_TapBox = "com.Orrindale.PelloHaven.TapBox";
  static constexpr const char* C_Leaderboard_DogLevel = "com.Orrindale.PelloHaven.DogLevel";
  static constexpr const char* C_Leaderboard_MoneyEarn = "com.Orrindale.PelloHaven.MoneyEarn";
  static constexpr const char* C_Leaderboard_MergedDogs = "com.Orrindale.PelloHaven.MergedDogs";
  static constexpr const char* C_Leaderboard_BuyDogTimes = "com.Orrindale.PelloHaven.BuyDogTimes";
  static constexpr const char* C_Leaderboard_OpenedBoxes = "com.Orrindale.PelloHaven.OpenBoxCount";
  static constexpr const char* C_Leaderboard_SpeedUp2XTimes = "com.Orrindale.PelloHaven.SpeedUp2XTimes";
  static constexpr const char* C_Leaderboard_SpeedUp4XTimes = "com.Orrindale.PelloHaven.SpeedUp4XTimes";
  static constexpr const char* C_Leaderboard_BackupEarn2XTimes = "com.Orrindale.PelloHaven.BackupEarn2XTimes";
  static constexpr const char* C_Leaderboard_BackupEarn3XTimes = "com.Orrindale.PelloHaven.BackupEarn3XTimes";
  static constexpr const char* C_Leaderboard_Money2XTimes = "com.Orrindale.PelloHaven.Money2XTimes";
  // The eleven boards in the order they are reported.
  static const std::vector<const char*>& ReportedLeaderboards();

  static constexpr float delay = 60;
  static constexpr float delay5 = 5;
  static constexpr int MaxReloginTimes = 10;

  // The same single instance, under the name the rest of the code knows it by.
  static SocialController* sharedInstance() { return InstanceIfExists(); }

  bool alreadyAuthenticated = false;
  int ReloginTimes = 0;
  std::string socialID;
  bool forceRelogin = false;
  bool uploadTitanPoints = false;

  std::function<void(const std::string&)> onAuthenticationFailed;
  std::function<void()> onAuthenticationSuccess;
  std::function<void(const std::string&)> onReportAchievementFailed;
  std::function<void()> onReportAchievementSuccess;
  std::function<void(const std::string&)> onSubmitLeaderboardFailed;
  std::function<void()> onSubmitLeaderboardSuccess;

  void Awake() override { SetInstance(this); }

  void Login();
  void AuthenticationResult(bool flag);
  bool IsSignedIn() const;
  void ReportScore(const std::string& leaderboardId, std::int64_t score);
  void ReportScoreResult(bool flag);
  void ReportScores();
  void LoadScores();
  void OnLeaderboardLoad(const std::vector<platform::LeaderboardScore>& scores);
  void PlayerLoggedOut();
  void ReportAchievementFailed(const std::string& error);
  void ReportAchievementSuccess(const std::string& id);
  void ForceRelogin() {}

  void Report_TapBox();
  void Report_DogLevel();
  void Report_MoneyEarn();
  void Report_MergedDogs();
  void Report_BuyDogTimes();
  void Report_OpenedBoxes();
  void Report_SpeedUp2XTimes();
  void Report_SpeedUp4XTimes();
  void Report_BackupEarn2XTimes();
  void Report_BackupEarn3XTimes();
  void Report_Money2XTimes();

  // Gold as a whole score: toward zero, the 64-bit range's ends for anything beyond it, 0 for
  // a value that is not a number.
  static std::int64_t GoldToScore(double gold);

 private:
  void AuthenticationSuccess();
  void AuthenticationFailed(const std::string& error);
  platform::ILeaderboardService* Service() const;
  // An answer of the service for this object, dropped if it has gone by then.
  template <typename F>
  auto Guarded(F f);
};

// The two buttons that open the leaderboard service's own screens.
class SocialUIShow : public platform::Component {
 public:
  void OnShowLeaderboard();
  void OnShowAchievement();
};

}  // namespace services
