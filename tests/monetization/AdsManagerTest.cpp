// The mediation: rotation and fallbacks, answers that come on a later frame to the request
// that asked, the time-out, and the begin/end events around every request.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "monetization/AdsManager.h"
#include "monetization/VersionUpdate.h"
#include "platform/AppWindow.h"
#include "platform/Log.h"
#include "platform/RemoteSettings.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sim/MemoryRemoteConfig.h"
#include "platform/sim/SimDialogService.h"
#include "platform/sim/SimUrlOpener.h"
#include "ui/PopupManager.h"
#include "ui/kit/PopupCommonTips.h"

using monetization::AdShowOptions;
using monetization::AdShowResult;
using monetization::AdsManager;

namespace {

// An adapter whose readiness the test sets; it keeps what it was asked to show and can
// answer at once (as a synchronous SDK would) or when the test says.
class FakeAds : public monetization::AdsScript {
 public:
  std::string id = "Ads.Fake";
  bool ready = false, interstitialReady = false;
  // Left empty, the adapter stays silent until the test calls Answer, which is how late and
  // missing answers are staged.
  std::optional<AdShowResult> answerAtOnce;
  std::vector<std::string> shown;  // "rewarded" / "interstitial", in order

  std::string GetTypeID() const override { return id; }
  void InitSDK() override {}
  void UninitSDK() override {}
  // Always true, so the choice between providers depends on the two ready flags and the remote
  // values alone.
  bool IsInited() override { return true; }
  bool IsReady() override { return ready; }
  bool IsInterstitialAdsReady() override { return interstitialReady; }
  void ShowRewardedVideo(AdShowOptions o) override { Take("rewarded", std::move(o)); }
  void ShowInterstitialAds(AdShowOptions o) override { Take("interstitial", std::move(o)); }
  void Answer(AdShowResult r) { Report(r); }
  // The network reporting once more, after it already answered.
  void AnswerAgain(AdShowResult r, AdShowOptions& kept) { kept.resultCallback(r); }
  // A copy of the options from the newest show. It lets a test call the callback again after the
  // adapter itself has answered and let go of it.
  AdShowOptions last;

 private:
  // Hold must come before Report: Report is given just a result, so it can answer nothing but the
  // options already held.
  void Take(const char* what, AdShowOptions o) {
    shown.push_back(what);
    last = o;
    Hold(o);
    if (answerAtOnce) Report(*answerAtOnce);
  }
};

// Builds an AdsManager with a real tips popup and no providers; each test adds the fakes it needs.
// Begin, result and end go into one list, so tests can check their order as well as their number.
class Mediation : public ::testing::Test {
 protected:
  void SetUp() override {
    remote = std::make_shared<platform::MemoryRemoteConfig>();
    platform::RemoteSettings::Install(remote);
    auto* tipsObj = scene.CreateObject("Tips");
    scene.CreateObject("Main", tipsObj);
    tips = tipsObj->AddComponent<ui::PopupCommonTips>();
    auto* pm = scene.CreateObject("PopupManager")->AddComponent<ui::PopupManager>();
    pm->PopupCommonTips = tips;
    ads = scene.CreateObject("AdsManager")->AddComponent<AdsManager>();
    begins = AdsManager::OnShowAdsBegin.Subscribe([this] { events.push_back("begin"); });
    ends = AdsManager::OnShowAdsEnd.Subscribe([this] { events.push_back("end"); });
  }
  // The two events are static and outlive the fixture. Without this, later tests would call
  // lambdas that point to a destroyed object.
  void TearDown() override {
    AdsManager::OnShowAdsBegin.Unsubscribe(begins);
    AdsManager::OnShowAdsEnd.Unsubscribe(ends);
  }
  // The order of these calls matters: a provider's place in the list is the index that the
  // rotation counts over.
  FakeAds* Add(const std::string& id, bool ready = false) {
    auto* a = scene.CreateObject(id)->AddComponent<FakeAds>();
    a->id = id;
    a->ready = ready;
    ads->AdsProvider.push_back(a);
    return a;
  }
  // Set alone leaves the value unseen; the refresh makes it visible to the code under test.
  void Remote(const std::string& key, nlohmann::json v) {
    remote->Set(key, std::move(v));
    remote->Refresh();
  }
  // A request whose answers land in `results` (and in the event list, as "result").
  AdShowOptions Asking() {
    return AdShowOptions{[this](AdShowResult r) {
      results.push_back(r);
      events.push_back("result");
    }};
  }

