// Each network adapter over its simulated SDK: what it reports for every way an advert can
// end, its reloading, and its settings.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "monetization/AdsScriptAdMobAds.h"
#include "monetization/AdsScriptAppLovinAds.h"
#include "monetization/AdsScriptChartboostAds.h"
#include "monetization/AdsScriptTapjoyAds.h"
#include "monetization/AdsScriptVendorAds.h"
#include "monetization/AdsSettings.h"
#include "platform/Log.h"
#include "platform/RemoteSettings.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sim/MemoryRemoteConfig.h"
#include "platform/sim/SimAdNetworks.h"
#include "platform/sim/SimTrackers.h"

using monetization::AdShowOptions;
using monetization::AdShowResult;
using monetization::AdsScript;
using platform::AdPlayOutcome;

namespace {

// Installs a remote configuration and a set of simulated networks before an adapter exists,
// because adapters read both while they start. Time passes only when a test runs it through the
// runner, so waiting for a load or for an advert's end costs no real time.
class Adapters : public ::testing::Test {
 protected:
  void SetUp() override {
    remote = std::make_shared<platform::MemoryRemoteConfig>();
    platform::RemoteSettings::Install(remote);
    networks = platform::SimAdNetworks::Install();
  }
  // Whatever the adapter should meet at start (settings, load times, failures) must be in place
  // before this call, since it initialises the SDK and runs three simulated seconds at once. The
  // component belongs to its scene object, so tests remove it by destroying that object.
  template <typename T>
  T* Start() {
    auto* a = scene.CreateObject("Adapter")->AddComponent<T>();
    a->InitSDKEx();
    run.Seconds(3);  // connected and loaded
    return a;
  }
  // Shows one advert and runs the clock for the given simulated seconds. An empty result means
  // that no report came in that time, which several tests expect; it is not the same as Failed.
  std::optional<AdShowResult> Play(AdsScript* a, bool rewarded, double seconds = 10) {
    std::optional<AdShowResult> got;
    int calls = 0;
    AdShowOptions o{[&](AdShowResult r) {
      got = r;
      ++calls;
    }};
    if (rewarded)
      a->ShowRewardedVideo(std::move(o));
    else
      a->ShowInterstitialAds(std::move(o));
    run.Seconds(seconds);
    EXPECT_LE(calls, 1) << "an adapter reports a show at most once";
    return got;
  }

