/*
 * Runs the libcurl client against a loopback server and checks answers, redirects, the body cap,
 * timeouts, shutdown and how long the library stays loaded. A test registers a reply for a path,
 * then calls Get, which returns a request object that a worker completes later, so results are
 * read after a bounded wait for IsDone. Whether libcurl is loaded is a state of the whole process,
 * so one test can affect the next. The last test covers the simulated client, which needs neither
 * server nor waiting.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "platform/net/CurlHttpClient.h"
#include "platform/net/CurlLibrary.h"
#include "platform/sim/SimHttpClient.h"
#include "support/LoopbackHttpServer.h"

using namespace platform;
using testnet::LoopbackHttpServer;
using testnet::Reply;

namespace {

// Waits, bounded, for the worker to finish a request.
bool WaitDone(const HttpRequest& r) {
  // A thousand pauses of 5 ms allow at least five seconds, well beyond the 100 and 200 ms timeouts
  // set below. IsDone is read again on return, so a request that finishes during the last pause
  // still counts.
  for (int i = 0; i < 1000 && !r.IsDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return r.IsDone();
}

// Whether libcurl is mapped into this process at all.
bool CurlMapped() {
  // Linux lists the files mapped into the process here, which checks the unloading independently
  // of what CurlLibrary reports.
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find("libcurl") != std::string::npos) return true;
  return false;
}

// Waits, bounded, for the worker to let the library go.
bool WaitUnloaded() {
  // A request can be done before the library is released, so the tests wait for this separately,
  // for two seconds or a little more.
  for (int i = 0; i < 400 && CurlLibrary::Loaded(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return !CurlLibrary::Loaded();
}

class HttpFixture : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so no test runs without its server.
  void SetUp() override { ASSERT_TRUE(server.Ok()); }
  // Each test gets a new server, so replies do not carry over. As a fixture member it also
  // outlives the clients, which are locals of the test bodies.
  LoopbackHttpServer server;
};

}  // namespace

TEST_F(HttpFixture, AnswersCarryStatusBodyAndHeadersFoundWithoutRegardToCase) {
  server.Answer("/page", Reply{200, {{"date", "Sun, 06 Nov 1994 08:49:37 GMT"}, {"X-Thing", " spaced "}}, "hello", 0});
  CurlHttpOptions o;
  auto client = std::make_unique<CurlHttpClient>(o);
  auto r = client->Get(server.Url("/page"));
  ASSERT_TRUE(WaitDone(*r));
  ASSERT_TRUE(r->HasResponse()) << r->Error();
  EXPECT_EQ(r->Status(), 200);
  EXPECT_EQ(r->Body(), "hello");
  EXPECT_EQ(r->Header("Date"), "Sun, 06 Nov 1994 08:49:37 GMT");
  EXPECT_EQ(r->Header("DATE"), r->Header("date"));
  EXPECT_EQ(r->Header("x-thing"), "spaced");
  // An absent header is an empty optional, distinct from a header whose value is empty.
  EXPECT_FALSE(r->Header("Missing").has_value());
  EXPECT_TRUE(r->Error().empty());
}

TEST_F(HttpFixture, RedirectsAreFollowedOnlyToTheWeb) {
  server.Answer("/old", Reply{302, {{"Location", "/new"}, {"X-Hop", "first"}}, "", 0});
  server.Answer("/new", Reply{200, {{"X-Final", "yes"}}, "landed", 0});
  server.Answer("/file", Reply{302, {{"Location", "file:///etc/hostname"}}, "", 0});
  auto client = std::make_unique<CurlHttpClient>();
  auto hop = client->Get(server.Url("/old"));
  ASSERT_TRUE(WaitDone(*hop));
  ASSERT_TRUE(hop->HasResponse()) << hop->Error();
  EXPECT_EQ(hop->Status(), 200);
  EXPECT_EQ(hop->Body(), "landed");
  EXPECT_EQ(hop->Header("X-Final"), "yes");
  EXPECT_FALSE(hop->Header("X-Hop").has_value());  // only the final answer's headers

  auto file = client->Get(server.Url("/file"));
  ASSERT_TRUE(WaitDone(*file));
  EXPECT_FALSE(file->HasResponse());
  EXPECT_NE(file->Error().find("file"), std::string::npos) << file->Error();
  EXPECT_EQ(file->Body(), "");

  // Asked for directly, with no redirect involved, a file address must be refused as well.
  auto direct = client->Get("file:///etc/hostname");
  ASSERT_TRUE(WaitDone(*direct));
  EXPECT_FALSE(direct->HasResponse());
}

TEST_F(HttpFixture, ALargeBodyIsCutAtTheCapAndTheAnswerStillCounts) {
  // 204800 bytes are offered against a cap of 1000: exactly the first 1000 are kept, and the cut
  // is reported by a flag instead of an error.
  server.Answer("/big", Reply{200, {{"Date", "x"}}, std::string(200 * 1024, 'a'), 0});
  CurlHttpOptions o;
  o.maxBodyBytes = 1000;
  auto client = std::make_unique<CurlHttpClient>(o);
  auto r = client->Get(server.Url("/big"));
  ASSERT_TRUE(WaitDone(*r));
  ASSERT_TRUE(r->HasResponse()) << r->Error();
  EXPECT_EQ(r->Body().size(), 1000u);
  EXPECT_TRUE(r->BodyTruncated());
  EXPECT_EQ(r->Header("date"), "x");
}

TEST_F(HttpFixture, NoAnswerEndsAsAFailureWithItsReason) {
  server.Answer("/slow", Reply{200, {}, "late", 3000});
  CurlHttpOptions o;
  // The reply is held for 3000 ms, so the 200 ms limit is sure to run out first.
  o.totalTimeoutMs = 200;
  auto client = std::make_unique<CurlHttpClient>(o);
  auto slow = client->Get(server.Url("/slow"));
  EXPECT_FALSE(slow->IsDone());  // Get hands the request back at once
  EXPECT_EQ(slow->Status(), 0);
  ASSERT_TRUE(WaitDone(*slow));
  EXPECT_FALSE(slow->HasResponse());
  EXPECT_NE(slow->Error().find("timed out"), std::string::npos) << slow->Error();

  auto refused = client->Get("http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/");
  ASSERT_TRUE(WaitDone(*refused));
  EXPECT_FALSE(refused->HasResponse());
  EXPECT_FALSE(refused->Error().empty());
  EXPECT_EQ(refused->Status(), 0);
}

TEST_F(HttpFixture, ShuttingTheClientDownEndsWhatIsStillInFlight) {
  server.Answer("/slow", Reply{200, {}, "late", 3000});
  auto client = std::make_unique<CurlHttpClient>();  // the full ten seconds
  auto inFlight = client->Get(server.Url("/slow"));
  auto queued = client->Get(server.Url("/slow"));
  // Gives the worker time to start the first transfer. With replies 3000 ms away, neither request
  // can finish by itself before the reset.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // There is no wait after this: both requests must be done by the time the destructor returns,
  // and they stay readable without their client.
  client.reset();
  EXPECT_TRUE(inFlight->IsDone());
  EXPECT_TRUE(queued->IsDone());
  EXPECT_FALSE(inFlight->HasResponse());
  EXPECT_FALSE(queued->HasResponse());
}

TEST_F(HttpFixture, TheLibraryIsInMemoryOnlyWhileRequestsRun) {
  server.Answer("/slow", Reply{200, {}, "one", 200});
  server.Answer("/page", Reply{200, {}, "two", 0});
  // A transfer cut short earlier in this process has kept it loaded for good.
  if (CurlLibrary::Loaded()) GTEST_SKIP() << "libcurl is kept loaded by an earlier test of this process";
  auto client = std::make_unique<CurlHttpClient>();
  // Earlier tests may have loaded the library too, so the counts below are relative to this one.
  const int loads = CurlLibrary::Loads();
  // The second request is queued while the first is still answered: one load serves both.
  auto first = client->Get(server.Url("/slow"));
  auto second = client->Get(server.Url("/page"));
  ASSERT_TRUE(WaitDone(*first));
  ASSERT_TRUE(WaitDone(*second));
  EXPECT_EQ(first->Body(), "one");
  EXPECT_EQ(second->Body(), "two");
  ASSERT_TRUE(WaitUnloaded());
  EXPECT_FALSE(CurlMapped());
  EXPECT_EQ(CurlLibrary::Loads(), loads + 1);

  // The same client must load the library again after it was let go, hence the second load.
  auto again = client->Get(server.Url("/page"));
  ASSERT_TRUE(WaitDone(*again));
  EXPECT_EQ(again->Body(), "two");
  ASSERT_TRUE(WaitUnloaded());
  EXPECT_EQ(CurlLibrary::Loads(), loads + 2);
}

TEST_F(HttpFixture, ATransferCutShortKeepsTheLibraryLoaded) {
  // A timeout may leave a name lookup running on the library's own thread.
  server.Answer("/slow", Reply{200, {}, "late", 3000});
  CurlHttpOptions o;
  o.totalTimeoutMs = 100;
  auto client = std::make_unique<CurlHttpClient>(o);
  auto slow = client->Get(server.Url("/slow"));
  ASSERT_TRUE(WaitDone(*slow));
  EXPECT_FALSE(slow->HasResponse());
  // That something does not happen cannot be polled for, so the worker gets a fixed time in which
  // it could have unloaded the library.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(CurlLibrary::Loaded());
  EXPECT_TRUE(CurlMapped());
}

TEST(SimHttp, AnswersAsConfiguredAndHoldsWhenAsked) {
  SimHttpClient sim;
  sim.SetResponse("http://a.test/", 200, {{"Date", "d"}}, "body");
  sim.SetFailure("http://down.test/", "connection refused");
  auto a = sim.Get("http://a.test/");
  EXPECT_TRUE(a->HasResponse());
  EXPECT_EQ(a->Header("date"), "d");
  EXPECT_EQ(sim.Get("http://down.test/")->Error(), "connection refused");
  EXPECT_FALSE(sim.Get("http://unknown.test/")->HasResponse());

  sim.Hold(true);
  auto held = sim.Get("http://a.test/");
  EXPECT_FALSE(held->IsDone());
  EXPECT_EQ(held->Header("date"), std::nullopt);  // nothing readable before it is done
  sim.ReleaseAll();
  EXPECT_TRUE(held->HasResponse());
  // Four calls to Get were made: the failed, the unknown and the held address are recorded like
  // the answered one.
  EXPECT_EQ(sim.RequestedUrls().size(), 4u);
}
