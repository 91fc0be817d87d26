/*
 * Compares the calls that reach the attribution, offer and advert trackers, and the written log,
 * with exact expected values. The fixture registers simulated trackers and an in-memory log with
 * platform::Services; the tests then call OrvAnalytics, or start an AttributionManager in a scene,
 * and read back what was recorded. The fixed clock and the stored first-run time have to be in
 * place before an event is sent, because several events carry the number of days between them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "monetization/VersionUpdate.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/Scene.h"
#include "platform/sim/MemoryRemoteConfig.h"
#include "platform/sim/SimTrackers.h"
#include "platform/RemoteSettings.h"
#include "services/AttributionManager.h"
#include "services/analytics/OrvAnalytics.h"
#include "state/PlayerPrefsManager.h"

using platform::EventParams;
using platform::TrackerCall;
using services::OrvAnalytics;

namespace {

class AnalyticsTest : public ::testing::Test {
 protected:
  // Fresh trackers and a fresh log are installed for each test, so recorded calls start out empty
  // and replace whatever an earlier test installed or removed.
  void SetUp() override {
    attribution = std::make_shared<platform::SimAttributionTracker>();
    tapjoy = std::make_shared<platform::SimTapjoyTracker>();
    applovin = std::make_shared<platform::SimAppLovinTracker>();
    log = std::make_shared<platform::MemoryAnalyticsLog>();
    platform::Services::Install<platform::IAttributionTracker>(attribution);
    platform::Services::Install<platform::ITapjoyTracker>(tapjoy);
    platform::Services::Install<platform::IAppLovinTracker>(applovin);
    platform::Services::Install<platform::IAnalyticsLog>(log);
    // Five days into the game.
    platform::Services::Clock().SetFixed(platform::DateTime(2026, 3, 6, 12, 0, 0));
    // From 1 March 09:00 to 6 March 12:00 is five full days, which is the "5" expected as the pet
    // level's value, the sign-in's label and the purchase's last offer value.
    state::PlayerPrefsManager::SetFirstTimeRunTime(platform::DateTime(2026, 3, 1, 9, 0, 0));
  }
  // Joins the calls tracker by tracker, not in the order they were made. Expected lists must
  // follow the same grouping: the tutorial's two attribution events stand together although the
  // offer network is called between them.
  std::vector<TrackerCall> Sent() const {
    std::vector<TrackerCall> all;
    for (const auto* calls : {&attribution->calls, &tapjoy->calls, &applovin->calls})
      for (const auto& c : *calls) all.push_back(c);
    return all;
  }
  // The fixture shares ownership of these objects with the service registry, so a test can still
  // read their records after a service is removed.
  std::shared_ptr<platform::SimAttributionTracker> attribution;
  std::shared_ptr<platform::SimTapjoyTracker> tapjoy;
  std::shared_ptr<platform::SimAppLovinTracker> applovin;
  std::shared_ptr<platform::MemoryAnalyticsLog> log;
};

TrackerCall Rich(std::string name, EventParams p = {}) { return {"TrackRichEvent", std::move(name), std::move(p)}; }
// Offer events have a fixed shape: parameter2 is always present and empty, and numbers travel as
// text.
TrackerCall Offer(std::string category, std::string name, std::string p1, std::string value) {
  return {"TrackEvent", std::move(category),
          {{"name", std::move(name)}, {"parameter1", std::move(p1)}, {"parameter2", ""}, {"value", std::move(value)}}};
}
TrackerCall Advert(std::string name, EventParams p = {}) { return {"TrackEvent", std::move(name), std::move(p)}; }

struct EventCase {
  const char* what;
  // Held as a function rather than called while the table is built, so that each event goes out
  // only after the previous case's calls are cleared.
  std::function<void()> send;
  std::vector<TrackerCall> sent;  // attribution, then the offer network, then the advert network
};

// The whole call lists are compared, so an extra, missing or reordered call within one tracker
// fails as surely as a wrong value. A rating, for instance, must produce a single attribution
// event and nothing for the other two networks.
TEST_F(AnalyticsTest, EveryEventReachesTheTrackersWithItsExactValues) {
  const EventCase cases[] = {
      {"an event hit", [] { OrvAnalytics::SendEventHit("Game", "Click.FreeGift", "Value", 1, true); },
       {Rich("Game", {{"action", "Click.FreeGift"}, {"label", "Value"}, {"Value", "1"}}),
        Offer("Game", "Click.FreeGift", "Value", "1")}},
      {"a negative value", [] { OrvAnalytics::SendEventHit("Booster", "OfflineAdd", "3", -1, false); },
       {Rich("Booster", {{"action", "OfflineAdd"}, {"label", "3"}, {"Value", "-1"}}),
        Offer("Booster", "OfflineAdd", "3", "-1")}},
      {"the restore button", [] { OrvAnalytics::SendEventHit("IAPRestore", "Click", "Value", 0, false); },
       {Rich("IAPRestore", {{"action", "Click"}, {"label", "Value"}, {"Value", "0"}}),
        Offer("IAPRestore", "Click", "Value", "0")}},
      {"the tutorial finished", [] { OrvAnalytics::SendCompletedTutorial(); },
       {Rich("Tutorial", {{"action", "Completed"}, {"label", ""}, {"Value", "-1"}}),
        Rich("af_tutorial_completion"), Offer("Tutorial", "Completed", "", "-1"), Advert("tutorial")}},
      {"a new pet level", [] { OrvAnalytics::SendCompletedLevel(7); },
       {Rich("Pet", {{"action", "PetLevelUp"}, {"label", "7"}, {"Value", "5"}}), Offer("Pet", "PetLevelUp", "7", "5"),
        Advert("level", {{"level_id", "7"}})}},
      {"the first run", [] { OrvAnalytics::SendRegister(); },
       {{"TrackEvent", "Screen", {{"name", "FirstTimeRun"}, {"parameter1", ""}, {"parameter2", ""}, {"value", "0"}}},
        Advert("registration", {{"username", ""}})}},
      {"a sign-in", [] { OrvAnalytics::SendLogin(); },
       {Rich("LoginGameCenter", {{"action", ""}, {"label", "5"}, {"Value", "1"}}), Offer("LoginGameCenter", "", "5", "1"),
        Advert("login", {{"username", ""}})}},
      {"diamonds spent", [] {
         // SendCostDiamonds takes only the amount and a flag; category, action and label come from
         // this earlier call, which therefore has to come first.
         OrvAnalytics::SetCategoryActLable("CostDiamonds", "BuyPet", "3");
         OrvAnalytics::SendCostDiamonds(12, true);
       },
       {Rich("CostDiamonds", {{"action", "BuyPet"}, {"label", "3"}, {"Value", "12"}}),
        Offer("CostDiamonds", "BuyPet", "3", "12"), Advert("vcpurchase", {{"vcamount", "12"}, {"vcname", "Diamonds"}})}},
      {"a rating", [] { OrvAnalytics::SendRateEvent(); }, {Rich("af_rate")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The trackers keep adding to their lists, so without this each case would also see the calls
    // of those before it.
    for (auto* calls : {&attribution->calls, &tapjoy->calls, &applovin->calls}) calls->clear();
    c.send();
    EXPECT_EQ(Sent(), c.sent);
  }
  // The diamond description stays set after it was used.
  EXPECT_EQ(OrvAnalytics::Category(), "CostDiamonds");
  EXPECT_EQ(OrvAnalytics::Label(), "3");
}

// One purchase fans out to all three trackers. The attribution and advert networks get the full
// 4.99, while the offer network gets 4.99 * 0.7 = 3.493. The prefix "com.Orrindale." is dropped,
// which leaves "Diamond30" as the product name.
TEST_F(AnalyticsTest, APurchaseReportsTheProductWithoutItsPrefixAndSeventyPercentToTheOfferNetwork) {
  // Shows up again below as the offer event's first parameter, "14".
  state::PlayerPrefsManager::SetMaxLevel(14);
  platform::StoreProduct pack;
  pack.id = "com.Orrindale.Diamond30";
  pack.localizedPrice = 4.99;
  pack.isoCurrencyCode = "EUR";
  pack.transactionID = "T-1";
  pack.receipt = "receipt";
  OrvAnalytics::ProcessPurchase(pack);
  ASSERT_EQ(tapjoy->prices.size(), 1u);
  EXPECT_DOUBLE_EQ(tapjoy->prices[0], 4.99 * 0.7);
  EXPECT_EQ(tapjoy->calls[0].name, "Diamond30");
  // The offer network gets a second call for the same purchase: the product as category, then the
  // local version, the highest level and the days since the first run.
  EXPECT_EQ(tapjoy->calls[1], Offer("Diamond30", monetization::VersionUpdate::LocalVersion(), "14", "5"));
  EXPECT_EQ(attribution->calls[1], Rich("af_purchase", {{"af_revenue", "4.99"},
                                                        {"af_content_type", "Consumable"},
                                                        {"af_content_id", "Diamond30"},
                                                        {"af_currency", "EUR"}}));
  EXPECT_EQ(applovin->calls[0], Advert("iap", {{"amount", "4.99"}, {"currency", "EUR"}, {"receipt_data", "receipt"}}));
}

TEST_F(AnalyticsTest, EveryEventIsAlsoWrittenDownAsItWentOut) {
  OrvAnalytics::SendCompletedTutorial();
  // Four records: two for attribution and one for each other network.
  ASSERT_EQ(log->records.size(), 4u);
  const auto& first = log->records[0];
  EXPECT_EQ(first.service, "attribution");
  EXPECT_EQ(first.event, "Tutorial");
  EXPECT_EQ(first.time, platform::DateTime(2026, 3, 6, 12, 0, 0));
  // Unlike Sent(), the log keeps the order of sending. The offer network's record comes directly
  // after the first attribution one, which leaves index 2 for the second attribution event, and
  // the advert network comes last.
  EXPECT_EQ(log->records[1].service, "tapjoy");
  EXPECT_EQ(log->records[3].service, "applovin");
  EXPECT_EQ(log->records[3].event, "tutorial");

  // Without any tracker the record is still kept.
  platform::Services::Remove<platform::IAttributionTracker>();
  // With all three trackers gone, the log is the only place left where the rating can appear.
  platform::Services::Remove<platform::ITapjoyTracker>();
  platform::Services::Remove<platform::IAppLovinTracker>();
  OrvAnalytics::SendRateEvent();
  EXPECT_EQ(log->records.back().event, "af_rate");
}

TEST_F(AnalyticsTest, TheAttributionServiceStartsWithTheInstallationsKeysAndNeverLogsThem) {
  // Settings and the remote debug switch must be in place before the component starts, since the
  // expected calls are made during the single scene step below.
  platform::Settings::Set(services::AttributionManager::IosKeySetting, "IosKeyOfTwentyTwoLtrs");
  platform::Settings::Set(services::AttributionManager::AndroidKeySetting, "android-key-secret");
  platform::Settings::Set(services::AttributionManager::AppIdSetting, "com.Orrindale.PelloHaven");
  platform::RemoteSettings::Install(std::make_shared<platform::MemoryRemoteConfig>(
      nlohmann::json{{services::AttributionManager::DebugSwitch, true}}));
  {
    platform::Scene scene{1};
    scene.CreateObject("AttributionManager")->AddComponent<services::AttributionManager>();
    scene.Step(0);
  }
  // The settings are global, so they are emptied before the checks; the calls already recorded are
  // not affected.
  platform::Settings::Clear();
  // The order counts as well as the values. The iOS key goes to SetDeveloperKey and the Android
  // key to Init, so swapping the two settings would fail here.
  const std::vector<TrackerCall> expected{{"SetDeveloperKey", "IosKeyOfTwentyTwoLtrs", {}},
                                          {"SetIsDebug", "true", {}},
                                          {"SetAppId", "com.Orrindale.PelloHaven", {}},
                                          {"Init", "android-key-secret", {}},
                                          {"GetConversionData", "StartUp", {}}};
  EXPECT_EQ(attribution->calls, expected);
  EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Log, "Attribution debug:true"));
  // A distinctive piece of each key is searched for, so a log line that held only part of a key
  // would be caught too.
  EXPECT_FALSE(platform::Log::Contains(platform::LogLevel::Log, "secret"));
  EXPECT_FALSE(platform::Log::Contains(platform::LogLevel::Log, "TwentyTwo"));
}

}  // namespace
