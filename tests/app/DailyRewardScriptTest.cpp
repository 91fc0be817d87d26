// The daily reward on the running game: which clock decides the day, the catch-up for missed
// days, the end of the series, and clocks that jump between sessions.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/Services.h"
#include "platform/Text.h"
#include "rewards/DailyReward.h"
#include "shop/PopupShop.h"
#include "state/PlayerPrefsManager.h"
#include "support/RewardsFixture.h"
#include "time/OrvTime.h"

namespace {

using platform::DateTime;
using rewards::DailyReward;
using state::PlayerPrefsManager;

// Saved progress outlives a `Session`, so calling it several times in one test plays successive
// starts of the same game, with later clocks judged against earlier claims.
class DailySeries : public testsupport::RewardsScript {
 protected:
  void SetUp() override {
    RewardsScript::SetUp();
    // The reward popup does not open by itself before the tutorial is finished, so the tests start
    // past it.
    Do("set IsFinishTutorial int 1\n");
  }
  // The series as the save holds it: `claimed` rewards, the last on `date`.
  void Saved(int claimed, const char* date) {
    // Writes straight to the save, so call it before `Session`. The next day due is `claimed` + 1,
    // and `date` is what missed days are counted from.
    Do("set DailyRewardedNew int " + std::to_string(claimed) + "\nset Stage1DailyRewardDayNew string " + date + "\n");
  }
  bool PopupOpen() { return DailyPopup().IsShow(); }
};

// Which day is due, and whether the player can reach it, for the saved series, the device's
// clock and what the time server says (nothing when it cannot be reached).
TEST_F(DailySeries, TheTrustedTimeDecidesAndWithoutItNothingCanBeClaimed) {
  struct Case {
    // With -1 neither key is written, so the game finds no series at all instead of one with zero
    // claims.
    int claimed;  // -1: a new player
    const char* lastClaim;
    const char* device;
    std::optional<DateTime> server;
    bool buttonShown;
    // Kept apart from `buttonShown` because the button also stays visible when today's reward is
    // taken or the series is over. It is 0 then, the value `CurrentDay` gives when nothing can be
    // claimed.
    int dueDay;  // 0: none
    const char* why;
  } cases[] = {
      {-1, "", "2026-03-02T09:00:00Z", At("2026-03-02T09:00:00Z"), true, 1, "a new player gets day 1 at once"},
      {-1, "", "2026-03-02T09:00:00Z", std::nullopt, false, 0, "no trusted time: the button stays hidden"},
      {2, "2026-03-01T10:00:00Z", "2026-03-02T09:00:00Z", At("2026-03-02T09:00:00Z"), true, 3, "claimed yesterday"},
      {2, "2026-03-02T01:00:00Z", "2026-03-02T20:00:00Z", At("2026-03-02T20:00:00Z"), true, 0, "claimed today"},
      {2, "2026-03-02T01:00:00Z", "2036-03-02T20:00:00Z", At("2026-03-02T20:00:00Z"), true, 0,
       "a device clock ten years ahead changes nothing"},
      {2, "2026-03-01T10:00:00Z", "2036-03-02T20:00:00Z", std::nullopt, false, 0,
       "a device clock moved ahead by hand, offline, gives nothing"},
      {8, "2026-02-20T10:00:00Z", "2026-06-02T20:00:00Z", At("2026-06-02T20:00:00Z"), true, 0, "the series is over"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Without this, the claims and date of the case before would decide this one. It also wipes
    // the tutorial flag from `SetUp`, which is why that is set again.
    platform::Services::Store().DeleteAll();
    Do("set IsFinishTutorial int 1\n");
    if (c.claimed >= 0) Saved(c.claimed, c.lastClaim);
    Session(c.device, c.server);
    EXPECT_EQ(gametime::OrvTime::IsNetTimeSynced(), c.server.has_value());
    EXPECT_EQ(DailyButtonShown(), c.buttonShown);
    EXPECT_EQ(PopupOpen(), c.buttonShown && c.dueDay > 0) << "the popup opens by itself exactly when a day is due";
    EXPECT_EQ(Daily().TipTodayReward->activeInHierarchy(), c.dueDay > 0 && c.buttonShown);
    // With the button hidden the player has no way in, so the day is only read where the popup can
    // be opened. Opening it by hand also covers the cases where it did not open by itself.
    if (c.buttonShown) {
      Daily().ShowDailyRewards();
      EXPECT_EQ(CurrentDay(), c.dueDay);
      EXPECT_EQ(DailyPopup().ClaimButton->interactable, c.dueDay > 0);
    }
  }
}

TEST_F(DailySeries, ThePopupWaitsForTheTutorialAndTheShopHandsOverOnClosing) {
  Do("set IsFinishTutorial int 0\n");
  Session("2026-03-02T09:00:00Z");
  EXPECT_TRUE(Daily().DailyButton->activeSelf()) << "on, in the HUD the tutorial still hides";
  EXPECT_FALSE(PopupOpen()) << "not over the tutorial";

  // Set in the running game without a restart, so what opens the popup below is the closing of the
  // shop.
  Do("set IsFinishTutorial int 1\n");
  auto* pm = Game().Popups();
  pm->ShowPopupShop();
  Do("frames 1\nclick Popups/PopupShop/Main/ButtonClose\nframes 1\n");
  EXPECT_TRUE(PopupOpen()) << "closing the shop shows the day that is due";

  // The popup from the first half must be gone, or the last check could see it still open.
  pm->CloseAllPage();
  Server(std::nullopt);
  Do("start\nseconds 1\n");
  // Fetched again because `start` begins a new game, and the old pointer belongs to the one
  // before.
  pm = Game().Popups();
  pm->ShowPopupShop();
  Do("frames 1\nclick Popups/PopupShop/Main/ButtonClose\nframes 1\n");
  EXPECT_FALSE(PopupOpen()) << "without the trusted time the shop opens nothing";
}

// "Use internet time" in the options: off, the server is not asked and the game is as without
// one; the choice is kept for the next start; on again, the time is asked for at once.
TEST_F(DailySeries, InternetTimeOffInTheOptionsAsksNothingAndOnAgainBringsTheRewardBack) {
  const std::string button = "Popups/PopupOption/Main/ButtonInternetTime";
  // Looks the label up on each call, so it still works after a new session has rebuilt the scene.
  auto shown = [&] { return Game().scene().Find(button + "/Value")->GetComponent<platform::Text>()->text; };
  Saved(2, "2026-03-02T01:00:00Z");  // claimed today: no popup over the options
  Session("2026-03-02T20:00:00Z");
  ASSERT_TRUE(DailyButtonShown());
  Do("click HUD/ButtonOptions\n");
  EXPECT_EQ(shown(), "On");
  Do("click " + button + "\n");
  EXPECT_EQ(shown(), "Off");
  EXPECT_FALSE(PlayerPrefsManager::UseInternetTime());

  // The request list keeps growing across sessions, so the checks compare against this count. The
  // server does have an answer for the next session, and day 3 would be due then: only the option
  // keeps the button hidden.
  const auto asked = http->RequestedUrls().size();
  Do("quit\n");
  Session("2026-03-03T20:00:00Z");
  EXPECT_EQ(http->RequestedUrls().size(), asked) << "no request from a start with the option off";
  EXPECT_FALSE(gametime::OrvTime::IsNetTimeSynced());
  EXPECT_FALSE(DailyButtonShown());
  Do("click HUD/ButtonOptions\n");
  EXPECT_EQ(shown(), "Off") << "kept for the next start";

  // The second gives the request time to be answered before the checks.
  Do("click " + button + "\nseconds 1\n");
  EXPECT_EQ(shown(), "On");
  EXPECT_EQ(http->RequestedUrls().size(), asked + 1);
  EXPECT_TRUE(gametime::OrvTime::IsNetTimeSynced());
  EXPECT_TRUE(DailyButtonShown()) << "the reward is back without a restart";
}

TEST_F(DailySeries, AClaimGivesTheDayAndTheNextOneComesTheNextCalendarDay) {
  Session("2026-03-02T22:00:00Z");
  const int diamonds = PlayerPrefsManager::Diamond();
  Claim();
  EXPECT_EQ(Claimed(), 1);
  EXPECT_EQ(PlayerPrefsManager::Diamond(), diamonds + 5) << "day 1 of the scene gives 5 diamonds";
  EXPECT_EQ(PlayerPrefsManager::DailyRewardDate(), At("2026-03-02T22:00:00Z"));
  EXPECT_FALSE(Daily().IsRewardToday());
  EXPECT_FALSE(Daily().TipTodayReward->activeSelf());

  Session("2026-03-02T23:59:00Z");
  EXPECT_FALSE(Daily().IsRewardToday()) << "still the same day";
  // Only about two hours after the claim: the calendar date counts, not 24 hours passed.
  Session("2026-03-03T00:01:00Z");
  EXPECT_TRUE(PopupOpen());
  EXPECT_EQ(CurrentDay(), 2);
  Claim();
  EXPECT_EQ(Claimed(), 2);
  // The clock reads 00:01 on the 3rd, yet 22:00 is stored: a later claim moves the saved date on
  // by one day instead of taking the current time.
  EXPECT_EQ(PlayerPrefsManager::DailyRewardDate(), At("2026-03-03T22:00:00Z")) << "a day after the last one";
}

TEST_F(DailySeries, MissedDaysAreClaimedOneAfterAnotherAndNothingComesAfterDayEight) {
  // Five days lie between the 1st and the 6th, exactly enough for days 4 to 8.
  Saved(3, "2026-03-01T10:00:00Z");
  Session("2026-03-06T12:00:00Z");
  for (int day = 4; day <= 8; ++day) {
    SCOPED_TRACE(day);
    Daily().ShowDailyRewards();
    ASSERT_EQ(CurrentDay(), day);
    Claim();
    EXPECT_EQ(Claimed(), day);
    // Day 4 is booked on the 2nd and day 8 on the 6th. Each claim uses up one missed day, which
    // leaves the next one due at once.
    EXPECT_EQ(PlayerPrefsManager::DailyRewardDate(), At("2026-03-01T10:00:00Z").AddDays(day - 3));
  }
  Daily().ShowDailyRewards();
  EXPECT_EQ(CurrentDay(), 0);
  EXPECT_FALSE(DailyPopup().ClaimButton->interactable);
  EXPECT_FALSE(Daily().TipTodayReward->activeSelf());
  for (auto* item : DailyPopup().ItemList) EXPECT_TRUE(item->CompletedMark->activeSelf()) << item->_idx;

  Session("2027-03-06T12:00:00Z");
  EXPECT_FALSE(Daily().IsRewardToday()) << "a year later the series is still over";
  EXPECT_FALSE(PopupOpen());
}

TEST_F(DailySeries, AServerClockTenYearsAheadOpensOnlyWhatTheSeriesHasLeft) {
  Session("2026-06-01T12:00:00Z");
  Claim();
  Session("2036-06-01T12:00:00Z");
  int claims = 0;
  // The limit of 20 ends the loop if a day stays due forever, so the test fails instead of
  // hanging.
  while (Daily().IsRewardToday() && claims < 20) {
    Claim();
    ++claims;
  }
  EXPECT_EQ(claims, 7) << "catch-up as for missed days, never beyond the eighth";
  EXPECT_EQ(Claimed(), 8);

  Session("2026-06-02T12:00:00Z");
  EXPECT_FALSE(Daily().IsRewardToday());
  EXPECT_EQ(Claimed(), 8);
}

TEST_F(DailySeries, AServerClockTenYearsBehindNeitherGivesAgainNorLocksTheSeries) {
  // This claim stores a date in 2036, which lies ahead of the clock in both later sessions.
  Session("2036-06-01T12:00:00Z");
  Claim();
  ASSERT_EQ(Claimed(), 1);

  Session("2026-06-02T12:00:00Z");
  EXPECT_FALSE(Daily().IsRewardToday()) << "a clock set back never gives a claimed day again";
  EXPECT_EQ(Claimed(), 1);
  Daily().ShowDailyRewards();
  EXPECT_EQ(CurrentDay(), 0);

  // Still years before the stored 2036 date, so a day can only be due if the session on the 2nd
  // pulled that date back to its own day.
  Session("2026-06-03T08:00:00Z");
  EXPECT_TRUE(Daily().IsRewardToday()) << "the series goes on from the day the clock came back";
  EXPECT_EQ(CurrentDay(), 2);
}

TEST_F(DailySeries, ADeviceClockSetFarBackBeforeTheFirstClaimOpensOnlyDayOne) {
  Session("2016-06-01T12:00:00Z", At("2026-06-01T12:00:00Z"));
  Claim();
  EXPECT_EQ(Claimed(), 1);
  // Had the claim been dated 2016, ten years of missed days would make day 2 due immediately.
  EXPECT_FALSE(Daily().IsRewardToday()) << "the series starts from the trusted day, not the device's";
}

TEST_F(DailySeries, ADayWithoutARewardIsCountedAndGivesNothing) {
  Session("2026-06-01T12:00:00Z");
  // Index 0 is day 1. It is cleared after `Session`, on the running game's list, and before the
  // claim reads it.
  Daily().RewardsList[0].RewardObject = nullptr;
  const int diamonds = PlayerPrefsManager::Diamond();
  Claim();
  EXPECT_EQ(Claimed(), 1);
  EXPECT_EQ(PlayerPrefsManager::Diamond(), diamonds);
}

TEST_F(DailySeries, TheTestDateMovesTheDayOnWithoutTheClock) {
  Session("2026-06-01T12:00:00Z");
  Claim();
  EXPECT_FALSE(Daily().IsRewardToday());
  // No new session and no clock change follow, so the day that becomes due comes from this call
  // alone.
  DailyPopup().AddDay();
  EXPECT_TRUE(DailyReward::_debugDailyReward());
  EXPECT_TRUE(Daily().IsRewardToday());
  EXPECT_FALSE(DailyPopup().DebugAddDayButton->activeSelf()) << "the test control stays hidden";
}

}  // namespace
