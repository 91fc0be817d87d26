#pragma once
#include <string>
#include <vector>

namespace services {

// The one call for analytics events. Events are kept in memory (the newest ones) and go to
// the analytics sinks once those are wired in.
class OrvAnalytics {
 public:
  struct Hit {
    std::string category, action, label;
    long value;
    bool trackLevelName;
  };
  static void SendEventHit(const std::string& category, const std::string& action, const std::string& label,
                           long value, bool trackLevelName);
  static void SendRegister();
  // Sign-in to the leaderboard service succeeded.
  static void SendLogin();
  static void SendCompletedLevel(int level);
  static void SendCompletedTutorial();
  static void SetCategoryActLable(const std::string& category, const std::string& action, const std::string& label);
  static void SendCostDiamonds(int diamonds, bool trackLevelName);

  static const std::vector<Hit>& Recent();
};

}  // namespace services
