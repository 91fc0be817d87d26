/*
 * Drives SocialController through sign-in, retries and score reports against a simulated
 * leaderboard, with time advanced by a headless runner instead of real waiting. World builds the
 * scene, runner and controller; a test scripts the leaderboard's answers, calls Login, lets frames
 * or seconds pass and reads what the leaderboard and the failure callback recorded. Answers must
 * be scripted before Login and time must pass after it. The last test checks the conversion of
 * gold to a score by itself.
 */
#include "services/SocialController.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sim/SimLeaderboard.h"
#include "services/analytics/OrvAnalytics.h"
#include "state/PlayerPrefsManager.h"

namespace services {
namespace {

using state::PlayerPrefsManager;

// A scene with the controller and a scripted leaderboard service.
struct World {
  World() {
    platform::Services::Clock().SetFixed(platform::DateTime(2026, 3, 14, 12, 0, 0));
    board = platform::Services::Install<platform::ILeaderboardService>(std::make_shared<platform::SimLeaderboard>());
    scene = std::make_unique<platform::Scene>(1);
    run = std::make_unique<platform::HeadlessRunner>(*scene, 64);
    social = scene->CreateObject("SocialController")->AddComponent<SocialController>();
    // The callback holds this World's address, so a World must stay where it was built.
    social->onAuthenticationFailed = [this](const std::string& e) { failures.push_back(e); };
  }
  // The cast is valid because the constructor installs a SimLeaderboard.
  platform::SimLeaderboard* Board() { return static_cast<platform::SimLeaderboard*>(board); }

  platform::ILeaderboardService* board;
  // Declared before the runner, which refers to it, so that the runner is destroyed first.
  std::unique_ptr<platform::Scene> scene;
  std::unique_ptr<platform::HeadlessRunner> run;
  SocialController* social;
  std::vector<std::string> failures;
};

TEST(Social, FailedSignInsAreRetriedTenTimesFiveSecondsApart) {
  struct Case {
    std::deque<bool> answers;
    int attempts;  // sign-in attempts after a minute
    bool signedIn;
  };
  const Case cases[] = {
      {{true}, 1, true},
      {{false, false, true}, 3, true},
      {std::deque<bool>(10, false), 11, true},  // the tenth retry still comes, and succeeds
      {std::deque<bool>(11, false), 11, false},
      {std::deque<bool>(30, false), 11, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers.size());
    platform::ProcessState::ResetAll();
    World fresh;
    fresh.Board()->signInAnswers = c.answers;
    // Answers sign-ins once the scripted list is used up. Ten failures are thus followed by a
    // success on attempt 11. After eleven failures a twelfth attempt would succeed, so staying
    // signed out shows that none was made.
    fresh.Board()->defaultAnswer = true;
    fresh.social->Login();
    fresh.run->Seconds(4.9);
    if (c.attempts > 1) {
      EXPECT_EQ(fresh.Board()->signInAttempts, 1) << "a retry comes only after 5 seconds";
    }
    // Ten retries take 50 seconds; the remaining time would expose an eleventh.
    fresh.run->Seconds(60);
    EXPECT_EQ(fresh.Board()->signInAttempts, c.attempts);
    EXPECT_EQ(fresh.social->alreadyAuthenticated, c.signedIn);
    // Each failed attempt calls back once: {false, false, true} gives min(3, 3 - 1) = 2, and
    // thirty failures give min(30, 11) = 11.
    EXPECT_EQ(fresh.failures.size(), std::min<std::size_t>(c.answers.size(), c.signedIn ? c.attempts - 1 : 11));
    if (!fresh.failures.empty()) {
      EXPECT_EQ(fresh.failures[0], "authenticationFailed");
    }
  }
}

TEST(Social, ElevenScoresFiveSecondsAfterSignInThenEveryMinute) {
  World w;
  auto& social = w.social;
  auto& run = w.run;
  auto Board = [&] { return w.Board(); };
  PlayerPrefsManager::SetTapBox(3);
  PlayerPrefsManager::SetMaxLevel(7);
  PlayerPrefsManager::SetBuyTimes({2, 5, 0});
  PlayerPrefsManager::SetMoney2XTimes(4);
  social->Login();
  run->Seconds(4.9);
  EXPECT_TRUE(Board()->reports.empty());
  run->Seconds(0.2);
  ASSERT_EQ(Board()->reports.size(), 11u);
  const auto& ids = SocialController::ReportedLeaderboards();
  for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(Board()->reports[i].board, ids[i]);
  EXPECT_EQ(Board()->reports[0].score, 3);
  EXPECT_EQ(Board()->reports[1].score, 7);
  EXPECT_EQ(Board()->reports[4].score, 7);  // the purchases of every row added up
  EXPECT_EQ(Board()->reports[10].score, 4);
  // Now at 64.9 seconds, just short of the second round, which is due 60 seconds after the first
  // at 5. The 120 seconds further down add the rounds at 125 and 185.
  run->Seconds(59.8);
  EXPECT_EQ(Board()->reports.size(), 11u);
  run->Seconds(0.2);
  EXPECT_EQ(Board()->reports.size(), 22u);
  run->Seconds(120);
  EXPECT_EQ(Board()->reports.size(), 44u);
  // Sign-in reports the login, with the player's id.
  bool login = false;
  for (const auto& h : OrvAnalytics::Recent())
    if (h.category == "LoginGameCenter" && h.action == "G:1234567" && h.value == 1) login = true;
  EXPECT_TRUE(login);
}

// The sign-in itself still counts with a short id; only socialID stays empty.
TEST(Social, APlayerIdOfThreeCharactersOrFewerIsNotTaken) {
  {
    World w;
    w.Board()->playerId = "abc";
    w.social->Login();
    w.run->Frames(2);
    EXPECT_TRUE(w.social->alreadyAuthenticated);
    EXPECT_EQ(w.social->socialID, "");
  }
  platform::ProcessState::ResetAll();
  World other;
  other.Board()->playerId = "abcd";
  other.social->Login();
  other.run->Frames(2);
  EXPECT_EQ(other.social->socialID, "abcd");
}

TEST(Social, AnswersForAControllerThatIsGoneAreDropped) {
  World w;
  // A failing answer is used because it would leave a trace in failures if it still reached the
  // destroyed controller.
  w.Board()->defaultAnswer = false;
  w.social->Login();
  w.scene->Destroy(&w.social->gameObject());
  w.run->Frames(3);
  EXPECT_TRUE(w.failures.empty());
}

TEST(SocialScores, GoldBecomesAWholeScoreWithoutUndefinedBehaviour) {
  // Fractions are cut toward zero, and values outside the 64-bit range stop at its ends. 2^63 is
  // one more than kMax, so a plain cast would be undefined, as it would be for NaN, which becomes
  // 0. The literal ending in 993 is already rounded to 992 as a double.
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  const std::pair<double, std::int64_t> cases[] = {
      {0, 0},
      {1234.99, 1234},
      {-2.5, -2},
      {9007199254740993.0, 9007199254740992},
      {9223372036854775808.0, kMax},  // 2^63
      {1e300, kMax},
      {std::numeric_limits<double>::infinity(), kMax},
      {-std::numeric_limits<double>::infinity(), kMin},
      {std::nan(""), 0},
  };
  for (auto [gold, score] : cases) EXPECT_EQ(SocialController::GoldToScore(gold), score) << gold;
}

}  // namespace
}  // namespace services
