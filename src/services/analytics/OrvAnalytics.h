#pragma once
#include <cstdint>
#include <deque>
#include <string>

#include "platform/PurchaseStore.h"

namespace services {

// The one way the game reports what the player does. Every event goes out to the trackers
// installed on the platform (the attribution service, the offer network's and the advert
// network's event tracking) and is written down in the events log. All calls fire and forget.
class OrvAnalytics {
 public:
  // Rich event `category` {"action", "label", "Value"} to the attribution service, and the
  // event (category, action, label, "", value) to the offer network. `trackLevelName` is
  // accepted and ignored.
  static void SendEventHit(const std::string& category, const std::string& action, const std::string& label,
                           long value, bool trackLevelName);
  static void SendScreenHit(const std::string& screenName);
  // What the next SendCostDiamonds reports; kept after use.
  static void SetCategoryActLable(const std::string& category, const std::string& action, const std::string& label);
  static void SendCostDiamonds(int cnt, bool trackLevelName);
  // A delivered store purchase (not one brought back by a restore).
  static void ProcessPurchase(const platform::StoreProduct& purchase);
  static void SendCompletedTutorial();
  static void SendCompletedLevel(int lv);
  // Both name the leaderboard service's local player id as it reads at that moment.
  static void SendLogin();
  static void SendRegister();
  static void SendRateEvent();

  static const std::string& Category();
  static const std::string& Action();
  static const std::string& Label();

  // Every SendEventHit of this run, newest last (the newest few hundred), for tests and the
  // debug panel.
  struct Hit {
    std::string category, action, label;
    long value;
    bool trackLevelName;
  };
  static const std::deque<Hit>& Recent();
};

}  // namespace services