  platform::Scene scene{1};
  platform::HeadlessRunner run{scene, 60};
  std::shared_ptr<platform::MemoryRemoteConfig> remote;
  ui::PopupCommonTips* tips = nullptr;
  AdsManager* ads = nullptr;
  std::vector<AdShowResult> results;
  std::vector<std::string> events;
  platform::Event<>::Token begins = 0, ends = 0;
};

TEST_F(Mediation, RotationPicksFromTheCounterAndFallsBackInOrder) {
  struct Case {
    const char* what;
    std::vector<bool> ready;  // four providers
    const char* defaultProvider;
    // For -1 no index matches, so the loop below then demands that all four stayed unasked.
    int served;  // index that was asked, -1 for none
  };
  // The counter starts at 5 with four providers, and 5 % 4 = 1, so index 1 is the rotation's pick.
  // When it is not ready, the search starts from the front of the list: index 0 is served, not
  // index 2. The named default is asked even though it is not ready.
  const Case cases[] = {
      {"the rotation's own pick", {true, true, true, true}, "", 1},
      {"the first ready one", {true, false, true, true}, "", 0},
      {"the default, ready or not", {false, false, false, false}, "Ads.P3", 3},
      {"nobody", {false, false, false, false}, "", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Fakes from the previous row stay in the scene, but once off the list they can no longer be
    // chosen.
    ads->AdsProvider.clear();
    std::vector<FakeAds*> p;
    for (int i = 0; i < 4; ++i) p.push_back(Add("Ads.P" + std::to_string(i), c.ready[i]));
    Remote("DefaultAdsProvider", c.defaultProvider);
    ads->AutoSwitchAdsCount = 5;
    ads->ShowAds(Asking());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(p[i]->shown.size(), i == c.served ? 1u : 0u) << "provider " << i;
    // The counter moves on by one for every request, even in the row where nobody is served.
    EXPECT_EQ(ads->AutoSwitchAdsCount, 6);
  }
}

TEST_F(Mediation, ASwitchedOffNetworkIsOnlyEverTheDefault) {
  auto* off = Add("Ads.Off", true);
  auto* on = Add("Ads.On", true);
  Remote("Ads.Off", false);
  ads->ShowAds(Asking());  // the counter points at the switched-off one
  EXPECT_TRUE(off->shown.empty());
  EXPECT_EQ(on->shown.size(), 1u);
  // The counter is now 1 and points at the provider that has just become unready. The switched-off
  // one is still passed over by the rotation and is reached because it is named as the default.
  on->ready = false;
  Remote("DefaultAdsProvider", "Ads.Off");
  ads->ShowAds(Asking());
  EXPECT_EQ(off->shown.size(), 1u);
}

TEST_F(Mediation, NoAdvertAnswersFailedOnALaterFrameThenTheEndThenTheNotice) {
  Add("Ads.A");
  ads->ShowAds(Asking());
  // Never inside the call: a caller that asks again on Failed must not recurse.
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(events, (std::vector<std::string>{"begin"}));
  EXPECT_FALSE(tips->IsShow());
  // One frame is enough for all three steps: the result, the end event and then the notice.
  run.Frames(1);
  EXPECT_EQ(results, std::vector<AdShowResult>{AdShowResult::Failed});
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "result", "end"}));
  EXPECT_TRUE(tips->IsShow());
  EXPECT_EQ(tips->Title, "Opps");
  EXPECT_EQ(tips->Detail, "Seems Ads not ready, please retry after a while or check your network connect.");
  EXPECT_EQ(ads->AutoSwitchAdsCount, 1);
}

TEST_F(Mediation, ACallerThatRetriesOnFailureAsksOncePerFrame) {
  Add("Ads.A");
  int asked = 0;
  // Held in a std::function so that the callback can call it by reference; it must live as long as
  // frames are run.
  std::function<void()> ask = [&] {
    ++asked;
    ads->ShowAds(AdShowOptions{[&](AdShowResult r) {
      if (r == AdShowResult::Failed) ask();
    }});
  };
  ask();
  run.Frames(100);
  // One direct call plus one retry in each of the 100 frames. A retry made while answers are being
  // delivered has to wait for the next frame, or the loop would never leave the first one.
  EXPECT_EQ(asked, 101);
  // The request from the last retry is still waiting; the answered ones have all been removed.
  EXPECT_EQ(ads->PendingRequests(), 1u);
}

TEST_F(Mediation, AnEmptyListFailsWithTheNotice) {
  ads->ShowAds(Asking());
  ads->ShowInterstitialAds(Asking());
  run.Frames(1);
  // Both kinds of request fail in the same frame, and each one still raises its own end event.
  EXPECT_EQ(results, (std::vector<AdShowResult>{AdShowResult::Failed, AdShowResult::Failed}));
  EXPECT_EQ(std::count(events.begin(), events.end(), "end"), 2);
  EXPECT_TRUE(tips->IsShow());
}