  platform::Scene scene{1};
  // Built from the scene, so it has to stay declared after it.
  platform::HeadlessRunner run{scene, 60};
  std::shared_ptr<platform::MemoryRemoteConfig> remote;
  std::shared_ptr<platform::SimAdNetworks> networks;
};

// The parameter does two jobs: it picks the adapter class and it is the key under which the
// simulated networks are configured and queried.
class EveryNetwork : public Adapters, public ::testing::WithParamInterface<const char*> {
 protected:
  AdsScript* StartIt() {
    const std::string n = GetParam();
    if (n == "AdMob") return Start<monetization::AdsScriptAdMobAds>();
    if (n == "AppLovin") return Start<monetization::AdsScriptAppLovinAds>();
    if (n == "Tapjoy") return Start<monetization::AdsScriptTapjoyAds>();
    // The last branch takes every name not matched above, so a new entry in the list of networks
    // needs its own branch here or it would quietly test the Vendor adapter again.
    return Start<monetization::AdsScriptVendorAds>();
  }
};

TEST_P(EveryNetwork, ARewardedAdvertCountsOnlyWhenWatchedToTheEnd) {
  struct Case {
    AdPlayOutcome outcome;
    AdShowResult reported;
  };
  // Only Finished may earn the reward. Leaving the app counts as a skip, while a failure keeps its
  // own result so that a caller can tell it from a viewer who gave up.
  const Case cases[] = {{AdPlayOutcome::Finished, AdShowResult::Finished},
                        {AdPlayOutcome::Skipped, AdShowResult::Skipped},
                        {AdPlayOutcome::LeaveApp, AdShowResult::Skipped},
                        {AdPlayOutcome::Failed, AdShowResult::Failed}};
  auto* a = StartIt();
  for (const auto& c : cases) {
    SCOPED_TRACE(platform::AdPlayOutcomeName(c.outcome));
    // A network that served a skipped advert may stay empty (Tapjoy reloads only after a
    // completed video), so each case gets a freshly loaded advert.
    networks->SetOutcome("all", AdPlayOutcome::Finished);
    if (!a->IsReady()) {
      scene.Destroy(&a->gameObject());
      // The new set replaces the old one, and the fixture's pointer must follow it; otherwise the
      // outcome set below would go to networks that the new adapter does not use.
      networks = platform::SimAdNetworks::Install();
      a = StartIt();
    }
    ASSERT_TRUE(a->IsReady());
    // Set after the advert has loaded, so the outcome is applied when the advert plays, not when
    // it is fetched.
    networks->SetOutcome(GetParam(), c.outcome);
    EXPECT_EQ(Play(a, true), c.reported);
    // Nothing may stay held after a report, whatever the outcome, or the next case would start
    // with an old show still waiting.
    EXPECT_FALSE(a->DebugStatus().showPending);
  }
}

TEST_P(EveryNetwork, AWatchedAdvertIsFollowedByAFreshOne) {
  auto* a = StartIt();
  ASSERT_EQ(Play(a, true), AdShowResult::Finished);
  EXPECT_TRUE(a->IsReady());
  EXPECT_EQ(Play(a, true), AdShowResult::Finished);
  // The network's own count of completed plays confirms that both results came from real shows and
  // not from one advert reported twice.
  EXPECT_EQ(networks->Status(GetParam())->completed, 2);
}

TEST_P(EveryNetwork, AShowAskedBeforeTheAdvertLoadedWaitsForIt) {
  // The load outlasts Start (3 s) and the first Play (5 s): after 8 of 20 seconds there is still
  // no advert. The second Play runs on to 38 seconds, so the advert loads and is watched within
  // it.
  networks->SetLoadSeconds(GetParam(), 20);
  auto* a = StartIt();
  EXPECT_FALSE(a->IsReady());
  EXPECT_EQ(Play(a, true, 5), std::nullopt);
  EXPECT_EQ(Play(a, true, 30), AdShowResult::Finished);
}

INSTANTIATE_TEST_SUITE_P(Networks, EveryNetwork, ::testing::Values("AdMob", "AppLovin", "Tapjoy", "Vendor"));

TEST_F(Adapters, InterstitialsReportAsEachNetworkDoes) {
  networks->SetOutcome("all", AdPlayOutcome::Skipped);
  // AdMob reports any closed interstitial as watched; AppLovin never reports one.
  EXPECT_EQ(Play(Start<monetization::AdsScriptAdMobAds>(), false), AdShowResult::Finished);
  EXPECT_EQ(Play(Start<monetization::AdsScriptAppLovinAds>(), false), std::nullopt);
  auto* tapjoy = Start<monetization::AdsScriptTapjoyAds>();
  EXPECT_EQ(Play(tapjoy, false), AdShowResult::Skipped);
  EXPECT_EQ(Play(Start<monetization::AdsScriptVendorAds>(), false), AdShowResult::Skipped);
  networks->SetOutcome("all", AdPlayOutcome::Finished);
  // Requests fresh content by hand, so that the second show does not depend on the adapter
  // reloading after a skip. With the outcome now Finished, Tapjoy is seen to tell the two endings
  // apart, which AdMob does not.
  tapjoy->TapjoyInterstitialPlacement->RequestContent();
  run.Seconds(3);
  EXPECT_EQ(Play(tapjoy, false), AdShowResult::Finished);
}

TEST_F(Adapters, LeavingTheAppFromAnAdMobAdvertReportsOnceAndReloadsOnClose) {
  networks->SetOutcome("AdMob", AdPlayOutcome::LeaveApp);
  auto* a = Start<monetization::AdsScriptAdMobAds>();
  // Leaving and the later close are two events of one show; the call count inside Play checks that
  // just one of them is reported.
  EXPECT_EQ(Play(a, true), AdShowResult::Skipped);
  EXPECT_EQ(a->DebugStatus().lastResult, "Skipped");
  EXPECT_TRUE(a->IsReady());  // the close after leaving loaded the next one
}

TEST_F(Adapters, AdMobUsesTheTestUnitsWhenForced) {
  auto settings = std::make_shared<monetization::AdsSettings>();
  // The file maps a network's id to its keys and values. The test unit is present from the start,
  // but without the force switch the real one must be used.
  ASSERT_TRUE(settings->Parse({{"Ads.AdMob",
                                {{"AppIDAndroid", "app-1"},
                                 {"RewardPlacementIDAndroid", "real-reward"},
                                 {"TestRewardPlacementID", "test-reward"}}}},
                              nullptr));
  platform::Services::Install(settings);
  auto* real = Start<monetization::AdsScriptAdMobAds>();
  EXPECT_EQ(networks->AdMob().AppId(), "app-1");
  EXPECT_EQ(networks->AdMob().RewardedUnitId(), "real-reward");
  // Both adapters work on the same simulated AdMob, so the first is shut down before the second
  // sets its unit id there.
  real->UninitSDKEx();

  remote->Set("Admob.ForceTest", true);
  // The settings file also names a test unit, \"test-reward\"; expecting the remote one below
  // shows that the remote value wins when both exist.
  remote->Set("Admob.TestRewardPlacementID", "remote-test-reward");
  remote->Refresh();
  auto* test = Start<monetization::AdsScriptAdMobAds>();
  EXPECT_EQ(test->RewardPlacementID, "remote-test-reward");
  EXPECT_EQ(networks->AdMob().RewardedUnitId(), "remote-test-reward");
}

TEST_F(Adapters, RemoteValuesOverTheSettingsFile) {
  auto settings = std::make_shared<monetization::AdsSettings>();
  // Tapjoy's key is given only in the file and AppLovin's only remotely, so each source is checked
  // on its own.
  ASSERT_TRUE(settings->Parse({{"Ads.Tapjoy", {{"SDKKeyAndroid", "from-file"}}}}, nullptr));
  platform::Services::Install(settings);
  remote->Set("Ads.AppLovin.SDKKey", "from-remote");
  remote->Refresh();
  Start<monetization::AdsScriptTapjoyAds>();
  Start<monetization::AdsScriptAppLovinAds>();
  EXPECT_EQ(networks->Tapjoy().SdkKey(), "from-file");
  EXPECT_EQ(networks->AppLovin().SdkKey(), "from-remote");
}

TEST_F(Adapters, ATapjoyThatCannotConnectStaysUnready) {
  // Has to be set before Start, which is when the connection is tried.
  networks->Tapjoy().Core().Settings().startFails = true;
  auto* a = Start<monetization::AdsScriptTapjoyAds>();
  EXPECT_FALSE(a->IsInited());
  EXPECT_FALSE(a->IsReady());
  EXPECT_EQ(a->AdsStates(), AdsScript::AdsState::NotInitialized);
}

TEST_F(Adapters, NoFillLeavesTheNetworkUnready) {
  networks->SetFill("AdMob", 0);
  auto* a = Start<monetization::AdsScriptAdMobAds>();
  EXPECT_FALSE(a->IsReady());
  // The exact count also shows that neither kind is asked for again within the three seconds that
  // Start runs.
  EXPECT_EQ(networks->Status("AdMob")->noFills, 2);  // the rewarded video and the interstitial
}

TEST_F(Adapters, IdleNetworksNeverOfferAnything) {
  auto* a = Start<monetization::AdsScriptChartboostAds>();
  EXPECT_FALSE(a->IsInited() || a->IsReady() || a->IsInterstitialAdsReady());
  // An idle network gives no answer at all, not even Failed, so a caller that waits for one needs
  // a time limit of its own.
  EXPECT_EQ(Play(a, true), std::nullopt);
}

// Each show reaches the analytics services as the event of its kind, with its network's name.
TEST_P(EveryNetwork, ShowsReachTheTrackersWithTheirNetworkAndValue) {
  // Both trackers are in place before the adapter starts, so their lists hold every call from its
  // first moment.
  auto attribution = std::make_shared<platform::SimAttributionTracker>();
  auto offers = std::make_shared<platform::SimTapjoyTracker>();
  platform::Services::Install<platform::IAttributionTracker>(attribution);
  platform::Services::Install<platform::ITapjoyTracker>(offers);
  auto* a = StartIt();
  const std::string id = a->GetTypeID();
  // The results are ignored on purpose: AppLovin reports no interstitial, yet its show must still
  // be tracked.
  Play(a, true);
  Play(a, false);
  using platform::TrackerCall;
  // A rewarded show is worth 100 and an interstitial 10. Whole lists are compared, so an extra,
  // missing or reordered call fails as well.
  const std::vector<TrackerCall> rich = {
      {"TrackRichEvent", "Ads", {{"action", "ShowRewardedVideo." + id}, {"label", "Value"}, {"Value", "100"}}},
      {"TrackRichEvent", "Ads", {{"action", "ShowInterstitialAds." + id}, {"label", "Value"}, {"Value", "10"}}}};
  // The same two shows in the other service's shape: the value is a field of the event here, not
  // an entry named by the label.
  const std::vector<TrackerCall> tracked = {
      {"TrackEvent",
       "Ads",
       {{"name", "ShowRewardedVideo." + id}, {"parameter1", "Value"}, {"parameter2", ""}, {"value", "100"}}},
      {"TrackEvent",
       "Ads",
       {{"name", "ShowInterstitialAds." + id}, {"parameter1", "Value"}, {"parameter2", ""}, {"value", "10"}}}};
  EXPECT_EQ(attribution->calls, rich);
  EXPECT_EQ(offers->calls, tracked);
  EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Log, "===== [" + id + "]:[Ads] ShowRewardedVideo"));
}

