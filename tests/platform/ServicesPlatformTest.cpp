// The desktop's outside services seen from the game: links, reminders, the window.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/NotificationScheduler.h"
#include "platform/ServiceLoop.h"
#include "platform/Services.h"
#include "platform/UrlOpener.h"
#include "platform/sim/SimAppWindow.h"
#include "platform/sim/SimNotificationPoster.h"
#include "platform/sim/SimUrlOpener.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(UrlOpener, OpensOnlyWebLinksAndTheConfiguredStoreScheme) {
  SimUrlOpener opener;
  opener.AllowScheme("appstream");
  struct Case {
    const char* url;
    bool opens;
  };
  // The scheme is matched without regard to case. A leading dash, a space or line break, and a
  // scheme with nothing after it are refused like an unlisted scheme.
  const Case cases[] = {
      {"https://tindlers.example/update", true},
      {"HTTP://tindlers.example/", true},
      {"appstream://tindlers.desktop", true},
      {"market://details?id=tindlers", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"-h", false},
      {"--help=https://x", false},
      {"https://tindlers.example/a b", false},
      {"https://tindlers.example/\n--x", false},
      {"https:", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(opener.Open(c.url), c.opens) << c.url;
  // Three rows are expected to open, so a refused link must leave no record in the opener.
  EXPECT_EQ(opener.Opened().size(), 3u);
}


class SchedulerTest : public ::testing::Test {
 protected:
  // The clock is pinned before the scheduler exists, so due times are reached only when Later
  // moves it.
  SchedulerTest() {
    Services::Clock().SetFixed(DateTime(2026, 3, 14, 12, 0, 0));
    poster = std::make_shared<SimNotificationPoster>();
    scheduler = std::make_unique<NotificationScheduler>(poster);
    window = Services::Install<IAppWindow>(std::make_shared<SimAppWindow>());
  }
  // Jumps the clock and gives the services one pass, so a delay of 100 s costs no real waiting.
  void Later(int seconds) {
    Services::Clock().SetFixed(Services::Clock().UtcNow() + TimeSpan::FromSeconds(seconds));
    ServiceLoop::RunOnce();
  }
  // The identifier defaults to 1, so requests made without one all share it.
  static NotificationRequest Request(const char* title, int delay, int id = 1) { return {id, title, "body", delay, false}; }

  // Held jointly with the scheduler, so a test can still read it after the scheduler is gone.
  std::shared_ptr<SimNotificationPoster> poster;
  std::unique_ptr<NotificationScheduler> scheduler;
  IAppWindow* window;
};

TEST_F(SchedulerTest, ShowsEachWhenItFallsDueAndSameIdentifiersDoNotReplace) {
  // Due at 60, 0, 10 and 10 s, all under identifier 1, and scheduled out of order. An empty result
  // means accepted; the negative delay at the end must give a reason instead.
  for (auto [title, delay] : {std::pair{"later", 60}, {"now", 0}, {"soon", 10}, {"soon too", 10}})
    EXPECT_EQ(scheduler->Schedule(Request(title, delay)), "");
  ServiceLoop::RunOnce();
  ASSERT_EQ(poster->Posted().size(), 1u);
  EXPECT_EQ(poster->Posted()[0].title, "now");
  Later(10);
  ASSERT_EQ(poster->Posted().size(), 3u);
  EXPECT_EQ(poster->Posted()[1].title, "soon");
  // Two requests due at the same moment appear in the order they were scheduled.
  EXPECT_EQ(poster->Posted()[2].title, "soon too");
  Later(50);
  EXPECT_EQ(poster->Posted().size(), 4u);
  EXPECT_EQ(scheduler->PendingCount(), 0u);
  EXPECT_NE(scheduler->Schedule(Request("bad", -1)), "");
}

TEST_F(SchedulerTest, AClickRaisesTheWindowThenTellsTheGame) {
  std::vector<std::string> heard;
  scheduler->OnTapped.Subscribe([&](const NotificationRequest& r) {
    // Checked inside the handler, which proves the window was raised before the game heard of the
    // click.
    EXPECT_EQ(static_cast<SimAppWindow*>(window)->raised, 1);
    heard.push_back(r.title);
  });
  scheduler->Schedule(Request("Free Gift", 0));
  ServiceLoop::RunOnce();
  ASSERT_TRUE(poster->Click(0));
  // The click is only noted at first; the game hears of it in the next service pass.
  EXPECT_TRUE(heard.empty());
  ServiceLoop::RunOnce();
  EXPECT_EQ(heard, std::vector<std::string>{"Free Gift"});
}

TEST_F(SchedulerTest, WithoutANotificationServerOneLineAndTheGamePlaysOn) {
  poster->SetUnavailable(true);
  for (int i = 0; i < 5; ++i) scheduler->Schedule(Request("x", 0));
  ServiceLoop::RunOnce();
  // Five requests fail but leave one warning, and none stays pending for another try.
  EXPECT_EQ(Log::Count(LogLevel::Warning, "Notifications cannot be shown"), 1);
  EXPECT_EQ(scheduler->PendingCount(), 0u);
}

TEST_F(SchedulerTest, ByIdRequestsReplaceTheirIdAndCancelOnlyTheirOwn) {
  LocalNotification n;
  n.id = 12;
  n.delaySeconds = 100;
  n.title = "first";
  // The cast picks the by-id call, where "second" replaces "first". The scheduler's own Schedule
  // replaces nothing, so the request sharing number 12 makes two pending, and Cancel(12) removes
  // only the by-id one.
  static_cast<ILocalNotifications&>(*scheduler).Schedule(n);
  n.title = "second";
  static_cast<ILocalNotifications&>(*scheduler).Schedule(n);
  scheduler->Schedule(Request("cross-platform", 100, 12));
  ASSERT_EQ(scheduler->PendingCount(), 2u);
  scheduler->Cancel(12);
  ASSERT_EQ(scheduler->PendingCount(), 1u);
  EXPECT_EQ(scheduler->PendingList()[0].request.title, "cross-platform");
}

TEST_F(SchedulerTest, NothingOutlivesTheScheduler) {
  scheduler->Schedule(Request("shown", 0));
  scheduler->Schedule(Request("pending", 100));
  ServiceLoop::RunOnce();
  EXPECT_EQ(poster->Shown().size(), 1u);
  scheduler.reset();
  EXPECT_TRUE(poster->Shown().empty());
  Later(100);
  // Posted keeps its history, so a count still at 1 shows that the pending request died with its
  // scheduler.
  EXPECT_EQ(poster->Posted().size(), 1u);
}

}  // namespace
}  // namespace platform