TEST_F(Mediation, AnAdapterThatAnswersInsideTheShowIsHeardNextFrame) {
  auto* a = Add("Ads.A", true);
  a->answerAtOnce = AdShowResult::Finished;
  ads->ShowAds(Asking());
  // The adapter has already reported by now, but the caller must not hear it inside its own call.
  EXPECT_TRUE(results.empty());
  run.Frames(1);
  EXPECT_EQ(results, std::vector<AdShowResult>{AdShowResult::Finished});
}

TEST_F(Mediation, EachRequestHearsItsOwnResultOnce) {
  auto* a = Add("Ads.A", true);
  auto* b = Add("Ads.B", true);
  std::vector<std::string> heard;
  ads->ShowAds(AdShowOptions{
      [&](AdShowResult r) { heard.push_back(std::string("first ") + monetization::AdShowResultName(r)); }});
  ads->ShowAds(AdShowOptions{
      [&](AdShowResult r) { heard.push_back(std::string("second ") + monetization::AdShowResultName(r)); }});
  // The counter goes from 0 to 1 between the requests, so the first goes to A and the second to B.
  ASSERT_EQ(a->shown.size(), 1u);
  ASSERT_EQ(b->shown.size(), 1u);
  // These are the options that the manager handed to the adapter, not the caller's own, so calling
  // them again goes through the manager's check for repeated answers. The copy is taken before A
  // answers.
  AdShowOptions firstRelay = a->last;
  b->Answer(AdShowResult::Finished);  // the newer request answers first
  run.Frames(1);
  // A network reporting twice in one frame: the first answer is the one heard.
  a->Answer(AdShowResult::Skipped);
  a->AnswerAgain(AdShowResult::Finished, firstRelay);
  run.Frames(1);
  a->AnswerAgain(AdShowResult::Finished, firstRelay);  // and once more, after it was heard
  run.Frames(1);
  // Results arrive in the order of the answers, not of the requests, and the extra reports leave
  // no trace.
  EXPECT_EQ(heard, (std::vector<std::string>{"second Finished", "first Skipped"}));
  EXPECT_EQ(std::count(events.begin(), events.end(), "end"), 2);
}

TEST_F(Mediation, ANetworkThatNeverAnswersEndsAsSkippedAtTheTimeOut) {
  auto* a = Add("Ads.A", true);
  ads->ShowAds(Asking());
  // Stops one second short of the limit, then runs two more, so the answer has to fall inside that
  // small window.
  run.Seconds(ads->ShowTimeoutSeconds - 1);
  EXPECT_TRUE(results.empty());
  run.Seconds(2);
  // Time-out counts as a skip, so it pays no reward but does not look like a missing advert
  // either.
  EXPECT_EQ(results, std::vector<AdShowResult>{AdShowResult::Skipped});
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "result", "end"}));
  // The adapter still holds its options and does report, but the request is closed: there is no
  // second result and no second end event.
  a->Answer(AdShowResult::Finished);  // too late: it pays nobody
  run.Frames(2);
  EXPECT_EQ(results.size(), 1u);
  EXPECT_EQ(std::count(events.begin(), events.end(), "end"), 1);
}

TEST_F(Mediation, TheDefaultInterstitialStandsInForTheRewardedAdvert) {
  auto* a = Add("Ads.AdMob");
  Remote("DefaultInterstitialAdsProvider", "Ads.AdMob");
  // The fake is ready for neither kind, so the default interstitial is asked without checking its
  // readiness. Its Finished then counts as the answer to the rewarded request, and no notice is
  // shown.
  ads->ShowAds(Asking());
  ASSERT_EQ(a->shown, std::vector<std::string>{"interstitial"});
  a->Answer(AdShowResult::Finished);
  run.Frames(1);
  EXPECT_EQ(results, std::vector<AdShowResult>{AdShowResult::Finished});
  EXPECT_FALSE(tips->IsShow());
}

TEST_F(Mediation, OnDemandInterstitialsRotateOnTheirOwnCounter) {
  auto* a = Add("Ads.A");
  auto* b = Add("Ads.B");
  a->interstitialReady = b->interstitialReady = true;
  // With two providers a counter of 1 points at the second, although both are ready.
  ads->AutoSwitchAdsInterstitialCount = 1;
  ads->ShowInterstitialAds(Asking());
  EXPECT_EQ(b->shown, std::vector<std::string>{"interstitial"});
  EXPECT_TRUE(a->shown.empty());
  EXPECT_EQ(ads->AutoSwitchAdsInterstitialCount, 2);
  EXPECT_EQ(ads->AutoSwitchAdsCount, 0);
}

