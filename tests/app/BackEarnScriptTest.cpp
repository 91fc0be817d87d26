// The welcome-back popup on the real scene: the amount earned away is paid once, plus what
// the player's choice adds, whatever way the popup is left and whatever the advert does.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "foundation/SystemTools.h"
#include "platform/sim/SimAdNetworks.h"
#include "rewards/PopupBackEarn.h"
#include "state/PlayerPrefsManager.h"
#include "support/ScriptFixture.h"
#include "ui/PopupManager.h"

using state::PlayerPrefsManager;

namespace {

// The board earns 10 gold a second by its table; time away pays 0.6 of it (counted up to the
// catch-up a second after the return).
constexpr double kMoneyEarn = 10;
constexpr double PayFor(int secondsAway) { return 0.6 * (kMoneyEarn * (secondsAway + 1)); }
constexpr double kE = PayFor(3600);
static_assert(kE == 21606);

class BackEarn : public testsupport::ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    networks = platform::SimAdNetworks::Install();
    // No pets: the only gold that comes in is what the popup pays.
    Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1Diamond int 30\nstart\nseconds 2\n");
    gold0 = Gold();
  }
  // The app goes away for `seconds` and comes back to the popup.
  void Away(int seconds) {
    Do("pause\nclock +" + std::to_string(seconds) + "\n");
    PlayerPrefsManager::SetMoneyEarn(kMoneyEarn);
    Do("resume\nseconds 2\n");
  }
  double Gold() { return Dump()["wallet"]["gold"].get<double>(); }
  rewards::PopupBackEarn& Popup() { return *ui::PopupManager::Instance()->PopupBackEarnScript; }
  void Click(const std::string& path) { Do("click Popups/" + path + "\n"); }
  nlohmann::json Ui(const std::string& path) { return Dump()["ui"]["Popups/" + path]; }

  std::shared_ptr<platform::SimAdNetworks> networks;
  double gold0 = 0;
};

