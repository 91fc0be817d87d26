// The statistics screen and the welcome-back popup's account of the time away, on the real
// scene: the figures after a played session, the same figures after a restart of the real
// executable, the away summary for a known absence, and both screens' texts inside their boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include <unistd.h>

#include "economy/AwayReport.h"
#include "foundation/SystemTools.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/desktop/TextCache.h"
#include "rewards/PopupBackEarn.h"
#include "state/PlayerPrefsManager.h"
#include "support/BuiltTables.h"
#include "support/ExeScriptFixture.h"
#include "support/ScriptFixture.h"
#include "ui/kit/PopupStatistics.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using foundation::SystemTools;
using state::PlayerPrefsManager;

constexpr double kStartGold = 100000;
constexpr double kPetPrice = 1570;  // the level-2 pet, first purchase
const std::string kStats = "Popups/PopupStatistics/Main/";
const std::string kSummary = "Popups/PopupBackEarn/Main/TextSummary";

using testsupport::Stands;

const std::string kOpenBoosts = "click HUD/BottomRightGroup/ButtonDoubleMoney\n";
const std::string kBuySpeedUp = "click Popups/PopupUpgradeBoosts/Main/RowSpeedUp/ButtonDiamonds\n";
const std::string kBuyDoubleMoney = "click Popups/PopupUpgradeBoosts/Main/RowDoubleMoney/ButtonDiamonds\n";
const std::string kCloseBoosts = "click Popups/PopupUpgradeBoosts/Main/ButtonClose\n";
const std::string kOpenStats = "click HUD/ButtonOptions\nclick Popups/PopupOption/Main/ButtonStatistics\nframes 1\n";

// Runs the real executable on a save folder of the test's own; "DUMP name" lines become dumps.
class StatisticsRuns : public testsupport::ExeScriptFixture {
 protected:
  StatisticsRuns() : ExeScriptFixture("tindlers-stats") {}
};

TEST_F(StatisticsRuns, ASessionsFiguresShowOnTheScreenAndSurviveARestart) {
  // Two pets to merge, a box to open; a speed-up bought for diamonds, a pet bought for gold,
  // ten minutes of play.
  Run("play",
      "clock 2026-01-01T00:00:00Z\nseed 3\nset IsFinishTutorial int 1\nset Stage1MaxLevel int 5\n"
      "set Stage1Level int 3\nset Stage1Money string 100000\nset Stage1Diamond int 100\n"
      "set Stage1StandState string " +
          Stands({{2, 1}, {2, 1}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}) +
          "\n"
          "start\nframes 2\ntap-box 2\nseconds 1\ndrag 0 1\nseconds 1\n" +
          kOpenBoosts + kBuySpeedUp + kCloseBoosts +
          "click HUD/ButtonShop\nclick Popups/PopupShop/Main/Scroll/Content/Row_0/ButtonBuy\n"
          "click Popups/PopupShop/Main/ButtonClose\nseconds 600\n" +
          kOpenStats + "DUMP played\nquit\n");
  ASSERT_FALSE(HasFatalFailure());
  // Two days later: the speed-up ran out while away and the offline gold is collected.
  Run("later",
      "clock 2026-01-03T00:00:00Z\nstart\nseconds 2\nclick Popups/PopupBackEarn/Main/ButtonCollect\n"
      "click Popups/PopupBackEarnDoubleTips/Main/ButtonOK\n" +
          kOpenStats +
          "DUMP later\n"
          "click " +
          kStats + "ButtonClose\nframes 1\nDUMP closed\nquit\n");
  ASSERT_FALSE(HasFatalFailure());

  const Json played = Dump("played");
  const Json& s = played["statistics"];
  EXPECT_EQ(s["merges"], 1);
  EXPECT_EQ(s["petsBought"], 1);
  EXPECT_EQ(s["boostsUsed"], 1);
  EXPECT_EQ(s["bestPet"], 5);
  EXPECT_EQ(s["daysSinceFirstRun"], 0);
  EXPECT_EQ(s["offlineCollected"], 0.0);
  EXPECT_GE(s["boxesOpened"].get<int>(), 1);
  const int playSeconds = s["playSeconds"];
  EXPECT_GE(playSeconds, 603);
  EXPECT_LE(playSeconds, 605);
  // Every coin that came in, and nothing that went out: the pet's price is not taken off.
  const double earned = s["goldEarned"];
  EXPECT_NEAR(earned, played["wallet"]["gold"].get<double>() - kStartGold + kPetPrice, 1e-6);
  EXPECT_GT(earned, 0);
  EXPECT_NEAR(s["goldPerHour"].get<double>(), earned * 3600 / playSeconds, 1e-6);

  const Json later = Dump("later");
  const Json& t = later["statistics"];
  for (const char* kept : {"merges", "petsBought", "boostsUsed", "bestPet", "boxesOpened"})
    EXPECT_EQ(t[kept], s[kept]) << kept;
  EXPECT_EQ(t["daysSinceFirstRun"], 2);
  EXPECT_GE(t["playSeconds"].get<int>(), playSeconds + 2);
  const double offline = t["offlineCollected"];
  EXPECT_GT(offline, 0);
  EXPECT_GE(t["goldEarned"].get<double>(), earned + offline);
  // Per hour of play, the offline gold left out.
  EXPECT_NEAR(t["goldPerHour"].get<double>(),
              (t["goldEarned"].get<double>() - offline) * 3600 / t["playSeconds"].get<int>(), 1e-6);

  // The screen shows the same figures, formatted as the game formats time and gold.
  auto shown = [&](int row) { return later["ui"][kStats + "Row_" + std::to_string(row) + "/TextValue"]["text"]; };
  EXPECT_TRUE(later["ui"]["Popups/PopupStatistics"]["shown"]);
  EXPECT_EQ(later["ui"][kStats + "Row_0/TextName"]["text"], "Time played");
  EXPECT_EQ(shown(0), SystemTools::TimeString(t["playSeconds"].get<int>()));
  EXPECT_EQ(shown(1), "2");
  EXPECT_EQ(shown(2), SystemTools::ToUnitString(t["goldEarned"].get<double>()));
  EXPECT_EQ(shown(4), "1");
  EXPECT_EQ(shown(6), "1");
  EXPECT_EQ(shown(7), "Lv.5");
  EXPECT_EQ(shown(8), SystemTools::ToUnitString(offline));
  EXPECT_EQ(shown(9), "1");

  // It closes as the other popups do, back to the options.
  const Json closed = Dump("closed");
  EXPECT_FALSE(closed["ui"]["Popups/PopupStatistics"]["shown"]);
  EXPECT_TRUE(closed["ui"]["Popups/PopupOption"]["shown"]);
}

