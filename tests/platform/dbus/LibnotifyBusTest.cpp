// The desktop notification backend against a notification server on a private session bus.
// tests/scripts/notifications_dbus.sh starts the bus and the listener and runs this with
// TINDLERS_NOTIFY_LISTENER_LOG set; run alone it skips.
#include "platform/dbus/LibnotifyPoster.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "support/RunCommand.h"

namespace platform {
namespace {

TEST(LibnotifyBus, ShowsOnTheServerAndHearsTheClick) {
  const char* log = std::getenv("TINDLERS_NOTIFY_LISTENER_LOG");
  if (!log) GTEST_SKIP() << "needs the session bus and listener of tests/scripts/notifications_dbus.sh";
  std::vector<std::string> clicked;
  {
    LibnotifyPoster poster("Tindlers test");
    poster.onClicked = [&](const NotificationRequest& r) { clicked.push_back(r.title + "|" + r.body); };
    std::string why;
    ASSERT_TRUE(poster.Post({1, "Free Gift", "Free Gift is READY!", 0, false}, &why)) << why;
    // The listener clicks every notification whose title is "Click me".
    ASSERT_TRUE(poster.Post({1, "Click me", "Toaster is full!", 0, false}, &why)) << why;
    for (int i = 0; i < 500 && clicked.empty(); ++i) {
      poster.Pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(clicked, std::vector<std::string>{"Click me|Toaster is full!"});
  }
  // Leaving takes down what is still shown.
  for (int i = 0; i < 200 && testsupport::ReadFile(log).find("close") == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const std::string seen = testsupport::ReadFile(log);
  EXPECT_NE(seen.find("notify Tindlers test|Free Gift|Free Gift is READY!|default"), std::string::npos) << seen;
  EXPECT_NE(seen.find("close"), std::string::npos) << seen;
}

// CTest runs every test in a process of its own, so this one's bus address is the only one it
// ever uses.
TEST(LibnotifyNoBus, PostSaysWhyAndTheCallerPlaysOn) {
  if (std::getenv("TINDLERS_NOTIFY_LISTENER_LOG")) GTEST_SKIP() << "a session bus is up in this process";
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tindlers-no-bus", 1);
  ::unsetenv("DISPLAY");
  LibnotifyPoster poster("Tindlers test");
  std::string why;
  EXPECT_FALSE(poster.Post({1, "Free Gift", "Free Gift is READY!", 0, false}, &why));
  EXPECT_FALSE(why.empty());
  poster.Pump();
  poster.CloseAll();
}

}  // namespace
}  // namespace platform