TEST_F(BackEarn, EachChoicePaysItsMultipleOnce) {
  struct Case {
    const char* what;
    const char* outcome;  // for the advert, when there is one
    const char* click;
    double extra;  // beyond the E paid before the popup opened
    int x2, x3;
    const char* multiply;
  };
  const Case cases[] = {
      {"collect", "finished", "PopupBackEarn/Main/ButtonCollect", 0, 0, 0, ""},
      {"advert watched", "finished", "PopupBackEarn/Main/ButtonWatch", kE, 1, 0, "2X"},
      {"advert skipped", "skipped", "PopupBackEarn/Main/ButtonWatch", 0, 0, 0, ""},
      {"advert failed", "failed", "PopupBackEarn/Main/ButtonWatch", 0, 0, 0, ""},
      {"left the app", "leave", "PopupBackEarn/Main/ButtonWatch", 0, 0, 0, ""},
      {"diamonds", "finished", "PopupBackEarn/Main/Button3X", 2 * kE, 0, 1, "3X"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Do(std::string("ads outcome ") + c.outcome + "\n");
    const double before = Gold();
    Away(3600);
    ASSERT_TRUE(Popup().Offering());
    EXPECT_DOUBLE_EQ(Popup().Earn, kE);
    EXPECT_DOUBLE_EQ(Gold(), before + kE);
    const int x2 = PlayerPrefsManager::BackupEarnX2Times(), x3 = PlayerPrefsManager::BackupEarnX3Times();
    Click(c.click);
    // Well past the advert and its time-out: nothing is paid twice.
    Do("seconds 120\n");
    EXPECT_DOUBLE_EQ(Gold(), before + kE + c.extra);
    EXPECT_EQ(PlayerPrefsManager::BackupEarnX2Times() - x2, c.x2);
    EXPECT_EQ(PlayerPrefsManager::BackupEarnX3Times() - x3, c.x3);
    EXPECT_TRUE(Ui("PopupBackEarnDoubleTips")["shown"].get<bool>());
    EXPECT_EQ(Ui("PopupBackEarnDoubleTips/Main/TextMultiply")["text"], c.multiply);
    Click("PopupBackEarnDoubleTips/Main/ButtonOK");
    EXPECT_FALSE(Popup().Offering());
  }
  EXPECT_EQ(Dump()["wallet"]["diamonds"], 20);
}

TEST_F(BackEarn, ASecondAbsenceWhileTheFirstIsStillOfferedJoinsIt) {
  Away(3600);
  Away(1800);
  const double e2 = PayFor(1800);
  EXPECT_DOUBLE_EQ(Popup().Earn, kE + e2);
  Click("PopupBackEarn/Main/ButtonWatch");
  Do("seconds 10\n");
  EXPECT_DOUBLE_EQ(Gold(), gold0 + 2 * (kE + e2));
}

TEST_F(BackEarn, AnAbsenceDuringTheAdvertIsAnOfferOfItsOwn) {
  Away(3600);
  Click("PopupBackEarn/Main/ButtonWatch");
  Do("seconds 1\n");
  Away(1800);  // the player left from the advert and came back half an hour later
  const double e2 = PayFor(1800);
  EXPECT_DOUBLE_EQ(Popup().Earn, e2);
  Do("seconds 10\n");
  // The advert doubled what it was asked for, not what is on offer now.
  EXPECT_DOUBLE_EQ(Gold(), gold0 + 2 * kE + e2);
  Click("PopupBackEarn/Main/ButtonCollect");
  EXPECT_DOUBLE_EQ(Gold(), gold0 + 2 * kE + e2);
}

TEST_F(BackEarn, PuttingThePopupAwayKeepsTheBaseAndEndsTheOffer) {
  Away(3600);
  ui::PopupManager::Instance()->CloseAllPage();  // the back key
  Do("seconds 1\n");
  EXPECT_FALSE(Popup().Offering());
  Away(1800);
  EXPECT_DOUBLE_EQ(Popup().Earn, PayFor(1800));
}

TEST_F(BackEarn, AnAdvertThatAnswersAfterTheGameEndedPaysNothingAndBreaksNothing) {
  Away(3600);
  Click("PopupBackEarn/Main/ButtonWatch");
  Do("seconds 1\nquit\n");
  Do("start\nseconds 10\n");
  EXPECT_DOUBLE_EQ(Gold(), gold0 + kE);
  EXPECT_FALSE(Popup().Offering());
}

TEST_F(BackEarn, AVipGetsAFifthMoreOfTheExtraPartAndTheNoticeSaysHowMuch) {
  using rewards::PopupBackEarn;
  constexpr double kCent = 0.01;
  EXPECT_EQ(PopupBackEarn::ExtraFor(1000, 1, true), 0);
  EXPECT_EQ(PopupBackEarn::ExtraFor(1000, 2, false), 1000);
  EXPECT_EQ(PopupBackEarn::ExtraFor(1000, 3, false), 2000);
  EXPECT_NEAR(PopupBackEarn::ExtraFor(1000, 2, true), 1200, kCent);
  EXPECT_NEAR(PopupBackEarn::ExtraFor(1000, 3, true), 2400, kCent);
  Do("set IsCachedVIP int 1\n");
  const double before = Gold();
  Away(3600);
  EXPECT_NEAR(Gold(), before + kE, kCent) << "the return pays the base";
  Click("PopupBackEarn/Main/ButtonWatch");
  Do("seconds 10\n");
  // The advert doubles it: one more E, and a fifth of that for the VIP.
  EXPECT_NEAR(Gold(), before + kE + kE * 1.2, kCent);
  auto vip = Ui("PopupBackEarnDoubleTips/Main/TextVIP");
  EXPECT_TRUE(vip["active"].get<bool>());
  EXPECT_EQ(vip["text"], "VIP +" + foundation::SystemTools::ToUnitString(kE * 0.2 * 2));
}

}  // namespace
