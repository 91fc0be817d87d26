// Every offer that pays for a rewarded advert, on the running scene and through its own button:
// an advert watched to the end pays exactly once, one skipped or failed pays nothing, and two
// adverts asked for one offer in one frame (so that both answer in one frame) pay no more than
// the offer is worth.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/Box.h"
#include "board/CatObjectGroup.h"
#include "boosts/PerksManager.h"
#include "economy/GameInfo.h"
#include "monetization/AdsManager.h"
#include "platform/AdNetworkControl.h"
#include "platform/sim/SimAdNetworks.h"
#include "rewards/PopupRandomRewards.h"
#include "rewards/PopupSlotBox.h"
#include "state/PlayerPrefsManager.h"
#include "support/ScriptFixture.h"
#include "ui/PopupManager.h"

namespace {

using boosts::PerksManager;
using state::PlayerPrefsManager;

class AdvertOffer;

// One offer: how the game is set up before the start, how the offer comes to the screen, the
// button that asks for the advert, and what the offer pays into, with one payment's worth.
struct Offer {
  const char* name;
  std::string saved;
  std::function<void(AdvertOffer&)> open;
  std::string button;
  std::function<double(AdvertOffer&)> paid;
  double once;
  // Timers run down while the answer is delivered: a second either way is the same payment.
  double slack;
};

enum class Answer { Finished, Skipped, Failed, TwoInOneFrame };
const char* AnswerName(Answer a) {
  switch (a) {
    case Answer::Finished: return "finished";
    case Answer::Skipped: return "skipped";
    case Answer::Failed: return "failed";
    case Answer::TwoInOneFrame: return "twice";
  }
  return "";
}

// The board earns 10 gold a second; an hour away pays 0.6 of what it earned (the extra second
// is the catch-up's, a second after the return).
constexpr double kHourAway = 0.6 * 10 * 3601;

std::string Stands(const std::string& list) {
  return "set Stage1StandState string {\"StandStateList\":[" + list + "]}\n";
}
constexpr const char* kSpecialBox = "{\"State\":1,\"BoxType\":2,\"Level\":1}";
constexpr const char* kEmpty = "{\"State\":0,\"BoxType\":0,\"Level\":0}";

class AdvertOffer : public testsupport::ScriptFixture {
 public:
  using ScriptFixture::Do;
  using ScriptFixture::Dump;
  using ScriptFixture::Game;
  int Shows() { return Sum(&platform::AdNetworkStatus::shows); }
  int Completed() { return Sum(&platform::AdNetworkStatus::completed); }
  // Runs frames until every advert asked for has been answered to its caller.
  void UntilAnswered() {
    auto* ads = monetization::AdsManager::Instance();
    for (int i = 0; i < 60 * 20 && ads->PendingRequests() > 0; ++i) Do("frames 1\n");
    ASSERT_EQ(ads->PendingRequests(), 0u) << "an advert was never answered";
  }
  // Lets the simulated networks load (two seconds after they start) so that an advert can
  // really play, be skipped or fail, rather than none being there to show.
  void UntilAdvertsLoaded() {
    auto* control = platform::Services::Get<platform::IAdNetworkControl>();
    auto loaded = [&] {
      int n = 0;
      for (auto& name : control->Networks()) n += control->Status(name)->rewardedLoaded;
      return n;
    };
    for (int i = 0; i < 20 && loaded() < 2; ++i) Do("seconds 0.5\n");
    ASSERT_GE(loaded(), 2) << "the advert networks never loaded";
  }
  void OpenBoosts() { Do("click HUD/BottomRightGroup/ButtonDoubleMoney\n"); }
  // The balloon's offer on screen, made to be `perk` (its perk is drawn at random).
  void OfferPerk(int perk) {
    auto& offer = *Game().Popups()->PopupRandomRewards;
    for (int i = 0; i < 50 && (!offer.IsShow() || offer.CurrentIdx != perk); ++i) {
      offer.ClosePageNoSound();
      offer.Show();
    }
    ASSERT_EQ(offer.CurrentIdx, perk);
  }
  int GoldenBoxes() {
    int n = 0;
    for (auto* s : Game().Board()->CatStandList)
      if (auto* b = board::CatObjectGroup::BoxOn(s); b && b->BoxType() == board::EBoxType::GoldenGift) ++n;
    return n;
  }
  // Pets of the slot box's better level, and whatever else the first stand holds beside one.
  double BetterPets() {
    auto board = Dump()["board"];
    double n = 0;
    for (auto& s : board)
      for (auto& h : s["held"]) n += h["content"] == "pet" && h["level"] == betterLevel;
    if (board[0]["held"].size() > 1) n += 100;  // a box left under the pet
    return n;
  }
  double Gold() { return Game().Wallet()->Money(); }