TEST_F(Mediation, TheAutomaticInterstitialNeedsItsSwitchAndRaisesNothing) {
  auto* a = Add("Ads.AdMob");
  a->interstitialReady = true;
  Remote("DefaultInterstitialAdsProvider", "Ads.AdMob");
  // The provider is named and ready, so the absent switch is the one thing that stops this first
  // call.
  ads->ShowInterstitialAdsDefault();
  EXPECT_TRUE(a->shown.empty());
  Remote("ShowInterstitialAds", true);
  ads->ShowInterstitialAdsDefault();
  EXPECT_EQ(a->shown, std::vector<std::string>{"interstitial"});
  a->Answer(AdShowResult::Finished);
  run.Frames(2);
  // Even a finished advert leaves no begin or end event here, and the on-demand rotation counter
  // below does not move.
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(ads->AutoSwitchAdsInterstitialCount, 0);
}

TEST_F(Mediation, AReturnToTheForegroundRefreshesTheRemoteValues) {
  // Set without a refresh, so the value stays hidden until the manager refreshes. Going to the
  // background must not do that; coming back must.
  remote->Set("Some", 1);
  scene.SendApplicationPause(true);
  EXPECT_FALSE(remote->HasKey("Some"));
  scene.SendApplicationPause(false);
  EXPECT_TRUE(remote->HasKey("Some"));
}

// Stands in for the real window, so that a quit is counted instead of ending the test process.
class CountingWindow : public platform::IAppWindow {
 public:
  void Raise() override {}
  void Minimize() override {}
  void Quit() override { ++quits; }
  int quits = 0;
};

TEST_F(Mediation, ANewerVersionIsOfferedFiveSecondsInAndAForcedOneQuits) {
  // The services are installed before any time has run, well ahead of the manager's first version
  // check.
  auto dialogs = std::make_shared<platform::SimDialogService>();
  platform::Services::Install<platform::IDialogService>(dialogs);
  auto links = std::make_shared<platform::SimUrlOpener>();
  platform::Services::Install<platform::IUrlOpener>(links);
  auto window = std::make_shared<CountingWindow>();
  platform::Services::Install<platform::IAppWindow>(window);
  const std::string local = monetization::VersionUpdate::LocalVersion();

  // Another version is published (any other counts, older too): it is offered five seconds
  // after the start, not before.
  Remote("VerAndroid", "V0.0.1_1");
  // 4.9 seconds and then 0.2 put the two checks on either side of the five-second mark.
  run.Seconds(4.9);
  EXPECT_TRUE(dialogs->Shown().empty());
  run.Seconds(0.2);
  ASSERT_EQ(dialogs->Shown().size(), 1u);
  EXPECT_EQ(dialogs->Last()->request.noText, "Later");
  EXPECT_TRUE(dialogs->PressNo());
  // The check on a timer does not repeat after Later, though the published version still differs.
  run.Seconds(10);
  EXPECT_EQ(dialogs->Shown().size(), 1u) << "offered once";

  Remote("VerAndroid", local);  // the same version: nothing to offer
  // Called directly from here on, so the dialog appears at once without waiting for the timer.
  ads->CheckVerUpdate();
  EXPECT_EQ(dialogs->Shown().size(), 1u);

  Remote("VerAndroid", "V0.0.1_1");
  // The key is built from the installed version, not the published one, so the force applies to
  // the release being left behind.
  Remote(local + "_ForceUpdate", true);
  ads->CheckVerUpdate();
  ASSERT_NE(dialogs->Last(), nullptr);
  EXPECT_EQ(dialogs->Last()->request.title, "New Version Available!");
  EXPECT_EQ(dialogs->Last()->request.content,
            "Would you like to update to newest version?\n " + local + " -> V0.0.1_1");
  EXPECT_EQ(dialogs->Last()->request.noText, "Quit");
  // In the forced case accepting both opens the link and quits, so the old version cannot go on
  // running behind the page.
  EXPECT_TRUE(dialogs->PressYes());
  EXPECT_EQ(links->Opened().size(), 1u);
  EXPECT_EQ(window->quits, 1);

  // With the force switched off the same offer becomes optional again: refusing it opens no link
  // and leaves the quit count at 1.
  Remote(local + "_ForceUpdate", false);
  ads->CheckVerUpdate();
  EXPECT_EQ(dialogs->Last()->request.noText, "Later");
  EXPECT_TRUE(dialogs->PressNo());
  EXPECT_EQ(window->quits, 1);
  EXPECT_EQ(links->Opened().size(), 1u);
}

}  // namespace