// The in-process scene, for absences on a fixed clock.
class AwaySummary : public testsupport::ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    // Two pets and six free stands; double money and a speed-up running when the player leaves.
    Do("clock 2026-01-01T00:00:00Z\nseed 5\nset IsFinishTutorial int 1\nset Stage1MaxLevel int 8\n"
       "set Stage1Level int 3\nset Stage1Diamond int 100\nset Stage1StandState string " +
       Stands({{2, 6}, {2, 5}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}) + "\nstart\nframes 2\n" + kOpenBoosts +
       kBuySpeedUp + kBuyDoubleMoney + kCloseBoosts + "seconds 2\n");
  }
  int Boxes() {
    int n = 0;
    const Json board = Dump()["board"];
    for (const auto& s : board) n += s["content"] == "box" ? 1 : 0;
    return n;
  }
  std::string Summary() { return Dump()["ui"][kSummary]["text"]; }
  bool Offered() { return Dump()["ui"]["Popups/PopupBackEarn"]["shown"]; }
};

TEST_F(AwaySummary, AColdStartTellsTheTimeTheBoxesTheGoldAndTheTimersThatRanOut) {
  const double collected = PlayerPrefsManager::BackEarnTotal();
  Do("quit\nclock +10800\nstart\nseconds 2\n");
  ASSERT_TRUE(Offered());
  const double paid = PlayerPrefsManager::BackEarnTotal() - collected;
  ASSERT_GT(paid, 0);
  // Two of the three hours are paid (the cap), nearly all doubled by the double money bought two
  // seconds before leaving; it and the 2x speed-up (two hours each) ended in the three hours.
  EXPECT_EQ(Summary(),
            "Away for 3:00:00 — 2:00:00 paid\n1:59:58 of it paid double\nBoxes dropped: " + std::to_string(Boxes()) +
                "   Gold earned: " + SystemTools::ToUnitString(paid) + "\nRan out: Double Money, Speed Up 2x");
  EXPECT_EQ(Boxes(), 6);
}

TEST_F(AwaySummary, AReturnFromTheBackgroundTellsOnlyWhatThatAbsenceDid) {
  // First absence: an hour, nothing runs out yet.
  const int before = Boxes();
  Do("pause\nclock +3600\nresume\nseconds 2\n");
  ASSERT_TRUE(Offered());
  const int dropped = Boxes() - before;
  EXPECT_GT(dropped, 0);
  const double paid = economy::AwayReport::Current().goldEarned;
  // The double money bought before leaving ran through the whole hour.
  EXPECT_EQ(Summary(), "Away for 1:00:00\n1:00:00 of it paid double\nBoxes dropped: " + std::to_string(dropped) +
                           "   Gold earned: " + SystemTools::ToUnitString(paid));
  Do("click Popups/PopupBackEarn/Main/ButtonCollect\nclick Popups/PopupBackEarnDoubleTips/Main/ButtonOK\n");
  EXPECT_TRUE(economy::AwayReport::Empty());

  // Second absence, after the first was settled: two more hours end both boosts; the board is
  // full, so no box can drop, and none is told.
  Do("pause\nclock +7200\nresume\nseconds 2\n");
  ASSERT_TRUE(Offered());
  const std::string second = Summary();
  // What was left of the double money covered the first part of the two hours.
  const auto doubled = economy::AwayReport::Current().doubledSeconds;
  EXPECT_GT(doubled, 3000);
  EXPECT_LT(doubled, 3600);
  EXPECT_EQ(second.rfind("Away for 2:00:00\n" + ui::DurationText(doubled) + " of it paid double\nGold earned: ", 0), 0u)
      << second;
  EXPECT_NE(second.find("\nRan out: Double Money, Speed Up 2x"), std::string::npos) << second;
}