  int betterLevel = 0;

 private:
  int Sum(int platform::AdNetworkStatus::*field) {
    auto* control = platform::Services::Get<platform::IAdNetworkControl>();
    int n = 0;
    for (auto& name : control->Networks()) n += (*control->Status(name)).*field;
    return n;
  }
};

const std::string kBoostRow = "Popups/PopupUpgradeBoosts/Main/";

std::vector<Offer> Offers() {
  return {
      {"DoubleMoney", "", [](AdvertOffer& t) { t.OpenBoosts(); }, kBoostRow + "RowDoubleMoney/ButtonAds",
       [](AdvertOffer&) { return double(PlayerPrefsManager::DoubleMoneyTime()); }, 7200, 1},
      {"SpeedUp", "", [](AdvertOffer& t) { t.OpenBoosts(); }, kBoostRow + "RowSpeedUp/ButtonAds",
       [](AdvertOffer&) { return double(PerksManager::SpeedUpTimer().TimeLeftSeconds()); }, 7200, 1},
      {"OpenAllBoxes", "", [](AdvertOffer& t) { t.OpenBoosts(); }, kBoostRow + "RowOpenAllBoxes/ButtonAds",
       [](AdvertOffer&) { return double(PerksManager::TapOpenAllBoxTimer().TimeLeftSeconds()); }, 120, 1},
      {"TapAutoMerge", "", [](AdvertOffer& t) { t.OpenBoosts(); }, kBoostRow + "RowTapAutoMerge/ButtonAds",
       [](AdvertOffer&) { return double(PerksManager::TapMergePetTimer().TimeLeftSeconds()); }, 120, 1},
      {"BalloonSpeedUp", "set Stage1MaxLevel int 5\n", [](AdvertOffer& t) { t.OfferPerk(0); },
       "Popups/PopupRandomRewards/Main/ButtonAds",
       [](AdvertOffer&) {
         // The 4x factor only counts with its minute running.
         return PerksManager::SpeedUpTimer4X().TimeLeftSeconds() * PerksManager::SpeedUpMultiplyTimesAdd() / 4.0;
       },
       60, 1},
      {"BalloonGoldenGift", "set Stage1MaxLevel int 5\n", [](AdvertOffer& t) { t.OfferPerk(1); },
       "Popups/PopupRandomRewards/Main/ButtonAds", [](AdvertOffer& t) { return double(t.GoldenBoxes()); }, 2, 0},
      {"WelcomeBackTwice", "",
       [](AdvertOffer& t) {
         t.Do("pause\nclock +3600\n");
         PlayerPrefsManager::SetMoneyEarn(10);
         t.Do("resume\nseconds 2\n");
         ASSERT_TRUE(t.Dump()["ui"]["Popups/PopupBackEarn"]["shown"].get<bool>());
       },
       "Popups/PopupBackEarn/Main/ButtonWatch", [](AdvertOffer& t) { return t.Gold(); }, kHourAway, 1e-6},
      {"FreeGiftSooner", "set Stage1MaxLevel int 5\nset Stage1Level int 3\n",
       [](AdvertOffer& t) {
         // The gift taken: the next one is ten minutes away.
         t.Do("click HUD/ButtonShop\nclick Popups/PopupShop/Main/Scroll/Content/Gift/ButtonGift\n");
         ASSERT_GE(PlayerPrefsManager::FreeGiftTime(), 599);
       },
       "Popups/PopupShop/Main/Scroll/Content/Gift/ButtonSpeedUp",
       // The wait runs down on the game clock while the advert plays: what is taken off is
       // what it lost beyond the seconds that passed.
       [](AdvertOffer&) { return -double(PlayerPrefsManager::FreeGiftTime()) - platform::Services::GameTime().Time(); },
       300, 1.5},
      {"SlotBoxUpgrade", Stands(std::string(kSpecialBox) + "," + kEmpty),
       [](AdvertOffer& t) {
         t.Do("tap-box 0\nseconds 1\n");
         auto& slot = *ui::PopupManager::Instance()->PopupSlotBoxScript;
         ASSERT_TRUE(slot.Choosing());
         ASSERT_NE(slot.Level2, slot.Level);
         t.betterLevel = slot.Level2;
       },
       "Popups/PopupSlotBox/Main/ButtonUpgrade", [](AdvertOffer& t) { return t.BetterPets(); }, 1, 0},
  };
}

struct Case {
  Offer offer;
  Answer answer;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.offer.name << " " << AnswerName(c.answer); }

class AdvertPays : public AdvertOffer, public ::testing::WithParamInterface<Case> {};

TEST_P(AdvertPays, AsMuchAsTheAdvertEarned) {
  const Offer& o = GetParam().offer;
  const Answer a = GetParam().answer;
  platform::SimAdNetworks::Install();
  // No pets: the only gold that comes in is what an offer pays.
  Do("clock 2026-01-01T00:00:00Z\nseed 5\nset IsFinishTutorial int 1\nset Stage1Diamond int 30\n" + o.saved +
     "start\n");
  UntilAdvertsLoaded();
  o.open(*this);
  if (HasFatalFailure()) return;
  const double before = o.paid(*this);
  const int shows = Shows(), completed = Completed();
  const std::string outcome = a == Answer::TwoInOneFrame ? "finished" : AnswerName(a);
  Do("ads outcome " + outcome + "\nclick " + o.button + "\n");
  // The second ask in the same frame, refused or not: either way it must not pay again.
  if (a == Answer::TwoInOneFrame) Do("try click " + o.button + "\n");
  UntilAnswered();
  const double got = o.paid(*this) - before;

  // The advert did what was asked of it: played out, closed halfway, or could not be shown.
  EXPECT_EQ(Shows() - shows, a == Answer::Failed ? 0 : 1);
  EXPECT_EQ(Completed() - completed, a == Answer::Finished || a == Answer::TwoInOneFrame ? 1 : 0);

  const double expected = a == Answer::Finished || a == Answer::TwoInOneFrame ? o.once : 0;
  EXPECT_NEAR(got, expected, o.slack) << "paid " << got << " where " << expected << " was due";
  // Long past the advert and the mediation's time-out: nothing more comes.
  Do("seconds 100\n");
  if (o.slack < 1) {
    EXPECT_NEAR(o.paid(*this) - before, expected, o.slack);
  }
}

std::vector<Case> Cases() {
  std::vector<Case> all;
  for (auto& o : Offers())
    for (auto a : {Answer::Finished, Answer::Skipped, Answer::Failed, Answer::TwoInOneFrame}) all.push_back({o, a});
  return all;
}

INSTANTIATE_TEST_SUITE_P(EveryOffer, AdvertPays, ::testing::ValuesIn(Cases()), [](const auto& info) {
  return std::string(info.param.offer.name) + "_" + AnswerName(info.param.answer);
});

}  // namespace