TEST_F(Adapters, SettingsFilesThatCannotBeUsedAreRefusedWhole) {
  // One object goes through all the attempts, so anything left behind by a refused file would show
  // up in the later checks.
  monetization::AdsSettings s;
  std::string why;
  EXPECT_FALSE(s.Parse(nlohmann::json::array(), &why));
  EXPECT_FALSE(s.Parse({{"Ads.Nope", nlohmann::json::object()}}, &why));
  EXPECT_NE(why.find("Ads.Nope"), std::string::npos);
  // The first section is valid and the second holds a number where text is needed; the error in
  // the second must also discard the first.
  EXPECT_FALSE(s.Parse({{"Ads.AdMob", {{"AppIDAndroid", "a"}}}, {"Ads.Tapjoy", {{"SDKKey", 5}}}}, &why));
  EXPECT_EQ(s.Get("Ads.AdMob", "AppIDAndroid"), "");  // nothing kept from a refused file
  // A \"simulation\" section is accepted beside the networks, and its values may be numbers.
  EXPECT_TRUE(s.Parse({{"Ads.AdMob", {{"AppIDAndroid", "a"}}}, {"simulation", {{"seed", 3}}}}, &why));
  EXPECT_EQ(s.Get("Ads.AdMob", "AppIDAndroid"), "a");
}

}  // namespace
