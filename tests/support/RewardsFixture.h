#pragma once
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "app/GameScene.h"
#include "platform/DateTime.h"
#include "platform/HttpClient.h"
#include "platform/Services.h"
#include "platform/sim/SimHttpClient.h"
#include "rewards/DailyReward.h"
#include "rewards/ListItem_DailyReward.h"
#include "rewards/PopupDailyRewards.h"
#include "state/PlayerPrefsManager.h"
#include "support/ScriptFixture.h"
#include "time/OrvTime.h"
#include "ui/PopupManager.h"

namespace testsupport {

// The real game scene through the driver, with a time server the test sets: it answers with a
// chosen Date header, or cannot be reached.
class RewardsScript : public ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    http = std::make_shared<platform::SimHttpClient>();
    platform::Services::Install<platform::IHttpClient>(http);
  }

  // "Thu, 24 Dec 2026 13:37:30 GMT", as a web server writes it.
  static std::string DateHeader(platform::DateTime t) {
    static constexpr std::array<const char*, 7> days{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", days[static_cast<std::size_t>(t.DayOfWeek())],
                       t.Day(), months[static_cast<std::size_t>(t.Month() - 1)], t.Year(), t.Hour(), t.Minute(),
                       t.Second());
  }
  static platform::DateTime At(const std::string& iso) { return *platform::DateTime::ParseIso8601(iso); }

  // The time server's answer for the next start; none means it cannot be reached.
  void Server(std::optional<platform::DateTime> now) {
    const std::string& url = gametime::OrvTime::TimeSourceUrl();
    if (now)
      http->SetResponse(url, 200, {{"Date", DateHeader(*now)}});
    else
      http->SetFailure(url, "Failed to connect: Connection refused");
  }
  // A fresh start of the game with the device clock at `device` and the server at `server`;
  // the first second of play lets the server's answer arrive.
  void Session(const std::string& device, std::optional<platform::DateTime> server) {
    Server(server);
    Do("clock " + device + "\nstart\nseconds 1\n");
  }
  void Session(const std::string& both) { Session(both, At(both)); }

  rewards::DailyReward& Daily() { return *rewards::DailyReward::Instance(); }
  rewards::PopupDailyRewards& DailyPopup() { return *Game().Popups()->PopupDailyRewards; }
  bool DailyButtonShown() { return Daily().DailyButton->activeInHierarchy(); }
  // The day (1..8) the popup marks as due, or 0.
  int CurrentDay() {
    int day = 0;
    for (auto* item : DailyPopup().ItemList)
      if (item->CurrentDayMark->activeSelf()) day = item->_idx + 1;
    return day;
  }
  // A tap on the popup's claim button (the popup opened first), which must be live; then every
  // popup closes again.
  void Claim() {
    if (!DailyPopup().IsShow()) Daily().ShowDailyRewards();
    auto* claim = DailyPopup().ClaimButton;
    ASSERT_TRUE(claim->interactable) << "no reward is due";
    Game().scene().Click(&claim->gameObject());
    Game().Popups()->CloseAllPage();
  }
  static int Claimed() { return state::PlayerPrefsManager::DailyRewarded(); }

  std::shared_ptr<platform::SimHttpClient> http;
};

}  // namespace testsupport
