/*
 * Pins down how player progress is saved and read back through the static PlayerPrefsManager.
 * Tests write through its setters and inspect the raw store, or plant raw values and read them
 * through its getters, so key names, value kinds and text formats are all part of what is checked.
 * Stage-bound keys take their prefix from the active scene, and several defaults come from the
 * clock, which the fixture holds fixed. Events, debug values and the last sound gold amount live
 * in the process rather than in the store, and ResetAll clears them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "state/PlayerPrefsManager.h"

using platform::DateTime;
using platform::Log;
using platform::LogLevel;
using platform::TimeSpan;
using state::AchievementGetStateStruct;
using state::CloudData;
using state::PlayerPrefsManager;
using state::StandStateStruct;

namespace {

const DateTime kNow(2026, 12, 23, 8, 15, 0);

// Gives the tests a fixed clock and direct access to the store beneath the manager, so a value can
// be damaged or examined without passing through a getter or setter.
class PlayerPrefs : public ::testing::Test {
 protected:
  void SetUp() override { platform::Services::Clock().SetFixed(kNow); }
  // The active scene decides the key prefix, so a test that moved to scene 2 would otherwise leave
  // the next one reading Stage2 keys.
  void TearDown() override { platform::SceneManager::SetActiveBuildIndex(1); }
  platform::IKeyValueStore& store = platform::Services::Store();

  // Copies the store into a map sorted by key, so two dumps compare equal whatever order the store
  // lists its entries in. The values keep their kind, so the integer 1 and the text 1 count as
  // different.
  std::map<std::string, platform::StoreValue> Dump() {
    std::map<std::string, platform::StoreValue> out;
    for (auto& e : store.All()) out[e.key] = e.value;
    return out;
  }
};

TEST_F(PlayerPrefs, FreshInstallReadsTheDefaultsAndWritesNothing) {
  EXPECT_EQ(PlayerPrefsManager::Level(), 1);
  EXPECT_EQ(PlayerPrefsManager::Exp(), 0);
  EXPECT_EQ(PlayerPrefsManager::Diamond(), 10);
  EXPECT_EQ(PlayerPrefsManager::Money(), 0.0);
  EXPECT_EQ(PlayerPrefsManager::MinLevel(), 1);
  EXPECT_EQ(PlayerPrefsManager::MaxLevel(), 1);
  EXPECT_EQ(PlayerPrefsManager::SpawnTime(), 10);
  EXPECT_EQ(PlayerPrefsManager::FreeGiftTime(), 0);
  EXPECT_EQ(PlayerPrefsManager::BreadMakerEarnMinutes(), 30);
  EXPECT_EQ(PlayerPrefsManager::BreadMakerEarnRate(), 0.0);
  EXPECT_EQ(PlayerPrefsManager::PreferCameraSize(), 13.0f);
  EXPECT_EQ(PlayerPrefsManager::PreferCameraY(), 0.0f);
  EXPECT_EQ(PlayerPrefsManager::CurrentStage(), 1);
  EXPECT_EQ(PlayerPrefsManager::DoubleMoneyTime(), 0);
  EXPECT_EQ(PlayerPrefsManager::VIPDailyRewarded(), -1);
  EXPECT_EQ(PlayerPrefsManager::DailyRewarded(), 0);
  EXPECT_TRUE(PlayerPrefsManager::Vibrate());
  EXPECT_TRUE(PlayerPrefsManager::IsFirstTimeRun());
  EXPECT_FALSE(PlayerPrefsManager::IsFinishTutorial());
  EXPECT_FALSE(PlayerPrefsManager::IsMuteBGM());
  EXPECT_FALSE(PlayerPrefsManager::IsCachedVIP());
  EXPECT_EQ(PlayerPrefsManager::NowLanguage(), "EN");
  EXPECT_EQ(PlayerPrefsManager::LeaveTime(), kNow);
  EXPECT_EQ(PlayerPrefsManager::CloseTime(), kNow);
  EXPECT_EQ(PlayerPrefsManager::FirstTimeRunTime(), kNow);
  // Without a saved date the last reward counts as taken exactly one day before now.
  EXPECT_EQ(PlayerPrefsManager::DailyRewardDate(), kNow - TimeSpan(1, 0, 0, 0));
  EXPECT_EQ(PlayerPrefsManager::PlayedDays(), 0);
  EXPECT_TRUE(PlayerPrefsManager::StandState().empty());
  EXPECT_TRUE(PlayerPrefsManager::BuyTimes().empty());
  EXPECT_TRUE(PlayerPrefsManager::AchievementGetState().empty());
  EXPECT_TRUE(PlayerPrefsManager::PetRanks().empty());
  // The rank list is still empty here, so the lookup must answer 0 rather than index into it.
  EXPECT_EQ(PlayerPrefsManager::GetPetRank(7), 0);
  // Reading a default must not save it; a stored default would turn a fresh install into one with
  // saved values.
  EXPECT_TRUE(store.All().empty());
  EXPECT_FALSE(Log::Contains(LogLevel::Warning, "Saved value"));
}

TEST_F(PlayerPrefs, StageKeysCarryThePrefixAndGlobalKeysDoNot) {
  EXPECT_EQ(PlayerPrefsManager::NowStageString(), "Stage1");
  PlayerPrefsManager::SetLevel(7);
  PlayerPrefsManager::SetDailyRewardDate(kNow);
  PlayerPrefsManager::SetCurrentStage(4);
  PlayerPrefsManager::SetDailyRewarded(3);
  PlayerPrefsManager::SetVibrate(false);
  EXPECT_EQ(store.GetInt("Stage1Level", 0), 7);
  // Moments are saved as ISO 8601 text in UTC, which does not depend on the language of the
  // device.
  EXPECT_EQ(store.GetString("Stage1DailyRewardDayNew", ""), "2026-12-23T08:15:00Z");
  EXPECT_EQ(store.GetInt("CurrentStage", 0), 4);
  EXPECT_EQ(store.GetInt("DailyRewardedNew", 0), 3);
  EXPECT_EQ(store.GetInt("Vibrate", -1), 0);

  // The prefix follows the active scene, not the saved CurrentStage: that value is 4 here, yet the
  // keys move from Stage1 to Stage2. Level therefore starts again at 1, while the global
  // CurrentStage is still found.
  platform::SceneManager::SetActiveBuildIndex(2);
  EXPECT_EQ(PlayerPrefsManager::NowStageString(), "Stage2");
  EXPECT_EQ(PlayerPrefsManager::Level(), 1);
  EXPECT_EQ(PlayerPrefsManager::CurrentStage(), 4);
  PlayerPrefsManager::SetLevel(3);
  EXPECT_EQ(store.GetInt("Stage2Level", 0), 3);
  // Writing the level of stage 2 must leave the one of stage 1 alone.
  EXPECT_EQ(store.GetInt("Stage1Level", 0), 7);
}

TEST_F(PlayerPrefs, GoldSavedAsAFloatIsFoundAndTheNextWriteStoresText) {
  // The same key may hold a float or text. The getter accepts both, and the setter replaces the
  // float with text, which keeps the full precision of a double.
  store.SetFloat("Stage1Money", 1500.0f);
  EXPECT_EQ(PlayerPrefsManager::Money(), 1500.0);
  PlayerPrefsManager::SetMoney(1600.25);
  EXPECT_EQ(store.GetString("Stage1Money", ""), "1600.25");
  EXPECT_EQ(PlayerPrefsManager::Money(), 1600.25);
  EXPECT_FALSE(Log::Contains(LogLevel::Warning, "Saved value"));
}

TEST_F(PlayerPrefs, SettersWithRulesOfTheirOwn) {
  PlayerPrefsManager::SetDoubleMoneyTime(-30);
  // Negative time is raised to 0 before it is stored. The fallback of -1 tells a stored 0 from a
  // missing key.
  EXPECT_EQ(store.GetInt("DoubleMoneyTime", -1), 0);
  PlayerPrefsManager::SetDoubleMoneyTime(45);
  EXPECT_EQ(PlayerPrefsManager::DoubleMoneyTime(), 45);

  // The setter stores the code as given, but the getter still answers EN, so the two must not be
  // expected to round trip.
  PlayerPrefsManager::SetNowLanguage("DE");
  EXPECT_EQ(store.GetString("NowLanguage", ""), "DE");
  EXPECT_EQ(PlayerPrefsManager::NowLanguage(), "EN");

  // Presence is what counts: even writing "true" records the first run.
  PlayerPrefsManager::SetIsFirstTimeRun(true);
  EXPECT_FALSE(PlayerPrefsManager::IsFirstTimeRun());
}

TEST_F(PlayerPrefs, BoolsReadTrueOnlyForExactlyOne) {
  struct Case {
    int stored;
    bool read;
  };
  // Anything but 1 reads as false, including 2 and -1, so this is not the usual test for non-zero.
  for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
    store.SetInt("Vibrate", c.stored);
    store.SetInt("IsMuteSound", c.stored);
    EXPECT_EQ(PlayerPrefsManager::Vibrate(), c.read) << c.stored;
    EXPECT_EQ(PlayerPrefsManager::IsMuteSound(), c.read) << c.stored;
  }
  // Another kind under the key reads as the default.
  store.SetFloat("Vibrate", 0.0f);
  // Vibrate defaults to true, so a float 0 taken for a number would show up as false here.
  EXPECT_TRUE(PlayerPrefsManager::Vibrate());
  PlayerPrefsManager::SetIsRateUs(true);
  EXPECT_EQ(store.GetInt("IsRateUs", 0), 1);
}

TEST_F(PlayerPrefs, DiamondAndGoldEventsFireAfterTheValueIsStored) {
  std::vector<int> diamondsSeen;
  std::vector<double> goldSeen;
  // The handler reads the value back while the event is running. It sees 25 both as the argument
  // and from the getter only if the setter stores first and raises the event afterwards.
  PlayerPrefsManager::OnDiamondChanged.Subscribe([&](int v) {
    diamondsSeen.push_back(v);
    diamondsSeen.push_back(PlayerPrefsManager::Diamond());
  });
  PlayerPrefsManager::OnMoneyChange.Subscribe([&](double v) {
    goldSeen.push_back(v);
    goldSeen.push_back(PlayerPrefsManager::Money());
  });
  PlayerPrefsManager::SetDiamond(25);
  PlayerPrefsManager::SetMoney(99.5);
  // Two entries also mean that the handler ran just once for the one write.
  EXPECT_EQ(diamondsSeen, (std::vector<int>{25, 25}));
  EXPECT_EQ(goldSeen, (std::vector<double>{99.5, 99.5}));
}

TEST_F(PlayerPrefs, ListsAreStoredAsOneFieldJsonObjects) {
  std::vector<StandStateStruct> stands{{2, 0, 3}, {1, 2, 5}, {0, 0, 0}};
  PlayerPrefsManager::SetStandState(stands);
  // The text is compared exactly, so field names, field order and the compact form are all fixed.
  // The list sits in an object under a name of its own, StandStateList, which differs from the
  // store key.
  EXPECT_EQ(store.GetString("Stage1StandState", ""),
            R"({"StandStateList":[{"State":2,"BoxType":0,"Level":3},{"State":1,"BoxType":2,"Level":5},)"
            R"({"State":0,"BoxType":0,"Level":0}]})");
  EXPECT_EQ(PlayerPrefsManager::StandState(), stands);

  std::vector<AchievementGetStateStruct> tiers{{1, 1, 0, 0}};
  PlayerPrefsManager::SetAchievementGetState(tiers);
  EXPECT_EQ(store.GetString("Stage1AchievementGetState", ""), R"({"GetStateList":[{"Get1":1,"Get2":1,"Get3":0,"Get4":0}]})");
  EXPECT_EQ(PlayerPrefsManager::AchievementGetState(), tiers);

  PlayerPrefsManager::SetBuyTimes({4, 0, 2});
  EXPECT_EQ(store.GetString("Stage1BuyTimes", ""), R"({"BuyTimes":[4,0,2]})");
  EXPECT_EQ(PlayerPrefsManager::BuyTimes(), (std::vector<int32_t>{4, 0, 2}));

  // An empty list is written as an object with an empty array; the key is not removed.
  PlayerPrefsManager::SetPetRanks({});
  EXPECT_EQ(store.GetString("Stage1PetRanks", ""), R"({"PetLevelRank":[]})");
}

TEST_F(PlayerPrefs, AListWithoutItsFieldReadsEmptyAndQuietly) {
  // An absent field and a null field both count as an empty list without a warning. A field of the
  // wrong type is treated as damage instead, as in the test of unreadable texts.
  store.SetString("Stage1StandState", "{}");
  store.SetString("Stage1BuyTimes", R"({"BuyTimes":null})");
  store.SetString("Stage1AchievementGetState", R"({"Other":[1]})");
  EXPECT_TRUE(PlayerPrefsManager::StandState().empty());
  EXPECT_TRUE(PlayerPrefsManager::BuyTimes().empty());
  EXPECT_TRUE(PlayerPrefsManager::AchievementGetState().empty());
  // The whole capture must be empty, so a message at another level would fail this as well.
  EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(PlayerPrefs, PetRanksGrowToFiftyBeforeARankIsSet) {
  // Setting one rank on an empty save creates all 50 entries, with indices 0 to 49, and fills the
  // others with 0.
  PlayerPrefsManager::SetPetRank(3, 2);
  auto ranks = PlayerPrefsManager::PetRanks();
  ASSERT_EQ(ranks.size(), 50u);
  EXPECT_EQ(ranks[3], 2);
  EXPECT_EQ(ranks[0] + ranks[49], 0);
  PlayerPrefsManager::SetPetRank(50, 1);  // no such level: said, and nothing breaks
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "SetPetRank"));
  // The refused write for index 50 must neither grow the list nor change an entry.
  EXPECT_EQ(PlayerPrefsManager::PetRanks(), ranks);
  EXPECT_EQ(PlayerPrefsManager::GetPetRank(3), 0);
}

// Saved texts a phone wrote in its own language still read.
TEST_F(PlayerPrefs, CultureTextsOfOlderSavesStillRead) {
  // The comma is a decimal separator here, so the text reads as 1234.5 and not as 12345.
  store.SetString("Stage1Money", "1234,5");
  // With dots the day comes first; with slashes, as in the next text, the month does. Both name
  // the same moment, since 7:40:05 PM is 19:40:05.
  store.SetString("Stage1LeaveTime", "22.12.2026 19:40:05");
  store.SetString("CloseTime", "12/22/2026 7:40:05 PM");
  EXPECT_EQ(PlayerPrefsManager::Money(), 1234.5);
  EXPECT_EQ(PlayerPrefsManager::LeaveTime(), DateTime(2026, 12, 22, 19, 40, 5));
  EXPECT_EQ(PlayerPrefsManager::CloseTime(), DateTime(2026, 12, 22, 19, 40, 5));
}

TEST_F(PlayerPrefs, UnreadableTextGivesTheDefaultAndOneWarningAndStaysStored) {
  // The read is kept as a function so that it runs after the damaged text is stored and the
  // capture has started.
  struct Case {
    const char* key;
    const char* text;
    std::function<bool()> readsDefault;
  };
  // The texts fail for different reasons: several commas cannot be one decimal separator, 31
  // February does not exist, one JSON text is cut off, and others hold a number, text, bare array
  // or fraction where another type is needed. Dates fall back to a value taken from the clock,
  // lists to empty and amounts to 0.
  const Case cases[] = {
      {"Stage1Money", "abc", [] { return PlayerPrefsManager::Money() == 0.0; }},
      {"Stage1BreadMakerEarnRate", "1,2,3", [] { return PlayerPrefsManager::BreadMakerEarnRate() == 0.0; }},
      {"Stage1LeaveTime", "yesterday", [] { return PlayerPrefsManager::LeaveTime() == kNow; }},
      {"CloseTime", "31/02/2026 10:00:00", [] { return PlayerPrefsManager::CloseTime() == kNow; }},
      {"Stage1DailyRewardDayNew", "", [] { return PlayerPrefsManager::DailyRewardDate() == kNow.AddDays(-1); }},
      {"Stage1StandState", "{\"StandStateList\":[{\"State\":", [] { return PlayerPrefsManager::StandState().empty(); }},
      {"Stage1BuyTimes", R"({"BuyTimes":5})", [] { return PlayerPrefsManager::BuyTimes().empty(); }},
      {"Stage1PetRanks", R"({"PetLevelRank":["x"]})", [] { return PlayerPrefsManager::PetRanks().empty(); }},
      {"Stage1AchievementGetState", R"([{"Get1":1}])", [] { return PlayerPrefsManager::AchievementGetState().empty(); }},
      {"Stage1StandState", R"({"StandStateList":[{"State":1.5}]})", [] { return PlayerPrefsManager::StandState().empty(); }},
  };
  for (const auto& c : cases) {
    // A new capture per case keeps earlier warnings out of the counts; Stage1StandState occurs
    // twice in the table.
    Log::StartCapture();
    store.SetString(c.key, c.text);
    EXPECT_TRUE(c.readsDefault()) << c.key;
    std::string line = std::string("Saved value of ") + c.key + " could not be read: '" + c.text + "'";
    EXPECT_EQ(Log::Count(LogLevel::Warning, line), 1) << line;
    // Together with the count above, this means that the warning is the one and only message of
    // the read.
    EXPECT_EQ(Log::Captured().size(), 1u) << c.key;
    // The damaged text must survive the read. The marker would come back if the getter had deleted
    // the key.
    EXPECT_EQ(store.GetString(c.key, "<gone>"), c.text) << c.key;
  }
}

// Gold a save cannot really hold: it would load into the wallet and be written back for ever.
TEST_F(PlayerPrefs, GoldThatIsNoSoundAmountReadsAsTheLastSoundOneWithOneWarning) {
  // These cover not-a-number, infinities, negative amounts and 1e999, which exceeds the range of a
  // double, in text and partly as a stored float. Each is a function because the same damage is
  // applied twice per round.
  const std::function<void()> hostile[] = {
      [&] { store.SetString("Stage1Money", "nan"); },
      [&] { store.SetString("Stage1Money", "-nan"); },
      [&] { store.SetString("Stage1Money", "inf"); },
      [&] { store.SetString("Stage1Money", "-Infinity"); },
      [&] { store.SetString("Stage1Money", "-5"); },
      [&] { store.SetString("Stage1Money", "-1e300"); },
      [&] { store.SetString("Stage1Money", "1e999"); },
      [&] { store.SetFloat("Stage1Money", std::numeric_limits<float>::quiet_NaN()); },
      [&] { store.SetFloat("Stage1Money", -3.0f); },
  };
  for (std::size_t i = 0; i < std::size(hostile); ++i) {
    SCOPED_TRACE(i);
    // The manager remembers the last sound amount and that it has warned. Without the reset, the
    // second round would read 120 from the round before instead of 0.
    platform::ProcessState::ResetAll();  // a fresh start of the game on this save
    Log::StartCapture();
    hostile[i]();
    EXPECT_EQ(PlayerPrefsManager::Money(), 0.0);
    // The second read gives the same answer, and the count below shows that it does not warn
    // again.
    EXPECT_EQ(PlayerPrefsManager::Money(), 0.0);
    EXPECT_EQ(Log::Count(LogLevel::Warning, "Stage1Money"), 1);
    // Once a sound amount was seen, that is what a damaged value reads as.
    PlayerPrefsManager::SetMoney(120);
    // The damage goes straight into the store, past the setter, so the remembered 120 is the one
    // source left for the amount.
    hostile[i]();
    EXPECT_EQ(PlayerPrefsManager::Money(), 120.0);
    // The count is still 1 after the second damage: there is one warning per start of the game,
    // not one per damaged value.
    EXPECT_EQ(Log::Count(LogLevel::Warning, "Stage1Money"), 1);
  }
}

TEST_F(PlayerPrefs, GoldThatIsNoSoundAmountIsNeverStored) {
  PlayerPrefsManager::SetMoney(75);
  // Not-a-number and infinity are refused and the stored 75 stays, whereas a negative amount is
  // replaced by 0 and does overwrite it.
  PlayerPrefsManager::SetMoney(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(store.GetString("Stage1Money", ""), "75");
  PlayerPrefsManager::SetMoney(std::numeric_limits<double>::infinity());
  EXPECT_EQ(store.GetString("Stage1Money", ""), "75");
  PlayerPrefsManager::SetMoney(-20);
  EXPECT_EQ(store.GetString("Stage1Money", ""), "0");
  // Size alone is no reason to refuse: a huge but finite amount is stored and read back exactly.
  PlayerPrefsManager::SetMoney(1.5e300);
  EXPECT_EQ(PlayerPrefsManager::Money(), 1.5e300);
}

TEST_F(PlayerPrefs, IsNewerComparesLevelHighestPetAndDiamonds) {
  PlayerPrefsManager::SetLevel(5);
  PlayerPrefsManager::SetMaxLevel(12);
  PlayerPrefsManager::SetDiamond(40);
  // Gold is far ahead of the snapshots, which all carry 0, to show that it plays no part in the
  // comparison.
  PlayerPrefsManager::SetMoney(1e9);
  auto snap = [](int level, int maxLevel, int diamond) {
    CloudData d;
    d.Level = level;
    d.MaxLevel = maxLevel;
    d.Diamond = diamond;
    d.Money = 0;
    return d;
  };
  // A snapshot equal in all three values already counts as newer.
  EXPECT_TRUE(PlayerPrefsManager::IsNewer(snap(5, 12, 40)));
  EXPECT_TRUE(PlayerPrefsManager::IsNewer(snap(6, 13, 41)));
  EXPECT_FALSE(PlayerPrefsManager::IsNewer(snap(5, 12, 39)));
  EXPECT_FALSE(PlayerPrefsManager::IsNewer(snap(4, 12, 40)));
  // Each of the three values must be at least the local one: 99 diamonds do not make up for a
  // highest pet of 11 against 12.
  EXPECT_FALSE(PlayerPrefsManager::IsNewer(snap(5, 11, 99)));
}

TEST_F(PlayerPrefs, CloudSnapshotRoundTripRestoresEveryCarriedKeyOnly) {
  PlayerPrefsManager::SetLevel(9);
  PlayerPrefsManager::SetExp(33);
  PlayerPrefsManager::SetMoney(123456.789);
  PlayerPrefsManager::SetMinLevel(3);
  PlayerPrefsManager::SetMaxLevel(14);
  PlayerPrefsManager::SetStandState({{2, 0, 14}, {1, 3, 2}});
  PlayerPrefsManager::SetBuyTimes({5, 1});
  PlayerPrefsManager::SetTapBox(70);
  PlayerPrefsManager::SetBuyCatsTimes(6);
  PlayerPrefsManager::SetOpenBoxTimes(80);
  PlayerPrefsManager::SetFuseTimes(90);
  PlayerPrefsManager::SetAchievementGetState({{1, 0, 0, 0}, {1, 1, 1, 0}});
  PlayerPrefsManager::SetCurrentStage(1);
  PlayerPrefsManager::SetVibrate(false);
  PlayerPrefsManager::SetDiamond(55);
  PlayerPrefsManager::SetSpeedUpX2Times(2);
  PlayerPrefsManager::SetSpeedUpX4Times(1);
  PlayerPrefsManager::SetBackupEarnX2Times(4);
  PlayerPrefsManager::SetBackupEarnX3Times(3);
  PlayerPrefsManager::SetGoldenGiftCount(2);
  PlayerPrefsManager::SetBreadMakerEarnMinutes(120);
  PlayerPrefsManager::SetBuyPetDiscountLevel(7);
  PlayerPrefsManager::SetGlobalMoneyEarnLevel(8);
  PlayerPrefsManager::SetOfflineAddLevel(6);
  PlayerPrefsManager::SetDailyRewarded(5);
  PlayerPrefsManager::SetDailyRewardDate(kNow - TimeSpan(0, 5, 0, 0));
  PlayerPrefsManager::SetIsCachedVIP(true);
  // The double money time and the 2X count below are set so that the restore can be seen to leave
  // them alone.
  PlayerPrefsManager::SetDoubleMoneyTime(600);
  PlayerPrefsManager::SetMoney2XTimes(3);
  // This is the state the restore has to bring back, apart from the exceptions listed further
  // down.
  const auto before = Dump();

  CloudData snap = PlayerPrefsManager::ToCloudData();
  EXPECT_EQ(snap.SaveTime, kNow);
  // The snapshot carries 0 although 600 is stored, so this field must not be used to restore the
  // time.
  EXPECT_EQ(snap.DoubleMoneyTime, 0);
  EXPECT_EQ(snap.Money, 123456.789);
  EXPECT_EQ(snap.StandState.size(), 2u);
  EXPECT_EQ(Dump(), before);  // taking a snapshot writes nothing

  // Play on, then restore the snapshot.
  for (auto& e : store.All())
    if (std::holds_alternative<std::int32_t>(e.value)) store.SetInt(e.key, std::get<std::int32_t>(e.value) + 100);
  // The loop above moved the integers by 100; text values such as gold, lists and dates need
  // changes of their own, or an incomplete restore would go unnoticed.
  PlayerPrefsManager::SetMoney(1);
  PlayerPrefsManager::SetStandState({});
  PlayerPrefsManager::SetBuyTimes({});
  PlayerPrefsManager::SetAchievementGetState({});
  PlayerPrefsManager::SetDailyRewardDate(kNow);
  // Subscribing after the changes above keeps their events out of the counts, which then belong to
  // the restore alone.
  int diamondEvents = 0, moneyEvents = 0;
  PlayerPrefsManager::OnDiamondChanged.Subscribe([&](int) { ++diamondEvents; });
  PlayerPrefsManager::OnMoneyChange.Subscribe([&](double) { ++moneyEvents; });
  PlayerPrefsManager::FromCloudData(snap);

  auto expected = before;
  // The restore does not touch this key or the next one, so they keep the played-on values: 600 +
  // 100 and 3 + 100.
  expected["DoubleMoneyTime"] = 700;
  expected["Stage1Money2XTimes"] = 103;
  // Progress past the first merge has had the first lesson: the restore says so too.
  expected["IsFinishTutorial"] = std::int32_t{1};
  // Comparing whole dumps catches a key that was not restored as well as one written in excess.
  EXPECT_EQ(Dump(), expected);
  EXPECT_EQ(diamondEvents, 1);
  EXPECT_EQ(moneyEvents, 1);
}

TEST_F(PlayerPrefs, VipDiscountWindowAndPlayedDays) {
  // The first read also stores the start, unlike the plain getters. The window is therefore
  // anchored at that first read.
  EXPECT_EQ(PlayerPrefsManager::VIPDiscountStartTime(), kNow);
  EXPECT_EQ(store.GetString("Stage1VIPDiscountStartTime", ""), "2026-12-23T08:15:00Z");
  EXPECT_FALSE(PlayerPrefsManager::VIPDiscountTimeOver());
  // The window lasts three days: one second before that it is still open, and at exactly three
  // days it is over.
  platform::Services::Clock().Advance(TimeSpan(2, 23, 59, 59));
  EXPECT_FALSE(PlayerPrefsManager::VIPDiscountTimeOver());
  EXPECT_EQ(PlayerPrefsManager::VIPDiscountStartTime(), kNow);  // stored once, not moved
  platform::Services::Clock().Advance(TimeSpan(0, 0, 0, 1));
  EXPECT_TRUE(PlayerPrefsManager::VIPDiscountTimeOver());

  // Days are counted whole, so 2 days and 23 hours give 2.
  PlayerPrefsManager::SetFirstTimeRunTime(platform::Services::Clock().UtcNow() - TimeSpan(2, 23, 0, 0));
  EXPECT_EQ(PlayerPrefsManager::PlayedDays(), 2);
}

TEST_F(PlayerPrefs, VipTodayFollowsTheDebugOverride) {
  EXPECT_EQ(PlayerPrefsManager::VIPToday(), kNow);  // first use of the class
  platform::Services::Clock().Advance(TimeSpan(1, 0, 0, 0));
  EXPECT_EQ(PlayerPrefsManager::VIPToday(), kNow.AddDays(1));
  PlayerPrefsManager::Set_debugVIP(true);
  // With the override on, the answer is the moment kept since the first use, not the clock, which
  // is a day further by now. The first read must therefore come before the clock moves.
  EXPECT_EQ(PlayerPrefsManager::VIPToday(), kNow);
  PlayerPrefsManager::Set_debugVIPToday(kNow.AddDays(10));
  EXPECT_EQ(PlayerPrefsManager::VIPToday(), kNow.AddDays(10));
}

TEST_F(PlayerPrefs, ResetAllWipesTheProcessWideMembers) {
  PlayerPrefsManager::SetIsSetValue(true);
  PlayerPrefsManager::SetIsRunTutorial(true);
  PlayerPrefsManager::SetMoneyEarn(42.5);
  PlayerPrefsManager::Set_debugVIP(true);
  int calls = 0;
  PlayerPrefsManager::OnDiamondChanged.Subscribe([&](int) { ++calls; });
  PlayerPrefsManager::OnMoneyChange.Subscribe([&](double) { ++calls; });
  // This read fixes the debug day at the present moment, so the check after the reset can tell a
  // new value from a kept one.
  EXPECT_EQ(PlayerPrefsManager::_debugVIPToday(), kNow);

  platform::ProcessState::ResetAll();
  // The clock moves after the reset and before the next read. The later value expected below shows
  // that the day is taken anew at first use, not during the reset.
  platform::Services::Clock().Advance(TimeSpan(0, 1, 0, 0));

  EXPECT_FALSE(PlayerPrefsManager::IsSetValue());
  EXPECT_FALSE(PlayerPrefsManager::IsRunTutorial());
  EXPECT_EQ(PlayerPrefsManager::MoneyEarn(), 0.0);
  EXPECT_FALSE(PlayerPrefsManager::_debugVIP());
  EXPECT_EQ(PlayerPrefsManager::_debugVIPToday(), kNow + TimeSpan(0, 1, 0, 0));
  EXPECT_EQ(PlayerPrefsManager::OnDiamondChanged.Count() + PlayerPrefsManager::OnMoneyChange.Count(), 0u);
  // Both setters would raise their events here; the count stays 0 because the reset removed the
  // handlers.
  PlayerPrefsManager::SetDiamond(1);
  PlayerPrefsManager::SetMoney(1);
  EXPECT_EQ(calls, 0);
}

}  // namespace