TEST_F(AwaySummary, ASecondAbsenceWhileTheFirstIsOfferedIsToldWithIt) {
  Do("pause\nclock +1800\nresume\nseconds 2\n");
  ASSERT_TRUE(Offered());
  const auto first = economy::AwayReport::Current();
  Do("pause\nclock +1800\nresume\nseconds 2\n");
  const auto both = economy::AwayReport::Current();
  EXPECT_GE(both.seconds, first.seconds + 1800);
  EXPECT_GT(both.goldEarned, first.goldEarned);
  EXPECT_EQ(Summary().rfind("Away for " + SystemTools::TimeString(static_cast<int>(both.seconds)), 0), 0u);
}

// Spans read as a player reads them: a clock under a day, days in front of it after, so a long
// absence or a year of play never reads as thousands of hours.
TEST_F(AwaySummary, LongSpansReadInDays) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {-5, "0:00:00"},         {59, "0:00:59"},           {86399, "23:59:59"},
      {86400, "1d 0:00:00"},   {31 * 86400 + 3661, "31d 1:01:01"},
      {std::numeric_limits<std::int32_t>::max(), "24855d 3:14:07"}};
  for (auto [seconds, shown] : cases) EXPECT_EQ(ui::DurationText(seconds), shown) << seconds;
  economy::AwayReport::Summary away;
  away.seconds = 215LL * 86400 + 25134;
  EXPECT_EQ(rewards::PopupBackEarn::SummaryText(away), "Away for 215d 6:58:54");
}

// Texts filled by code, laid out as the window's renderer lays them out, at the window sizes
// the game supports, with the longest figures a player can reach.
class FilledTextsFit : public testsupport::ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    if (!out_.ok() || !out_.renderer().texts().Ready()) GTEST_SKIP() << "no software renderer or fonts here";
    Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nstart\nframes 1\n");
  }
  void ExpectFits(const std::string& path, const std::string& text) {
    auto* o = Game().scene().Find(path);
    ASSERT_NE(o, nullptr) << path;
    auto* label = o->GetComponent<platform::Text>();
    auto* rect = platform::RectTransform::Of(o);
    ASSERT_TRUE(label && rect) << path;
    const float canvas = std::abs(label->transform().lossyScale().y);
    for (float window : {360.0f / 1080, 540.0f / 1080, 1.0f}) {
      const float unit = canvas * window;
      auto req = platform::TextCache::RequestFor(*label, unit, rect->size().x * unit, rect->size().y * unit);
      EXPECT_TRUE(out_.renderer().texts().Fit(text, req).fits)
          << path << " at " << static_cast<int>(1080 * window) << " px wide: \"" << text << "\"";
    }
  }
  platform::OffscreenRenderer out_{64, 64};
};

TEST_F(FilledTextsFit, TheLongestFiguresAndAwaySummaryStayInsideTheirBoxes) {
  ui::PlayerStatistics most;
  most.playSeconds = std::numeric_limits<std::int32_t>::max();
  most.daysSinceFirstRun = 99999;
  most.goldEarned = most.goldPerHour = most.offlineCollected = 999.99e63;  // the last suffix
  most.merges = most.boxesOpened = most.petsBought = most.boostsUsed = std::numeric_limits<std::int32_t>::max();
  most.bestPet = 50;
  const auto shown = ui::PopupStatistics::Shown(most);
  for (int i = 0; i < ui::PopupStatistics::RowCount; ++i)
    ExpectFits(kStats + "Row_" + std::to_string(i) + "/TextValue", shown[static_cast<std::size_t>(i)]);

  economy::AwayReport::Summary away;
  away.seconds = 9999LL * 3600;
  away.boxesDropped = 999;
  away.paidSeconds = away.doubledSeconds = 7200;
  away.goldEarned = 999.99e63;
  away.timersEnded = {economy::AwayReport::DoubleMoney,
                      "SpeedUp",
                      "SpeedUp4X",
                      "SpeedUpX",
                      "MoneyXTimer",
                      "TapOpenAllBoxTimer",
                      "TapMergePetTimer",
                      economy::AwayReport::FreeGift};
  ExpectFits(kSummary, rewards::PopupBackEarn::SummaryText(away));
  // The boost badges' time left: the most double money a player can hold, and a speed-up.
  ExpectFits("HUD/BoostDoubleMoney/TextTimer", "1d 01:59:59");
  ExpectFits("HUD/BoostSpeedUp/TextTimer", "01:59:59");
}

}  // namespace
