/*
 * Checks how OrvTime takes its time from the Date header of an HTTP answer, what it keeps when no
 * usable answer comes, and how its date helpers behave. Some cases send a real request to a
 * loopback server through curl, others use a simulated client that records requests and can hold
 * its answer back, and the last two call static functions without a scene. Where a request is
 * expected to succeed, the client and the URL are set before OrvTime::Create, and frames must then
 * run before the answer is taken. The synchronised time, the URL and the subscribers are static in
 * OrvTime, so the fixtures and ProcessState::ResetAll have to clear them between cases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/sim/SimHttpClient.h"
#include "state/PlayerPrefsManager.h"
#include "support/LoopbackHttpServer.h"
#include "time/OrvTime.h"

using namespace platform;
using gametime::OrvTime;
using testnet::LoopbackHttpServer;
using testnet::Reply;

namespace platform {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in DateTime's own
// namespace. Being inline lets the identical definition in CounterTest.cpp link into the same
// program.
inline void PrintTo(const DateTime& d, std::ostream* os) { *os << d.ToIso8601(); }
}  // namespace platform

namespace {

const DateTime kDeviceNow(2026, 12, 23, 8, 0, 0);
// Lies 32 years before kDeviceNow, so a check cannot mistake the device's time for the server's.
const char* kGoodDate = "Sun, 06 Nov 1994 08:49:37 GMT";

class TimeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Services::Clock().SetFixed(kDeviceNow);
    // The handler captures the fixture and has no matching unsubscribe here;
    // ProcessState::ResetAll drops it, as the reset case below checks.
    OrvTime::OnNetworkTimeUpdate().Subscribe([this] { ++updates; });
  }
  // The URL outlives ProcessState::ResetAll, so without this the next case would start with the
  // URL of the one before.
  void TearDown() override { OrvTime::SetTimeSourceUrl(OrvTime::DefaultTimeSourceUrl); }
  Scene scene{1};
  // Holds on to scene, so it must be declared after it. At 60 frames a second, Frames(60) plays
  // one second.
  HeadlessRunner run{scene, 60};
  int updates = 0;
};

// Real HTTP over loopback, with a client whose time-outs a test can wait for.
class NetTimeFixture : public TimeFixture {
 protected:
  void SetUp() override {
    TimeFixture::SetUp();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no case runs against a
    // server that did not start.
    ASSERT_TRUE(server.Ok());
    CurlHttpOptions options;
    // Short enough for SlowAnswer to end in a time-out while the test waits: its reply carries
    // 3000 where the other replies have 0.
    options.totalTimeoutMs = 400;
    options.connectTimeoutMs = 400;
    Services::Install<IHttpClient>(std::make_shared<CurlHttpClient>(options));
  }
  void TearDown() override {
    Services::Remove<IHttpClient>();
    TimeFixture::TearDown();
  }

  // Steps frames until the request is settled, whether it succeeded or not, because the answer is
  // only taken inside a frame. EXPECT is used since ASSERT cannot stand in a function that returns
  // a value.
  OrvTime* StartAndWait() {
    auto* t = OrvTime::Create(scene);
    EXPECT_TRUE(testnet::StepUntil(run, [&] { return !t->IsRequestPending(); }));
    return t;
  }
  LoopbackHttpServer server;
};

}  // namespace

TEST_F(NetTimeFixture, TheServersDateHeaderBecomesTheTimeOnce) {
  server.Answer("/", Reply{200, {{"date", kGoodDate}}, "hello", 0});  // lower-case name on the wire
  OrvTime::SetTimeSourceUrl(server.Url("/"));
  // Reading the time first makes OrvTime take its device-time snapshot, so the later checks also
  // show that a synchronisation replaces a snapshot already in use.
  DateTime before = OrvTime::UtcNow();
  EXPECT_EQ(before, kDeviceNow);  // not synchronised: the device time at first use

  StartAndWait();
  EXPECT_TRUE(Log::Contains(LogLevel::Log, "Starting request network time from " + server.Url("/")));
  EXPECT_TRUE(OrvTime::IsNetTimeSynced());
  EXPECT_EQ(OrvTime::NetTime(), DateTime(1994, 11, 6, 8, 49, 37));  // kept in UTC
  EXPECT_EQ(OrvTime::UtcNow(), OrvTime::NetTime());
  EXPECT_TRUE(Log::Contains(LogLevel::Log, std::string("Time:") + kGoodDate + " - 1994-11-06T08:49:37Z"));
  // Extra frames after the answer give a second request or a second notification the chance to
  // show up in the counts below.
  run.Frames(30);
  EXPECT_EQ(updates, 1);
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0], "GET / HTTP/1.1");
}

// When refused is set, the reply is never fetched, because the URL points at a closed port instead
// of the server. logFragment must occur in exactly one warning.
struct FailureCase {
  const char* name;
  Reply reply;
  bool refused;
  const char* logFragment;
};

class NetTimeFailure : public NetTimeFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(NetTimeFailure, LeavesTheTimeUnsynchronisedAndTheGameRunning) {
  const auto& c = GetParam();
  server.Answer("/", c.reply);
  std::string url = c.refused ? "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/"
                              : server.Url("/");
  OrvTime::SetTimeSourceUrl(url);
  // Taken before the request, so the comparison after the failure shows that the snapshot was
  // neither replaced nor taken anew.
  DateTime firstUse = OrvTime::UtcNow();

  long framesBefore = static_cast<long>(Services::GameTime().FrameCount());
  StartAndWait();
  EXPECT_GT(Services::GameTime().FrameCount(), framesBefore);  // frames ran while it was pending
  run.Frames(10);

  EXPECT_FALSE(OrvTime::IsNetTimeSynced());
  EXPECT_EQ(OrvTime::UtcNow(), firstUse);
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(Log::Count(LogLevel::Warning, c.logFragment), 1);
  EXPECT_EQ(Log::Count(LogLevel::Warning, "Network time"), 1);  // one line, nothing more
  EXPECT_FALSE(Log::Contains(LogLevel::Log, "Time:"));
}

// ServerError and SlowAnswer carry a well-formed date, so what fails them is the status or the
// delay and not the header. The names become part of the test names, where GoogleTest wants them
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Answers, NetTimeFailure,
    ::testing::Values(FailureCase{"NoDateHeader", Reply{200, {{"Server", "test"}}, "x", 0}, false, "has no Date header"},
                      FailureCase{"MalformedDate", Reply{200, {{"Date", "Sunday, 06-Nov-94 08:49:37 GMT"}}, "x", 0},
                                  false, "malformed Date header: \"Sunday, 06-Nov-94 08:49:37 GMT\""},
                      FailureCase{"ServerError", Reply{503, {{"Date", kGoodDate}}, "busy", 0}, false, "HTTP status 503"},
                      FailureCase{"SlowAnswer", Reply{200, {{"Date", kGoodDate}}, "x", 3000}, false, "failed"},
                      FailureCase{"Refused", Reply{}, true, "failed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeFixture, WithoutAnHttpClientItSaysSoOnceAndPlaysOn) {
  EXPECT_EQ(OrvTime::UtcNow(), kDeviceNow);
  OrvTime::Create(scene);
  run.Frames(60);
  EXPECT_FALSE(OrvTime::IsNetTimeSynced());
  EXPECT_EQ(OrvTime::UtcNow(), kDeviceNow);
  EXPECT_EQ(updates, 0);
  // The count stays at one over 60 frames, so a missing client is not reported again each frame.
  // The starting line is logged even though nothing can be sent.
  EXPECT_EQ(Log::Count(LogLevel::Warning, "No HTTP client"), 1);
  EXPECT_TRUE(Log::Contains(LogLevel::Log, std::string("Starting request network time from ") +
                                               OrvTime::DefaultTimeSourceUrl));
}

TEST_F(TimeFixture, TheAnswerIsTakenOnTheMainThreadInALaterFrame) {
  auto sim = std::make_shared<SimHttpClient>();
  // Upper case here and lower case in the loopback case: the header's name is matched without
  // regard to case.
  sim->SetResponse("http://time.test/", 200, {{"DATE", kGoodDate}});
  sim->Hold(true);
  Services::Install<IHttpClient>(sim);
  OrvTime::SetTimeSourceUrl("http://time.test/");

  auto* t = OrvTime::Create(scene);
  run.Frames(100);  // the game goes on while the request is out
  EXPECT_TRUE(t->IsRequestPending());
  EXPECT_FALSE(OrvTime::IsNetTimeSynced());
  sim->ReleaseAll();
  EXPECT_FALSE(OrvTime::IsNetTimeSynced());  // nothing happens off the frame
  run.Frames(1);
  EXPECT_TRUE(OrvTime::IsNetTimeSynced());
  EXPECT_EQ(OrvTime::NetTime(), DateTime(1994, 11, 6, 8, 49, 37));
  run.Frames(100);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(sim->RequestedUrls().size(), 1u);  // one request in the component's life
}

// The device clock moves on an hour and two seconds of frames are played, yet the value stays that
// of the first call. The difference between two calls therefore does not measure elapsed time.
TEST_F(TimeFixture, UtcNowIsASnapshotThatDoesNotAdvance) {
  DateTime first = OrvTime::UtcNow();
  Services::Clock().Advance(TimeSpan::FromHours(1));
  run.Seconds(2);
  EXPECT_EQ(OrvTime::UtcNow(), first);
}

TEST_F(TimeFixture, ResetForgetsTheSynchronisationAndTheSubscribersButKeepsTheUrl) {
  auto sim = std::make_shared<SimHttpClient>();
  sim->SetResponse("http://time.test/", 200, {{"Date", kGoodDate}});
  Services::Install<IHttpClient>(sim);
  OrvTime::SetTimeSourceUrl("http://time.test/");
  OrvTime::Create(scene);
  run.Frames(2);
  ASSERT_TRUE(OrvTime::IsNetTimeSynced());

  ProcessState::ResetAll();
  EXPECT_FALSE(OrvTime::IsNetTimeSynced());
  EXPECT_EQ(OrvTime::TimeSourceUrl(), "http://time.test/");
  EXPECT_EQ(OrvTime::OnNetworkTimeUpdate().Count(), 0u);
  // The snapshot is forgotten as well: before the reset the time was the server's 1994 date, and
  // the next call reads the device clock again.
  EXPECT_EQ(OrvTime::UtcNow(), Services::Clock().UtcNow());
}

// The player's choice in the options and the command line's: with internet time off, or no
// time source at all, nothing is asked and the time stays the device's, unsynchronised.
struct SilentCase {
  const char* name;
  bool useInternetTime;
  const char* url;
  const char* logFragment;
};

class NoTimeRequest : public TimeFixture, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(NoTimeRequest, IsMadeAndTheTimeStaysUnsynchronised) {
  const auto& c = GetParam();
  // The client has a good answer ready, so a request sent in spite of the switch would synchronise
  // the time and fail the checks below.
  auto sim = std::make_shared<SimHttpClient>();
  sim->SetResponse("http://time.test/", 200, {{"Date", kGoodDate}});
  Services::Install<IHttpClient>(sim);
  state::PlayerPrefsManager::SetUseInternetTime(c.useInternetTime);
  OrvTime::SetTimeSourceUrl(c.url);

  auto* t = OrvTime::Create(scene);
  run.Frames(60);
  EXPECT_TRUE(sim->RequestedUrls().empty());
  EXPECT_FALSE(t->IsRequestPending());
  EXPECT_FALSE(OrvTime::IsNetTimeSynced());
  EXPECT_EQ(OrvTime::UtcNow(), kDeviceNow);
  EXPECT_EQ(updates, 0);
  EXPECT_TRUE(Log::Contains(LogLevel::Log, c.logFragment));
  EXPECT_FALSE(Log::Contains(LogLevel::Log, "Starting request network time"));
}

// Each case switches off just one of the two conditions, so each is shown to be enough to stop the
// request.
INSTANTIATE_TEST_SUITE_P(Switches, NoTimeRequest,
                         ::testing::Values(SilentCase{"InternetTimeOff", false, "http://time.test/",
                                                      "Internet time is off in the options"},
                                           SilentCase{"NoTimeSource", true, "", "No time source is set"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeFixture, TurningInternetTimeOnAsksOnceAndTheAnswerIsTaken) {
  EXPECT_TRUE(state::PlayerPrefsManager::UseInternetTime());  // on until the player says otherwise
  auto sim = std::make_shared<SimHttpClient>();
  sim->SetResponse("http://time.test/", 200, {{"Date", kGoodDate}});
  Services::Install<IHttpClient>(sim);
  OrvTime::SetTimeSourceUrl("http://time.test/");
  state::PlayerPrefsManager::SetUseInternetTime(false);
  auto* t = OrvTime::Create(scene);
  run.Frames(10);
  ASSERT_TRUE(sim->RequestedUrls().empty());

  // The component was created while the option was off, yet it can still send: the option is read
  // when a request is asked for, and a suppressed attempt does not use up the single request.
  state::PlayerPrefsManager::SetUseInternetTime(true);
  t->RequestNetTimeRoutine();
  t->RequestNetTimeRoutine();  // asked for twice, sent once
  run.Frames(2);
  EXPECT_EQ(sim->RequestedUrls().size(), 1u);
  EXPECT_TRUE(OrvTime::IsNetTimeSynced());
  EXPECT_EQ(updates, 1);
}

// Most rejected rows differ from a valid one in a single detail, so a failing row points at the
// rule that was loosened. The table checks only whether a value comes back; the last line checks
// the value itself.
TEST(OrvTimeDateHeader, AcceptsOnlyTheExactPattern) {
  struct Case {
    const char* text;
    bool ok;
  };
  const Case cases[] = {
      {"Sun, 06 Nov 1994 08:49:37 GMT", true},
      {"Wed, 23 Dec 2026 23:59:59 GMT", true},
      {"Thu, 29 Feb 2024 00:00:00 GMT", true},
      {"Mon, 06 Nov 1994 08:49:37 GMT", false},   // weekday does not match the date
      {"sun, 06 Nov 1994 08:49:37 GMT", false},   // names as written, in English
      {"Sun, 06 nov 1994 08:49:37 GMT", false},
      {"Sun, 6 Nov 1994 08:49:37 GMT", false},    // two-digit day
      {"Sun, 06 Nov 94 08:49:37 GMT", false},
      {"Sun, 06 Nov 1994 08:49:37 UTC", false},
      {"Sun, 06 Nov 1994 08:49:37 GMT ", false},
      {"Sun, 06 Nov 1994 8:49:37 GMT", false},
      {"Sun, 06 Nov 1994 24:00:00 GMT", false},
      {"Sun, 06 Nov 1994 08:60:00 GMT", false},
      {"Sun, 06 Nov 1994 08:49:60 GMT", false},
      {"Fri, 29 Feb 2023 00:00:00 GMT", false},  // no such day
      {"Sun Nov  6 08:49:37 1994", false},        // asctime form
      {"Sunday, 06-Nov-94 08:49:37 GMT", false},  // RFC 850 form
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(OrvTime::ParseDateHeader(c.text).has_value(), c.ok) << c.text;
  EXPECT_EQ(OrvTime::ParseDateHeader("Wed, 23 Dec 2026 23:59:59 GMT"), DateTime(2026, 12, 23, 23, 59, 59));
}

// Compares the distance between two times with 24 hours, not their calendar dates. 23:00 and 01:00
// the next day are 2 hours apart and count as the same day; two successive midnights are exactly
// 24 hours apart and do not, while 23:59:59 is still one second short of the limit.
TEST(OrvTimeHelpers, SameDayMeansLessThanADayApartEitherWay) {
  DateTime d(2026, 3, 10, 23, 0, 0);
  EXPECT_TRUE(OrvTime::IsSameDay(d, DateTime(2026, 3, 11, 1, 0, 0)));   // calendar dates differ
  EXPECT_TRUE(OrvTime::IsSameDay(DateTime(2026, 3, 11, 1, 0, 0), d));   // backwards too
  EXPECT_FALSE(OrvTime::IsSameDay(DateTime(2026, 3, 10), DateTime(2026, 3, 11)));
  EXPECT_FALSE(OrvTime::IsSameDay(DateTime(2026, 3, 11), DateTime(2026, 3, 10)));
  EXPECT_TRUE(OrvTime::IsSameDay(DateTime(2026, 3, 10), DateTime(2026, 3, 10, 23, 59, 59)));
  EXPECT_EQ(OrvTime::HoursToSeconds(0), 0);
  EXPECT_EQ(OrvTime::HoursToSeconds(24), 86400);
}
